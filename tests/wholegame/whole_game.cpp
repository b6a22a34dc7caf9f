#include "wholegame/whole_game.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "map/map_vars.h"
#include "port/bank.h"
#include "port/office.h"
#include "port/tavern.h"
#include "state/image.h"
#include "ui/menu.h"

ShipyardRecord& yard_here(Game& g);  // the yard whose screens are shown

namespace {

using Step = ScriptedPlayer::Step;

constexpr int HOME[2] = {1, 2};
constexpr int16_t ICON_TAVERN = 0x0C, ICON_SHIPYARD = 0x0D;
constexpr int16_t LOBBY_REPAIR = 0x1F7, LOBBY_ORDER = 0x1F5, LOBBY_LEAVE = 0x12F, LOBBY_USED = 0x1F6;
constexpr int16_t LOBBY_SELL = 0x1F8, SALE_ACCEPT = 0x1FA;
constexpr int16_t USED_BUY = 0x201, ORDER_NAME = 0x251, ORDER_PLACE = 0x1FB;
constexpr int16_t REPAIR_HULL = 0x2FA, HULL_COMMISSION = 0x300, REPAIR_LEAVE = 0x12F;
constexpr int16_t RECORDS_NEXT = 0x2001, RECORDS_BACK = 0x2002;
constexpr int16_t SHIP_ROW = 0x11E;
constexpr int8_t FIT_TO_SAIL = 16;
constexpr uint8_t REPAIR_HULL_AT = 14;
constexpr int VOYAGES_WANTED = 4;
constexpr uint16_t LOAN_REPAY_DAYS = 90;
constexpr int NEAR_PORTS = 8;
constexpr int32_t TAX_RESERVE = 20000;
constexpr uint64_t TURN_FRAME_LIMIT = 30000;  // a turn and the days after it, with every page

// A sum of money as a text argument shows it ("1.234,50"), in tenths.
int32_t shown_money(const TextArg& t) {
    int64_t v = 0;
    bool minus = false;
    for (uint8_t c : t) {
        if (c == '#') break;
        if (c == '-') minus = true;
        if (c >= '0' && c <= '9') v = v * 10 + (c - '0');
    }
    return int32_t(minus ? -v / 10 : v / 10);
}

bool has_cargo(const ShipRecord& s) {
    for (int h = 0; h < CARGO_HOLDS; ++h)
        if (s.cargo_goods[h] != 0 && s.cargo_quantities[h] != 0) return true;
    return false;
}

}  // namespace

WholeGame::WholeGame(Rig& rig, const std::filesystem::path& data_dir, bool load_again)
    : player(rig), rig_(rig), data_dir_(data_dir), load_again_(load_again) {
    player.on_poll = [this] {
        if (player.screen() == SCREEN_CALENDAR) calendar_seen_ = true;
        if (auctions_done_ && !ended_) ledger.poll(image());
    };
    start_up();
    auctions();
    player.then([this] { return turns_step(); });
    player.start(10);
}

void WholeGame::start_up() {
    ScriptedPlayer& p = player;
    p.then(p.until([this] { return player.frame() >= 1500; }, 2000, "the intro"));
    p.then(p.key("space", 80));
    for (const char* k : {"n", "n", "2"}) p.then(p.key(k, 80));
    p.then(p.type("ann", 80));
    for (const char* k : {"enter", "f"}) p.then(p.key(k, 80));
    p.then(p.type("tea", 80));
    for (const char* k : {"enter", "1", "y"}) p.then(p.key(k, 80));
    p.then(p.type("bob", 80));
    for (const char* k : {"enter", "m"}) p.then(p.key(k, 80));
    p.then(p.type("rum", 80));
    for (const char* k : {"enter", "2", "y", "a"}) p.then(p.key(k, 80));
    p.then(p.key("space", 140));
}

void WholeGame::auctions() {
    ScriptedPlayer& p = player;
    auto first_ship = std::make_shared<uint16_t>(0);
    p.then(p.until([this] { return player.screen() == SCREEN_AUCTION_RANKING; }, 2000, "the first auction"));
    p.then(p.call([this, first_ship] { *first_ship = rig_.g.state.current_ship; }));
    p.then(p.pause(100));
    p.then(p.click(50, 184));  // the first bidder's one bid; the calls end it
    p.then(p.until([this, first_ship] { return rig_.g.state.current_ship != *first_ship; }, 8000, "the second auction"));
    p.then(p.pause(100));
    p.then(p.click(186, 184));  // the second bidder's
    p.then(p.pause(200));
    p.then(p.key("esc", 40));
    p.then(p.until([this] { return player.screen() == SCREEN_MAP; }, 2000, "the first map"));
    p.then(p.call([this] {
        choose_trade(0);
        choose_trade(1);
        auctions_done_ = true;
        did("auctions");
        waiting_ = true;
    }));
}

