// The soak's player: one step at a time on the virtual clock, each step
// looking at the running game (screen id, hotspot table, image) before it
// chooses the next input and the frame of the step after it.
#include "soak/soak_driver.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <sstream>
#include <thread>

#include "core/program.h"
#include "soak/soak_input.h"
#include "sim/turns.h"
#include "state/image.h"
#include "support/exit_code.h"
#include "support/rig.h"
#include "support/temp_dir.h"

using platform::Key;
using platform::Machine;

namespace {

namespace fs = std::filesystem;

constexpr uint64_t INTRO_FRAMES = 1500;    // the intro has surely started by then
constexpr uint64_t SETUP_KEY_GAP = 30;     // frames from one key of the set-up to the next
constexpr int TURNS_BEFORE_SAVE = 3;       // the saved game's few turns (one before its end)
constexpr char SAVE_NAME[] = "soak";
constexpr auto WATCHDOG_LIMIT = std::chrono::seconds(180);  // wall clock with no frame: a hang

// Where the stay in one place is measured: a new screen, table, player or
// day is progress.
struct Visit {
    uint16_t screen = 0;
    const void* table = nullptr;
    uint16_t player = 0;
    uint16_t day = 0, month = 0;
    uint16_t year = 0;
    int32_t amount = 0;  // where a dialog's amount or an auction's price stands
    bool operator==(const Visit&) const = default;
};

struct TurnMark {
    uint16_t player = 0;
    uint16_t day = 0, month = 0;
    uint16_t year = 0;
    bool operator==(const TurnMark&) const = default;
};

// Office cash and ship purses never go below 0: every routine that takes
// money checks the balance first (debit_account, the departure check), takes
// at most the balance (the warehouse, tavern and instalment dialogs step the
// amount between 0 and their limit), or stops at 0 and books the rest as a
// debt (wages and board into wages_owed on the ship day, taxes into
// taxes_due). No rule lets a balance go negative, so any negative is a fault.
std::string negative_balance(const GameState& s) {
    for (int p = 0; p < PLAYER_COUNT; ++p) {
        const PlayerRecord& player = s.player_table[p];
        if (!player_in_game(player)) continue;
        for (int k = 0; k < FLEET_SIZE; ++k)
            if (ship_in_use(player.ships[k]) && player.ships[k].purse < 0)
                return "player " + std::to_string(p) + " ship " + std::to_string(k) + " purse " +
                       std::to_string(player.ships[k].purse);
        for (int k = 0; k < OFFICE_SLOTS; ++k)
            if (player.offices[k].office_port != 0 && player.offices[k].office_cash < 0)
                return "player " + std::to_string(p) + " office " + std::to_string(k) + " cash " +
                       std::to_string(player.offices[k].office_cash);
    }
    return {};
}

// A saved game of the first year moved on to 28 December, its last year:
// the date, the day count of the year and the day and month wheels.
void move_to_last_days(std::vector<uint8_t>& file) {
    auto image = std::make_unique<GameState>();
    std::memcpy(image.get(), file.data(), sizeof(GameState));
    GameHeader& h = image->header;
    constexpr uint16_t DAY = 28, DECEMBER = 11;
    const uint16_t day_of_year = uint16_t(334 + (h.date_year % 4 == 0 ? 1 : 0) + DAY - 1);
    if (h.date_month > DECEMBER || (h.date_month == DECEMBER && h.date_day > DAY)) return;
    h.date_day = DAY;
    h.date_month = DECEMBER;
    h.year_ticks = uint16_t(day_of_year * TICKS_PER_DAY);
    h.end_year = uint16_t(h.date_year + 1);
    h.date_wheels[0] = 2 * (DAY / 10);
    h.date_wheels[1] = 2 * (DAY % 10);
    h.date_wheels[2] = 2 * DECEMBER;
    std::memcpy(file.data(), image.get(), sizeof(GameState));
}

// What the whole soak shares across the programs it starts.
struct Soak {
    SoakOptions options;
    SoakReport report;
    std::mt19937_64 rng;
    TempDir dir;
    std::atomic<uint64_t> progress{0};
    std::vector<uint8_t> saved_image;  // the saved game's file, once written

    explicit Soak(const SoakOptions& o) : options(o), rng(o.seed * 0x9E3779B97F4A7C15ull + 1) {}
    std::string data_dir() const { return (dir.path / "GR_VESK").string(); }
};

enum class Plan { NewGame, PlayThenSave, LoadSaved };

// One program's player.
class Driver {
public:
    Driver(Soak& soak, Rig& rig, Plan plan, uint64_t base)
        : soak_(soak), rig_(rig), g_(rig.g), plan_(plan), base_(base), input_(soak.rng, rig.host) {
        if (plan == Plan::LoadSaved)
            script_load();
        else
            script_new_game();
    }

