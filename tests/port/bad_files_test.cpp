// The files of the office, the bank, the tavern and the warehouse: one that
// is missing, empty or malformed, or an animation bank without the frame a
// slot plays, ends the program naming it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>

#include "containers.h"
#include "office_art.h"
#include "port/contracts.h"
#include "port/fixture.h"
#include "port/office.h"
#include "port/port_screens.h"
#include "support/exit_code.h"
#include "support/temp_dir.h"
#include "ui/animation.h"

namespace {

namespace fs = std::filesystem;

// Each case works on its own copy of the sample data: it spoils one file there, runs the screen or
// scene that needs it, and expects exit code 1 with the file's name on standard error. The first
// test removes, empties or cuts short a file after the rig is built, and the failure comes from
// entering the room or opening the scene. The second puts in a well-formed animation bank that is
// too short, so entry still succeeds and the program ends when the animations run.
enum class Damage { missing, empty, malformed };

void damage(const fs::path& file, Damage how) {
    if (how == Damage::missing) {
        fs::remove(file);
        return;
    }
    // Opening with trunc already leaves the file empty, so the empty case writes nothing more.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    // Shorter than a packed block's value table.
    if (how == Damage::malformed) out << "abc";
}

TEST(OfficeFiles, ADamagedFileEndsTheProgramNamingIt) {
    using Use = std::function<void(OfficeRig&)>;
    const Use closed = [](OfficeRig& r) {
        r.port().port_flags |= PORT_OFFICE_CLOSED;
        enter_office_screen(r.g);
    };
    const Use open = [](OfficeRig& r) { enter_office_screen(r.g); };
    // The scene opens only with a ship that has berths and a contract on offer; otherwise the call
    // returns -1 and the program would not end.
    const Use scene = [](OfficeRig& r) {
        r.add_ship(0, 1000, 10);
        r.offer_contract(0, PASSENGER_KIND, 10, 10);
        run_contract_offer(r.g, HOTSPOT_FIRST_MARKER);
    };
    struct Case {
        const char* file;
        // Has to be lower case, as the message is lowered before the search and this text is not.
        const char* named;  // in the message, whatever the case
        Use use;
    };
    const Use bank = [](OfficeRig& r) { enter_bank_screen(r.g); };
    const Use tavern = [](OfficeRig& r) { enter_tavern_screen(r.g); };
    // The head office is copied to slot 1 before its own port changes, so the branch keeps the old
    // port while the head office moves to port 3. The offset then makes that branch the current
    // office.
    const Use branch_warehouse = [](OfficeRig& r) {
        r.player().offices[1] = r.office();
        r.office().office_port = 3;
        r.g.state.current_office = office_record_offset(0, 1);
        enter_warehouse_screen(r.g);
    };
    const Use rich_warehouse = [](OfficeRig& r) {
        r.player().wealth_class = 3;
        enter_warehouse_screen(r.g);
    };
    const std::vector<Case> cases = {{"KONTZ.PAC", "kontz.pac", closed},
                                     {"KOANI.PAC", "koani.pac", open},
                                     {"FLM/FILM_21.PAC", "film_21.pac", scene},
                                     {"FLM/FILM_22.PAC", "film_22.pac", scene},
                                     {"BAN.PAC", "ban.pac", bank},
                                     {"BANIM.PAC", "banim.pac", bank},
                                     {"WIR.PAC", "wir.pac", tavern},
                                     {"WIANI.PAC", "wiani.pac", tavern},
                                     {"LAGA0.PAC", "laga0.pac", branch_warehouse},
                                     {"LAGA3.PAC", "laga3.pac", rich_warehouse},
                                     {"LAG_ANI.PAC", "lag_ani.pac", branch_warehouse}};
    for (const Case& c : cases) {
        for (Damage how : {Damage::missing, Damage::empty, Damage::malformed}) {
            SCOPED_TRACE(testing::Message() << c.file << " " << int(how));
            TempDir temp;
            fs::copy(sample_data_dir(), temp.path / "GR_VESK", fs::copy_options::recursive);
            // Built while the copy is still intact, so the end of the program falls inside
            // exit_code_of and not in the rig's constructor.
            OfficeRig r((temp.path / "GR_VESK").string());
            damage(temp.path / "GR_VESK" / c.file, how);
            testing::internal::CaptureStderr();
            const int code = exit_code_of([&] { c.use(r); });
            const std::string said = testing::internal::GetCapturedStderr();
            EXPECT_EQ(code, 1);
            std::string lower = said;
            // The lambda takes unsigned char because tolower is undefined for negative values
            // other than EOF.
            std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char ch) { return std::tolower(ch); });
            EXPECT_NE(lower.find(c.named), std::string::npos) << said;
            EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        }
    }
}

TEST(OfficeFiles, ABankWithoutTheFrameASlotPlaysEndsTheProgram) {
    using Use = std::function<void(OfficeRig&)>;
    struct Case {
        const char* file;
        Use use;
    };
    const std::vector<Case> cases = {
        {"KOANI.PAC",
         [](OfficeRig& r) {
             r.port().office_animation = 0x4C0;  // frames 13 to 15
             enter_office_screen(r.g);
         }},
        {"BANIM.PAC", [](OfficeRig& r) { enter_bank_screen(r.g); }},
        {"WIANI.PAC", [](OfficeRig& r) { enter_tavern_screen(r.g); }},
        {"LAG_ANI.PAC", [](OfficeRig& r) { enter_warehouse_screen(r.g); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        TempDir temp;
        fs::copy(sample_data_dir(), temp.path / "GR_VESK", fs::copy_options::recursive);
        // A bank of one frame: every slot of these rooms plays a later one.
        const std::vector<sampledata::Canvas> one = {sampledata::office_animation_frame(0)};
        const sampledata::Bytes bank = sampledata::packed_file(sampledata::animation_bank(one));
        // The unnamed stream closes at the end of the statement, so the bank is on disk before the
        // rig is built and the room is entered.
        std::ofstream(temp.path / "GR_VESK" / c.file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bank.data()), std::streamsize(bank.size()));
        OfficeRig r((temp.path / "GR_VESK").string());
        // Entry runs outside exit_code_of: a bank of one frame must still load, and the missing
        // frame ends the program when it is to be played.
        c.use(r);
        testing::internal::CaptureStderr();
        EXPECT_EQ(exit_code_of([&] { run_ambient_animations(r.g); }), 1);
        EXPECT_NE(testing::internal::GetCapturedStderr().find(c.file), std::string::npos);
    }
}

}  // namespace