bool WholeGame::turns_step() {
    ScriptedPlayer& p = player;
    const uint16_t screen = p.screen();
    if (screen == SCREEN_AUCTION_RANKING && auctions_done_) {
        if (!ended_) {
            ended_ = true;
            did("final ranking");
        }
        // The place page: the company's name and worth on it.
        const GameHeader& h = image().header;
        for (int k = 0; k < 2; ++k)
            if (h.current_player_record == player_record_offset(k)) {
                const std::pair<int, int32_t> page{k, shown_money(rig_.g.ui.text_arg_j)};
                // The last page, the table, names no company of its own.
                if (std::none_of(ranking_shown.begin(), ranking_shown.end(), [k](const auto& e) { return e.first == k; }))
                    ranking_shown.push_back(page);
            }
        p.first({p.pause(60), p.click(160, 100, false, 60)});
        return false;
    }
    if (screen == SCREEN_OPTIONS && ended_) {
        did("options at the end");
        p.first({p.pause(100), p.click(129, 190, false, 200)});  // quit
        return false;
    }
    if (waiting_ && player.frame() > last_turn_frame_ + TURN_FRAME_LIMIT) {
        p.fail("no next turn came");
        return false;
    }
    if (screen != SCREEN_MAP || !waiting_) return false;
    // The next captain's map, or the first one's after the days (the calendar) ran.
    const GameHeader& h = image().header;
    if (h.current_player_index == turn_player_ && !calendar_seen_) return false;
    const uint32_t key = uint32_t(h.date_year) << 20 | uint32_t(h.year_ticks) << 4 | h.current_player_index;
    if (key == turn_key_ && !calendar_seen_) return false;
    calendar_seen_ = false;
    turn_player_ = h.current_player_index;
    last_turn_frame_ = player.frame();
    turn_key_ = key;
    waiting_ = false;
    begin_turn();
    plan_turn(h.current_player_index);
    return true;
}

void WholeGame::begin_turn() {
    ++turns;
    player.shooting = turns == shot_turn;
    const GameState& s = image();
    if (before_last_year && s.header.date_year + 1 == s.header.end_year) {
        before_last_year();
        before_last_year = nullptr;
    }
    if (!is_game_state_sound(s)) faults.push_back("the image is unsound at turn " + std::to_string(turns));
    ledger.begin_turn(s, s.header.current_player_index);
    if (year_ == 0) year_ = s.header.date_year;
    if (s.header.date_year != year_) {
        note_year();
        year_ = s.header.date_year;
    }
}

void WholeGame::note_year() {
    YearLine line{year_};
    for (int k = 0; k < 2; ++k) {
        line.worth[k] = company(k).net_worth;
        for (const ShipRecord& s : company(k).ships) line.ships[k] += ship_in_use(s);
        line.voyages[k] = voyages_[k];
    }
    log.push_back(line);
}

Step WholeGame::to_map() {
    return player.until([this] { return player.screen() == SCREEN_MAP; }, 1500, "the map again");
}

// A port's square on the map (or the route planning's): a left click opens
// its office, a right click its menu; clicked again when the screen let it pass.
Step WholeGame::open_port(int port, bool menu) {
    ScriptedPlayer& p = player;
    struct State {
        int sections = 0, clicks = 0, waits = 0;
        uint64_t next = 0;
        uint16_t screen = 0;
    };
    auto st = std::make_shared<State>();
    return [this, port, menu, st, &p] {
        if (p.frame() < st->next) return false;
        if (st->clicks > 0 && p.screen() != st->screen) return true;
        // Only the map's own squares: a page over the map has its own table.
        const auto& lists = rig_.g.map.hotspot_lists;
        const auto* table = reinterpret_cast<const uint8_t*>(rig_.g.ui.hotspot_table);
        const auto* first = reinterpret_cast<const uint8_t*>(&lists);
        if (table < first || table >= first + sizeof lists) {
            if (++st->waits > 600) p.fail("the map never came back");
            return false;
        }
        const int16_t id = int16_t(NODE_HOTSPOT_BASE + port);
        if (p.shows(id)) {
            if (++st->clicks > 4) {
                p.fail("port " + std::to_string(port) + " does not open");
                return false;
            }
            st->screen = p.screen();
            // The route planning stays: its click plans the route to the port.
            if (st->screen == SCREEN_ROUTE_PLANNING) {
                p.first({p.choose(id, false, 30)});
                return true;
            }
            p.first({p.choose(id, menu, 30)});
            st->next = p.frame() + 60;
            return false;
        }
        // Not in this section: the next section button.
        static constexpr int16_t sections[] = {5, 6, 7, 8};
        if (st->sections >= 4) {
            p.fail("no section shows port " + std::to_string(port));
            return false;
        }
        p.first({p.choose(sections[st->sections++], false, 30)});
        return false;
    };
}