    void start() {
        rig_.host.at_frame(INTRO_FRAMES, [this](Machine& m) { step(m); });
    }
    bool stopping() const { return stopping_; }
    const std::deque<std::string>& recent() const { return input_.recent(); }

private:
    struct Scripted {
        std::function<void(uint64_t frame)> act;
        uint64_t gap;
    };

    void step(Machine& m) {
        const uint64_t f = m.frame_number();
        soak_.progress.store(base_ + f, std::memory_order_relaxed);
        if (base_ + f >= soak_.options.frames || !soak_.report.faults.empty()) {
            stopping_ = true;
            m.request_quit();
            return;
        }
        observe(f);
        if (!soak_.report.faults.empty()) {
            stopping_ = true;
            m.request_quit();
            return;
        }
        uint64_t gap;
        if (!script_.empty()) {
            Scripted s = std::move(script_.front());
            script_.pop_front();
            s.act(f);
            gap = s.gap;
        } else if (after_script_) {
            auto then = std::move(after_script_);
            after_script_ = nullptr;
            gap = then(m, f);
        } else if (hurrying() && g_.core.current_screen == SCREEN_MAP && soak_.rng() % 8 == 0) {
            // The turns before the save, or to the game's end, come sooner: Tab ends the turn.
            rig_.host.key_at(f, Key::Tab);
            input_.note(f, "key tab (hurried)");
            gap = 60;
        } else {
            gap = input_.feed(g_, f);
            ++soak_.report.inputs;
        }
        if (!stopping_) rig_.host.at_frame(f + gap, [this](Machine& mm) { step(mm); });
    }

    bool hurrying() const {
        if (plan_ == Plan::PlayThenSave) return !save_begun_;
        return plan_ == Plan::LoadSaved && soak_.options.near_game_end && soak_.report.games_ended == 0;
    }

    void fault(uint64_t f, const std::string& what) {
        std::ostringstream s;
        s << "seed " << soak_.options.seed << ", frame " << base_ + f << " (program " << soak_.report.programs
          << " frame " << f << "), screen " << g_.core.current_screen << ": " << what;
        const fs::path dump = fs::path(SEALANES_BUILD_DIR) / "soak-faults" /
                              ("seed" + std::to_string(soak_.options.seed) + "-frame" + std::to_string(base_ + f) + ".pac");
        std::error_code ec;
        fs::create_directories(dump.parent_path(), ec);
        std::ofstream(dump, std::ios::binary)
            .write(reinterpret_cast<const char*>(&g_.state.image), sizeof(GameState));
        fs::path shot = dump;
        write_png(shot.replace_extension(".png").string(), rig_.m);
        s << "\n  image and picture written to " << dump.string() << ", .png\n  last inputs:";
        for (const std::string& in : input_.recent()) s << "\n    " << in;
        soak_.report.faults.push_back(s.str());
    }

    void observe(uint64_t f) {
        const GameState& s = g_.state.image;
        const uint16_t screen = g_.core.current_screen;
        SoakReport& r = soak_.report;
        r.screen_frames[screen] += f - last_frame_;
        last_frame_ = f;
        if (screen == SCREEN_MAP) in_play_ = true;

        const Visit v{screen, g_.ui.hotspot_table, s.header.current_player_index, s.header.date_day,
                      s.header.date_month, s.header.date_year, g_.state.money_amount};
        if (!(v == visit_)) {
            visit_ = v;
            visit_start_ = f;
        }
        uint64_t& longest = r.longest_visit[screen];
        longest = std::max(longest, f - visit_start_);
        if (script_.empty() && f - visit_start_ > SOAK_VISIT_LIMIT) {
            fault(f, "no way on: the same screen, table, player and day for " + std::to_string(f - visit_start_) +
                         " frames of input");
            return;
        }
        if (!in_play_) return;

        const bool last_day = s.header.year_ticks == YEAR_TICKS && s.header.date_year + 1 == s.header.end_year;
        if (last_day && !last_day_) ++r.games_ended;
        last_day_ = last_day;

        const TurnMark t{s.header.current_player_index, s.header.date_day, s.header.date_month, s.header.date_year};
        if (!(t == turn_)) {
            turn_ = t;
            ++r.turn_changes;
            ++turns_here_;
            if (!is_game_state_sound(s)) return fault(f, "the image is not sound at a turn change");
        }
        const std::string negative = negative_balance(s);
        if (!negative.empty()) return fault(f, "negative balance: " + negative);

        if (plan_ == Plan::PlayThenSave && !save_begun_ && turns_here_ > (soak_.options.near_game_end ? 1 : TURNS_BEFORE_SAVE) && screen == SCREEN_MAP &&
            script_.empty()) {
            save_begun_ = true;
            script_save();
        }
        if (plan_ == Plan::LoadSaved && !load_checked_ && script_.empty() && screen == SCREEN_MAP) {
            load_checked_ = true;
            if (!same_game(s)) return fault(f, "the saved game did not load from the start menu");
            r.saved_game_loaded = true;
        }
    }