void WholeGame::plan_turn(int k) {
    ScriptedPlayer& p = player;
    std::vector<Step> steps;
    p.first({p.pause(10)});
    if (!saved && image().header.date_year == START_YEAR + 1 && k == 0) save_and_load();
    // The books and the bank once a month; the yard on the first turn.
    const int month = image().header.date_year * 12 + image().header.date_month;
    if (month != last_month_[k]) {
        last_month_[k] = month;
        visits(k);
        bank(k);
    }
    yard_plan(k);
    for (int slot = 0; slot < FLEET_SIZE; ++slot) ship_plan(k, slot);
    end_turn();
}

// Steps go in front of the queue: each plan step is appended behind the ones
// planned before it by a marker that keeps their order.
void WholeGame::visits(int) {
    ScriptedPlayer& p = player;
    p.then(open_screen(241, 173, SCREEN_RECORDS, "the records"));
    p.then(p.choose(RECORDS_NEXT, false, 30));
    p.then(p.choose(RECORDS_BACK, false, 40));
    p.then(to_map());
    p.then(open_screen(268, 173, SCREEN_BALANCE_BOOK, "the balance book"));
    p.then(p.click(209, 188, false, 40));
    p.then(to_map());
    p.then(p.call([this] { did("records and balance book looked at"); }));
}

// A map button clicked until its screen comes (a page of news may still hold the map).
Step WholeGame::open_screen(int x, int y, uint16_t screen, const char* what) { return click_until(x, y, screen, what); }

Step WholeGame::click_until(int x, int y, uint16_t screen, const char* what) {
    ScriptedPlayer& p = player;
    auto tries = std::make_shared<int>(0);
    auto next = std::make_shared<uint64_t>(0);
    return [this, x, y, screen, what, tries, next, &p] {
        if (p.screen() == screen) return true;
        if (p.frame() < *next) return false;
        if (++*tries > 4) {
            p.fail(std::string("never saw ") + what);
            return false;
        }
        rig_.host.click_at(p.frame() + 1, x, y);
        *next = p.frame() + 200;
        return false;
    };
}

// A step that picks, from the menu shown when it runs, the first item that
// `wanted` takes; none there, and it does nothing.
Step WholeGame::pick(std::function<bool(uint16_t)> wanted, bool right) {
    ScriptedPlayer& p = player;
    return [this, wanted, right, &p] {
        const UiSceneVars& sc = rig_.g.ui.scene;
        if (sc.menu_list == nullptr) return true;
        for (uint16_t i = 0; i < sc.menu_capacity && sc.menu_list[i] != 0; ++i)
            if (wanted(sc.menu_list[i])) {
                p.first({p.choose(int16_t(sc.menu_list[i]), right)});
                return true;
            }
        return true;
    };
}

// The ship's line in a list of ships the screen shows: a menu's item or a
// row of the fleet list.
Step WholeGame::pick_ship(uint16_t offset) {
    ScriptedPlayer& p = player;
    auto is_row = [this, offset](int id) {
        const auto& list = rig_.g.state.ship_list;
        const int i = id - SHIP_ROW;
        return i >= 0 && i < FLEET_SIZE && list[size_t(i)] == offset;
    };
    return [this, is_row, &p] {
        const UiVars& ui = rig_.g.ui;
        for (uint16_t i = 0; ui.hotspot_table && i < ui.hotspot_table_size && ui.hotspot_table[i].id != 0; ++i)
            if (is_row(ui.hotspot_table[i].id)) {
                p.first({p.choose(ui.hotspot_table[i].id)});
                return true;
            }
        p.first({pick([is_row](uint16_t item) { return is_row(item); })});
        return true;
    };
}

// Through the menus the screen offers towards `goal`: the ship's line, the
// first good, until the goal's item comes and is chosen (`done` then names
// what was done); a menu that offers none of them ends the way.
Step WholeGame::towards(int16_t goal, uint16_t offset, const char* done, int good_wanted) {
    ScriptedPlayer& p = player;
    auto tries = std::make_shared<int>(0);
    return [this, goal, offset, done, good_wanted, tries, &p] {
        const UiSceneVars& sc = rig_.g.ui.scene;
        if (sc.menu_list == nullptr || ++*tries > 6) return true;
        bool goal_here = false, good = false, ship = false;
        for (uint16_t i = 0; i < sc.menu_capacity && sc.menu_list[i] != 0; ++i) {
            const uint16_t item = sc.menu_list[i];
            goal_here |= item == uint16_t(goal);
            good |= item >= 1 && item <= GOODS_COUNT && (good_wanted == 0 || item == good_wanted);
            const int row = int(item) - SHIP_ROW;
            ship |= row >= 0 && row < FLEET_SIZE && rig_.g.state.ship_list[size_t(row)] == offset;
        }
        if (goal_here) {
            if (done == nullptr) return true;
            p.first({p.choose(goal), p.call([this, done] { did(done); })});
            return true;
        }
        if (ship) {
            p.first({pick_ship(offset), p.pause(10)});
            return false;
        }
        if (good) {
            p.first({pick([good_wanted](uint16_t item) {
                         return item >= 1 && item <= GOODS_COUNT && (good_wanted == 0 || item == good_wanted);
                     }),
                     p.pause(10)});
            return false;
        }
        return true;
    };
}

// What the two offices' boards show: of the goods offered here, the one the
// destination pays most for above the price here; 0 when none pays more.
int WholeGame::margin(int here, int there) const {
    GameState& s = rig_.g.state.image;  // read only
    int64_t best_margin = 0;
    for (uint16_t at : port_record(s, here).offers) {
        const MarketEntry* offer = find_offer_entry(s, at);
        if (offer == nullptr || offer->quantity <= 0) continue;
        for (uint16_t d : port_record(s, there).demands) {
            const MarketEntry* demand = find_demand_entry(s, d);
            if (demand != nullptr && demand->goods == offer->goods)
                best_margin = std::max<int64_t>(best_margin, int64_t(demand->price) - offer->price);
        }
    }
    return int(best_margin);
}

// The trade of a company: the port whose boards and the home port's give the
// best margins both ways, among the ports of the home's part of the map.
void WholeGame::choose_trade(int k) {
    int best = 0, best_margin = -1;
    for (int port = 1; port <= NEAR_PORTS; ++port) {
        if (port == HOME[k]) continue;
        const int m = margin(HOME[k], port) + margin(port, HOME[k]);
        if (m > best_margin) best_margin = m, best = port;
    }
    away_[k] = best;
}

int WholeGame::best_good(int here, int there) const {
    GameState& s = rig_.g.state.image;  // read only
    int best = 0;
    int64_t best_margin = 0;
    for (uint16_t at : port_record(s, here).offers) {
        const MarketEntry* offer = find_offer_entry(s, at);
        if (offer == nullptr || offer->quantity <= 0) continue;
        for (uint16_t d : port_record(s, there).demands) {
            const MarketEntry* demand = find_demand_entry(s, d);
            if (demand == nullptr || demand->goods != offer->goods) continue;
            const int64_t margin = int64_t(demand->price) - offer->price;
            if (margin > best_margin) best_margin = margin, best = offer->goods;
        }
    }
    return best;
}

// The paying account's item clicked through every account the menu offers,
// then on to the one that showed the most money.
Step WholeGame::richest_pays(bool ships_only) {
    ScriptedPlayer& p = player;
    struct Seen {
        std::map<uint16_t, int32_t> balance;  // by the account's place in the list
        int clicks = 0;
    };
    auto seen = std::make_shared<Seen>();
    return [this, seen, ships_only, &p] {
        const UiSceneVars& sc = rig_.g.ui.scene;
        bool offered = false;
        for (uint16_t i = 0; sc.menu_list && i < sc.menu_capacity && sc.menu_list[i] != 0; ++i)
            offered |= sc.menu_list[i] == TEXT_SHIP_PAYS || sc.menu_list[i] == TEXT_OFFICE_PAYS;
        if (!offered || ++seen->clicks > 2 * (FLEET_SIZE + 1)) return true;
        const uint16_t here = rig_.g.state.account_index;
        const int16_t item = int16_t(here == OFFICE_PAYS ? TEXT_OFFICE_PAYS : TEXT_SHIP_PAYS);
        if (!seen->balance.contains(here)) {
            seen->balance[here] = ships_only && here == OFFICE_PAYS ? INT32_MIN : shown_money(rig_.g.ui.text_arg_m);
            p.first({p.choose(item, false, 30)});
            return false;
        }
        const auto best = std::max_element(seen->balance.begin(), seen->balance.end(),
                                           [](const auto& a, const auto& b) { return a.second < b.second; });
        if (best->first == here) return true;
        p.first({p.choose(item, false, 30)});
        return false;
    };
}