    // The saved game's date, players and names: what the load brings back.
    bool same_game(const GameState& s) const {
        if (soak_.saved_image.size() != sizeof(GameState)) return false;
        auto saved = std::make_unique<GameState>();
        std::memcpy(saved.get(), soak_.saved_image.data(), sizeof(GameState));
        const GameHeader& a = saved->header;
        const GameHeader& b = s.header;
        if (a.date_day != b.date_day || a.date_month != b.date_month || a.date_year != b.date_year ||
            a.players_in_game != b.players_in_game || a.current_player_index != b.current_player_index)
            return false;
        for (int p = 0; p < PLAYER_COUNT; ++p)
            if (std::memcmp(saved->player_table[p].player_name, s.player_table[p].player_name, PLAYER_NAME_LENGTH) != 0)
                return false;
        return true;
    }

    void then(std::function<void(uint64_t)> act, uint64_t gap = SETUP_KEY_GAP) { script_.push_back({std::move(act), gap}); }
    void key(Key k, uint64_t gap = SETUP_KEY_GAP, bool shift = false) {
        then([this, k, shift](uint64_t f) {
            rig_.host.key_at(f, k, shift);
            input_.note(f, "scripted key " + std::to_string(int(k)));
        }, gap);
    }
    void type(const std::string& text, uint64_t gap = SETUP_KEY_GAP) {
        then([this, text](uint64_t f) {
            rig_.host.type_at(f, text);
            input_.note(f, "scripted type \"" + text + "\"");
        }, gap);
    }
    void click(int x, int y, uint64_t gap = SETUP_KEY_GAP) {
        then([this, x, y](uint64_t f) {
            rig_.host.click_at(f, x, y);
            input_.note(f, "scripted click " + std::to_string(x) + " " + std::to_string(y));
        }, gap);
    }

    // Past the intro, a new game from the start menu: one to four captains
    // with random names, genders and home ports (a set-up now and then turned
    // down and made again), and a random game length.
    void script_new_game() {
        ++soak_.report.games_set_up;
        std::mt19937_64& rng = soak_.rng;
        key(Key::Space);
        key(Key::N);
        key(Key::N);  // the players page ignores it when the first took the one before
        const int players = int(rng() % 4) + 1;
        key(Key(int(Key::Digit0) + players));
        for (int p = 0; p < players; ++p) {
            for (;;) {
                type(random_name(rng, NAME_TYPED_LIMIT));
                key(Key::Enter);
                key(rng() % 2 ? Key::M : Key::F);
                type(random_name(rng, COMPANY_TYPED_LIMIT));
                key(Key::Enter);
                key(Key(int(Key::Digit1) + int(rng() % 5)));
                if (rng() % 8 != 0) break;
                key(Key::N);
            }
            key(Key::Y);
        }
        // The keyboard is flushed before and after the game length.
        then([](uint64_t) {}, 120);
        key(Key(int(Key::A) + int(rng() % 6)), 120);
        key(Key::Space, 140);
    }

    // The map's options button; the game saved under SAVE_NAME; back to the map.
    void script_save() {
        for (int i = 0; i < 3; ++i) key(Key::Escape, 60);  // out of any dialog the map has open
        click(295, 173, 120);
        then([this](uint64_t f) {
            if (g_.core.current_screen == SCREEN_OPTIONS) return;
            // Something on the map took the click: play on, and try at a later turn.
            input_.note(f, "no options screen: the save waits");
            script_.clear();
            after_script_ = nullptr;
            save_begun_ = false;
            turns_here_ = 0;
        }, 0);
        click(150, 172, 40);
        for (int i = 0; i < 12; ++i) key(Key::Backspace, 4);
        type(SAVE_NAME, 40);
        key(Key::Enter, 40);
        click(225, 172, 120);
        click(265, 189, 120);
        after_script_ = [this](Machine& m, uint64_t f) -> uint64_t {
            const fs::path file = fs::path(soak_.data_dir()) / "GAME" / (std::string(SAVE_NAME) + ".pac");
            std::ifstream in(file, std::ios::binary);
            soak_.saved_image.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            if (soak_.saved_image.size() != sizeof(GameState)) {
                fault(f, "the options screen did not save the game as " + file.string());
            } else if (soak_.options.near_game_end) {
                move_to_last_days(soak_.saved_image);
                std::ofstream(file, std::ios::binary)
                    .write(reinterpret_cast<const char*>(soak_.saved_image.data()),
                           std::streamsize(soak_.saved_image.size()));
            }
            stopping_ = true;  // this program's part is done: the next one loads the save
            m.request_quit();
            return 1;
        };
    }