// Back through the menus (their "back" items) until `item` is offered.
Step WholeGame::back_to(int16_t item) {
    ScriptedPlayer& p = player;
    auto tries = std::make_shared<int>(0);
    return [this, item, tries, &p] {
        if (p.shows(item) || ++*tries > 4) return true;
        const UiSceneVars& sc = rig_.g.ui.scene;
        for (uint16_t i = 0; sc.menu_list && i < sc.menu_capacity && sc.menu_list[i] != 0; ++i)
            if (sc.menu_list[i] == TEXT_BACK || sc.menu_list[i] == ITEM_TAVERN_BACK) {
                p.first({p.choose(int16_t(sc.menu_list[i]), false, 40)});
                return false;
            }
        return true;
    };
}

// The paying account's item, clicked until the office pays.
Step WholeGame::office_pays() {
    ScriptedPlayer& p = player;
    auto tries = std::make_shared<int>(0);
    return [this, tries, &p] {
        const UiSceneVars& sc = rig_.g.ui.scene;
        if (sc.menu_list == nullptr || ++*tries > FLEET_SIZE + 1) return true;
        for (uint16_t i = 0; i < sc.menu_capacity && sc.menu_list[i] != 0; ++i)
            if (sc.menu_list[i] == TEXT_SHIP_PAYS) {
                p.first({p.choose(int16_t(TEXT_SHIP_PAYS), false, 30)});
                return false;
            }
        return true;
    };
}

// A menu item chosen until the screen it leads to comes.
Step WholeGame::choose_until(int16_t id, uint16_t screen) {
    ScriptedPlayer& p = player;
    auto tries = std::make_shared<int>(0);
    return [this, id, screen, tries, &p] {
        if (p.screen() == screen) return true;
        if (++*tries > 4) {
            p.fail("item " + std::to_string(id) + " never led to screen " + std::to_string(screen));
            return false;
        }
        p.first({p.choose(id, false, 30), p.pause(60)});
        return false;
    };
}

// Out of the screens by their "leave" items, back items on the way.
Step WholeGame::leave_to_map(int16_t leave) {
    ScriptedPlayer& p = player;
    auto tries = std::make_shared<int>(0);
    return [this, leave, tries, &p] {
        if (p.screen() == SCREEN_MAP) return true;
        if (++*tries > 8) {
            p.fail("no way out to the map");
            return false;
        }
        p.first({back_to(leave), p.choose(leave, false, 60), p.pause(40)});
        return false;
    };
}

// The screen, come and settled: its first frames take no clicks.
Step WholeGame::expect_screen(uint16_t screen, const char* what) {
    ScriptedPlayer& p = player;
    return [this, screen, what, &p] {
        p.first({p.until([this, screen] { return player.screen() == screen; }, 600, what), p.pause(16)});
        return true;
    };
}

int WholeGame::ships_in_port(int k, int port) const {
    int n = 0;
    for (const ShipRecord& s : company(k).ships) n += ship_in_use(s) && s.location == port;
    return n;
}

void WholeGame::ship_plan(int k, int slot) {
    const ShipRecord& s = company(k).ships[slot];
    if (!ship_in_use(s) || s.ship_state != SHIP_IN_SERVICE || s.location <= 0) return;
    const int port = s.location;
    const uint16_t offset = ship_record_offset(k, slot);
    if (arrived_at_[k][size_t(slot)] != port) {
        arrived_at_[k][size_t(slot)] = port;
        if (sent_[k][size_t(slot)]) ++voyages_[k], did("voyage ended");
    }
    // The ship bought used goes again once its overhaul is over: its crew and
    // its fleet tax would cost more than it earns on this trade.
    if (k == 0 && slot == used_slot_ && s.crew_fitness == 0 && !has_cargo(s) && port == HOME[k]) return sell_ship(k, offset);
    if (s.crew_fitness == 0) return hire_crew(k, port, offset);
    if (s.crew_fitness < FIT_TO_SAIL) return;
    trade_and_send(k, port, offset, has_cargo(s), slot);
}

void WholeGame::hire_crew(int k, int port, uint16_t offset) {
    ScriptedPlayer& p = player;
    p.then(open_port(port, true));
    p.then(p.choose(ICON_TAVERN, false, 60));
    p.then(expect_screen(SCREEN_TAVERN, "the tavern"));
    p.then(p.choose(ITEM_HIRE_CREW));
    p.then(pick_ship(offset));  // when more than one ship lies here
    p.then(p.choose(int16_t(ITEM_LEVEL_1 + 4)));
    p.then(p.choose(ITEM_HIRE));
    p.then(p.call([this] { did("crew hired in the tavern"); }));
    if (port == HOME[k] && ships_in_port(k, port) >= 2) {
        p.then(money_to_ship(offset));
    }
    p.then(p.call([this] { ledger.shown(-TIP_PRICE); }));  // the tip's price, as the menu says
    p.then(p.choose(ITEM_BUY_TIP));
    p.then(p.call([this] { did("tip bought"); }));
    p.then(leave_to_map(ITEM_TAVERN_LEAVE));
}

// In the tavern: a quarter of the office's cash into the ship's purse.
Step WholeGame::money_to_ship(uint16_t offset) {
    ScriptedPlayer& p = player;
    return [this, offset, &p] {
        std::vector<Step> steps = {office_pays(), p.choose(ITEM_MOVE_MONEY)};
        // The menu offers the ships in turn: on to this one.
        steps.push_back([this, offset, &p, tries = std::make_shared<int>(0)] {
            if (rig_.g.state.current_ship == offset || ++*tries > FLEET_SIZE) return true;
            p.first({p.choose(ITEM_NEXT_SHIP, false, 30)});
            return false;
        });
        for (int i = 0; i < 12; ++i) steps.push_back(p.choose(ITEM_TRANSFER_STEP, true, 16));
        steps.push_back(p.choose(ITEM_PAY));
        steps.push_back(p.call([this] { did("money moved to a ship in the tavern"); }));
        p.first(std::move(steps));
        return true;
    };
}

void WholeGame::trade_and_send(int k, int port, uint16_t offset, bool cargo, int slot) {
    ScriptedPlayer& p = player;
    p.then(open_port(port, false));
    p.then(expect_screen(SCREEN_OFFICE, "the office"));
    if (cargo) {
        p.then(p.choose(ITEM_SELL));
        p.then(towards(ITEM_SELL_CONFIRM, offset, "cargo sold in the office"));
    }
    // A worn hull at a yard: repaired, once the holds are empty.
    const ShipRecord& ship = *find_ship_record(rig_.g.state.image, offset);
    if (ship.hull_damage >= REPAIR_HULL_AT && port == HOME[k] && !repaired_[k]) {
        repaired_[k] = true;
        p.then(leave_to_map());
        p.then(open_port(port, true));
        return repair(offset);
    }
    const int destination = port == HOME[k] ? away_[k] : HOME[k];
    // A few voyages pay; more wear the ships and the purses in this trade.
    const int good = voyages_[k] < VOYAGES_WANTED || port != HOME[k] ? best_good(port, destination) : 0;
    if (good == 0) {
        did("nothing worth carrying, the ship stays");
        p.then(leave_to_map());
        return;
    }
    p.then(p.choose(ITEM_BUY));
    p.then(towards(ITEM_BUY_INTO_SHIP, offset, nullptr, good));
    // Whoever has the most pays; the office, for a quarter of what it could
    // buy, keeping its cash for the taxes.
    p.then(richest_pays());
    p.then([this, &p] {
        if (!rig_.g.ui.scene.menu_list || !p.shows(ITEM_BUY_STEP)) return true;
        std::vector<Step> steps;
        const int down = rig_.g.state.account_index == OFFICE_PAYS ? 6 : 2;  // steps of an eighth
        for (int i = 0; i < down; ++i) steps.push_back(p.choose(ITEM_BUY_STEP, true, 16));
        steps.push_back(towards(ITEM_BUY_INTO_SHIP, 0, "cargo bought in the office"));
        p.first(std::move(steps));
        return true;
    });
    p.then(leave_to_map());
    // An empty hold earns nothing where the ship goes, to pay its crew with: it stays.
    p.then([this, offset, k, slot, port, &p] {
        const ShipRecord* s = find_ship_record(rig_.g.state.image, offset);
        if (s == nullptr || !has_cargo(*s)) {
            did("nothing bought, the ship stays");
            return true;
        }
        send(k, slot, offset, port);
        return true;
    });
}