    // Past the intro, the start menu's load: the first saved game in the list.
    void script_load() {
        key(Key::Space, 120);
        key(Key::Y, 120);
        click(140, 53, 40);
        click(82, 172, 200);
    }

    Soak& soak_;
    Rig& rig_;
    Game& g_;
    Plan plan_;
    uint64_t base_;
    SoakInput input_;
    std::deque<Scripted> script_;
    std::function<uint64_t(Machine&, uint64_t)> after_script_;
    bool stopping_ = false;
    bool in_play_ = false;
    bool save_begun_ = false;
    bool load_checked_ = false;
    bool last_day_ = false;
    int turns_here_ = 0;
    uint64_t last_frame_ = INTRO_FRAMES;
    Visit visit_;
    uint64_t visit_start_ = 0;
    TurnMark turn_;
};

// Fails the process when no frame has been played for a long while: the
// game is busy without ever waiting, which the virtual clock cannot show.
class Watchdog {
public:
    explicit Watchdog(const std::atomic<uint64_t>& progress) : progress_(progress), thread_([this] { watch(); }) {}
    ~Watchdog() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }

private:
    void watch() {
        std::unique_lock<std::mutex> lock(mutex_);
        uint64_t seen = progress_.load();
        auto since = std::chrono::steady_clock::now();
        while (!wake_.wait_for(lock, std::chrono::seconds(1), [this] { return done_; })) {
            const uint64_t now = progress_.load();
            if (now != seen) {
                seen = now;
                since = std::chrono::steady_clock::now();
            } else if (std::chrono::steady_clock::now() - since > WATCHDOG_LIMIT) {
                std::fprintf(stderr, "soak: no frame played for %lld s after frame %llu: the game hangs\n",
                             static_cast<long long>(WATCHDOG_LIMIT.count()), static_cast<unsigned long long>(now));
                std::abort();
            }
        }
    }

    const std::atomic<uint64_t>& progress_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::thread thread_;
};

}  // namespace

SoakReport run_soak(const SoakOptions& options) {
    Soak soak(options);
    fs::copy(fs::path(SEALANES_BUILD_DIR) / "GR_VESK", soak.data_dir(), fs::copy_options::recursive);
    Watchdog watchdog(soak.progress);
    SoakReport& r = soak.report;
    Plan plan = options.from_saved_game ? Plan::PlayThenSave : Plan::NewGame;
    while (r.frames < options.frames && r.faults.empty()) {
        auto rig = std::make_unique<Rig>();
        rig->host.set_data_directory(soak.data_dir());
        rig->host.set_clock_seed(uint32_t(soak.rng()) | 1);
        rig->host.set_time_of_day(uint32_t(soak.rng() % (24u * 360000u)));
        ++r.programs;
        Driver driver(soak, *rig, plan, r.frames);
        driver.start();
        int code = 0;
        std::string error;
        try {
            code = exit_code_of([&] { run_program(rig->g); });
        } catch (const std::exception& e) {
            error = e.what();
        }
        const uint64_t played = rig->host.frames_seen();
        r.frames += played;
        if (!error.empty() || (!driver.stopping() && code != 0)) {
            std::ostringstream s;
            s << "seed " << options.seed << ", frame " << r.frames << ": the program ended "
              << (error.empty() ? "with code " + std::to_string(code) : "by an exception: " + error)
              << " on screen " << rig->g.core.current_screen << "\n  last inputs:";
            for (const std::string& in : driver.recent()) s << "\n    " << in;
            r.faults.push_back(s.str());
        }
        // A saved game loads in the next program; a program the player ended
        // (the options screen's quit) is followed by a new game.
        if (plan == Plan::PlayThenSave)
            plan = soak.saved_image.empty() ? Plan::PlayThenSave : Plan::LoadSaved;
        else
            plan = Plan::NewGame;
        if (played == 0) break;
    }
    return r;
}

std::string SoakReport::summary() const {
    std::ostringstream s;
    s << frames << " frames, " << programs << " programs, " << games_set_up << " new games set up, " << turn_changes
      << " turn changes, " << games_ended << " games ended, " << inputs << " random inputs" << (saved_game_loaded ? ", the saved game loaded" : "")
      << "\n  screen: frames current (longest stay)";
    for (const auto& [screen, n] : screen_frames) {
        auto it = longest_visit.find(screen);
        s << "\n    " << screen << ": " << n << " (" << (it == longest_visit.end() ? 0 : it->second) << ")";
    }
    return s.str();
}