void WholeGame::send(int k, int slot, uint16_t offset, int port) {
    ScriptedPlayer& p = player;
    std::vector<Step> steps;

    // Out by the fleet list and a route over the map's waypoints.
    const int destination = port == HOME[k] ? away_[k] : HOME[k];
    steps.push_back(p.click(53, 122, false, 60));
    steps.push_back(expect_screen(SCREEN_FLEET_LIST, "the fleet list"));
    steps.push_back(pick_ship(offset));
    steps.push_back(p.until([&p] { return p.screen() == SCREEN_ROUTE_PLANNING || p.screen() == SCREEN_MAP; }, 3000,
                   "the route planning or the map"));
    // A crew that will not sail says so in a film, and the map comes back.
    steps.push_back([this, k, slot, offset, destination, &p] {
        if (p.screen() != SCREEN_ROUTE_PLANNING) {
            const ShipRecord* s = find_ship_record(rig_.g.state.image, offset);
            did("departure refused");
            // Wages owed and an empty purse: money from the office, where ships can share it.
            if (s != nullptr && s->purse < s->wages_owed && port_of_home(k, s->location) && ships_in_port(k, s->location) >= 2)
                p.first({open_port(s->location, true), p.choose(ICON_TAVERN, false, 60),
                         expect_screen(SCREEN_TAVERN, "the tavern"), money_to_ship(offset),
                         leave_to_map(ITEM_TAVERN_LEAVE)});
            return true;
        }
        p.first({open_port(destination, false), p.choose(int16_t(NODE_HOTSPOT_BASE + destination), true, 60),
                 to_map(), p.call([this, k, slot, offset] {
                     const ShipRecord* s = find_ship_record(rig_.g.state.image, offset);
                     if (s == nullptr || s->location >= 0) return player.fail("the ship did not sail");
                     sent_[k][size_t(slot)] = true;
                     arrived_at_[k][size_t(slot)] = 0;
                     did("ship sent over a route");
                     const auto legs = std::find(std::begin(s->route), std::end(s->route), 0xFF) - std::begin(s->route);
                     if (legs > 1) did("route of several legs");
                 })});
        return true;
    });
    p.first(std::move(steps));
}

void WholeGame::bank(int k) {
    ScriptedPlayer& p = player;
    // A loan on the first turn; repaid month by month from what the office
    // has beyond the taxes due, which the balance book shows.
    const PlayerRecord& c = company(k);
    if (loan_taken_[k] && c.loan_debt == 0) return;
    p.then(open_screen(214, 173, SCREEN_BANK, "the bank"));
    p.then(office_pays());
    if (!loan_taken_[k]) {
        loan_taken_[k] = true;
        p.then(p.choose(ITEM_LOAN));
        // A tenth of what is offered: enough for the yard, not a burden.
        for (int i = 0; i < 14; ++i) p.then(p.choose(ITEM_LOAN_STEP, true, 16));
        p.then(p.choose(ITEM_TAKE_LOAN));
        p.then(p.call([this] { did("loan taken at the bank"); }));
    } else {
        const int32_t keep = c.taxes_due + TAX_RESERVE;
        p.then(p.choose(ITEM_REPAY));
        p.then([this, keep, k, &p] {
            // The offer: as much as the office holds, or the whole debt.
            const int32_t offered = shown_money(rig_.g.ui.text_arg_j);
            const int32_t cash = company(k).offices[0].office_cash;
            if (!p.shows(ITEM_REPAY_CONFIRM) || offered <= 0 || cash - offered >= keep) {
                p.first({p.choose(ITEM_REPAY_CONFIRM), p.call([this] { did("loan repaid at the bank"); })});
                return true;
            }
            const int32_t can = cash - keep;
            if (can <= 0) {
                p.first({p.choose(ITEM_REPAY_BACK)});
                return true;
            }
            // Steps of a sixteenth of the offer, down to what can be paid.
            const int steps = 16 - int(int64_t(can) * 16 / offered);
            std::vector<Step> v;
            for (int i = 0; i < steps; ++i) v.push_back(p.choose(ITEM_REPAY_STEP, true, 16));
            v.push_back(p.choose(ITEM_REPAY_CONFIRM));
            v.push_back(p.call([this] { did("part of the loan repaid at the bank"); }));
            p.first(std::move(v));
            return true;
        });
    }
    p.then(leave_to_map());
}

// At home, on the first turn, with the loan's money: the first company buys
// a used ship at its yard, the second orders a new one.
void WholeGame::yard_plan(int k) {
    if (yard_done_[k]) return;
    yard_done_[k] = true;
    ScriptedPlayer& p = player;
    p.then(open_port(HOME[k], true));
    p.then(p.choose(ICON_SHIPYARD, false, 60));
    p.then(expect_screen(SCREEN_SHIPYARD, "the shipyard"));
    if (k == 0) {
        p.then(choose_until(LOBBY_USED, SCREEN_USED_SHIPS));
        p.then(office_pays());
        // The price the sheet shows.
        p.then(p.call([this] { ledger.shown(-int32_t(yard_here(rig_.g).used_ships[rig_.g.ships.catalogue_index].ship_value) * 10); }));
        p.then(p.call([this] {
            for (int i = 0; i < FLEET_SIZE; ++i)
                if (!ship_in_use(company(0).ships[i])) {
                    used_slot_ = i;
                    break;
                }
        }));
        p.then(p.choose(USED_BUY, false, 60));
        p.then(expect_screen(SCREEN_SHIPYARD, "the yard's lobby"));
        p.then(p.call([this] { did("used ship bought at the yard"); }));
    } else {
        p.then(choose_until(LOBBY_ORDER, SCREEN_NEW_BUILD));
        p.then(p.choose(ORDER_NAME, false, 60));
        p.then(p.type("tern", 60));
        p.then(p.key("enter", 120));
        p.then(office_pays());
        p.then(p.call([this] { ledger.shown(-shown_money(rig_.g.ui.text_arg_i)); }));  // the deposit asked
        p.then(p.choose(ORDER_PLACE, false, 200));
        p.then(p.until([this] { return !player.shows(ORDER_PLACE); }, 200, "the order placed"));
        p.then(p.call([this] { did("new ship ordered at the yard"); }));
    }
    p.then(leave_to_map());
}

// A ship sold to the yard of its port, for the offer the yard makes.
void WholeGame::sell_ship(int k, uint16_t offset) {
    ScriptedPlayer& p = player;
    p.then(open_port(HOME[k], true));
    p.then(p.choose(ICON_SHIPYARD, false, 60));
    p.then(expect_screen(SCREEN_SHIPYARD, "the shipyard"));
    p.then(p.choose(LOBBY_SELL));
    p.then(pick_ship(offset));
    p.then(p.pause(30));
    p.then([this, offset, &p] {
        if (!p.shows(SALE_ACCEPT)) return true;
        ledger.shown(shown_money(rig_.g.ui.text_arg_j));  // the yard's offer
        p.first({p.choose(SALE_ACCEPT, false, 60), p.call([this, offset] {
                     if (!ship_in_use(*find_ship_record(rig_.g.state.image, offset))) did("ship sold at the yard");
                 })});
        return true;
    });
    p.then(leave_to_map());
}

// The hull repaired at the yard of the ship's port.
void WholeGame::repair(uint16_t offset) {
    ScriptedPlayer& p = player;
    p.then(p.choose(ICON_SHIPYARD, false, 60));
    p.then(expect_screen(SCREEN_SHIPYARD, "the shipyard"));
    p.then(choose_until(LOBBY_REPAIR, SCREEN_REPAIR_YARD));
    p.then(p.choose(REPAIR_HULL, false, 60));
    p.then(pick_ship(offset));
    p.then(richest_pays());
    p.then(p.choose(HULL_COMMISSION, false, 60));
    p.then(p.call([this, offset] {
        const ShipRecord* s = find_ship_record(rig_.g.state.image, offset);
        did(s && s->ship_state == SHIP_IN_REPAIR ? "hull repaired at the repair yard" : "repair refused");
    }));
    p.then(leave_to_map());
}

// From the map's options button: the game saved under a name, and, in the
// run that loads, loaded again at once from its slot.
void WholeGame::save_and_load() {
    saved = true;
    ScriptedPlayer& p = player;
    const std::filesystem::path file = data_dir_ / "GAME" / "whole.pac";
    p.then(p.call([this] { resume_ = player.frame() + 1500; }));
    p.then(open_screen(295, 173, SCREEN_OPTIONS, "the options"));
    // The name typed into its field and saved; again if no file came of it.
    p.then([this, file, &p, tries = std::make_shared<int>(0)] {
        if (std::filesystem::exists(file)) return true;
        if (++*tries > 3) {
            p.fail("the game was not saved");
            return false;
        }
        p.first({p.click(150, 172, false, 40), p.type("whole", 40), p.key("enter", 40), p.click(225, 172, false, 100)});
        return false;
    });
    p.then(p.call([this] { did("game saved"); }));
    p.then(p.click(140, 53, false, 40));  // its line in the list
    // Here the game may go two ways: loaded again, or on as it is.
    p.then([this, &p] {
        const bool load = load_again_ && !(at_save && at_save());
        if (load)
            p.first({click_until(82, 172, SCREEN_MAP, "the loaded game's map"), p.call([this] { did("game loaded"); })});
        else
            p.first({click_until(265, 189, SCREEN_MAP, "the map after the options")});
        return true;
    });
    // Both runs go on at the same frame, whatever the load took.
    p.then(p.until([this] { return player.frame() >= resume_; }, 4000, "the frame to go on"));
}

void WholeGame::end_turn() {
    ScriptedPlayer& p = player;
    p.then(p.call([this] {
        ledger.close_turn(image(), "turn " + std::to_string(turns));
        ledger.end_turn(image());
        waiting_ = true;
        calendar_seen_ = false;
    }));
    p.then(p.click(273, 19, false, 40));
    p.then([this] { return turns_step(); });
}
