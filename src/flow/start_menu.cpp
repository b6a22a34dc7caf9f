// The start menu: a keyboard dialogue on plain pages of "START.PAC" that
// either hands over to the options screen to load a game or sets up a new one.
// It runs none of the frame services: each page is drawn, shown, and then
// the dialogue sleeps until a key comes.
#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "core/display.h"
#include "core/packed.h"
#include "flow/game_flow.h"
#include "flow/saved_games.h"
#include "flow/start.h"
#include "game.h"
#include "map/map_screens.h"
#include "music/music.h"
#include "state/image.h"
#include "state/rule_tables.h"
#include "ui/command_keys.h"
#include "ui/context.h"
#include "ui/format.h"
#include "ui/messages.h"
#include "ui/text.h"

namespace {

constexpr uint16_t PAGE_COLOURS = 0xC416;
constexpr int16_t START_MENU_SONG = 11;
constexpr uint16_t TEXT_MALE_FORM = 0x376;  // + gender: 0x376 a woman, 0x377 a man

constexpr uint16_t NAME_LIMIT = 9;
constexpr uint16_t COMPANY_LIMIT = 14;
constexpr uint8_t NAME_FIELD_DASHES = 10;
constexpr uint8_t COMPANY_FIELD_DASHES = 16;

struct PageText {
    uint16_t text;
    uint16_t x, y;
    bool centred;  // on x, else starting at x
};

constexpr PageText FIRST_PAGE[] = {{0x35E, 150, 90, true}};
constexpr PageText PLAYERS_PAGE[] = {{0x35D, 150, 90, true}};
constexpr PageText NAME_PAGE[] = {{0x35F, 150, 90, true}, {0x19D, 150, 100, true}};
constexpr PageText GENDER_PAGE[] = {{0x36E, 150, 90, true}};
constexpr PageText COMPANY_PAGE[] = {{0x360, 150, 90, true}, {0x19D, 150, 100, true}};
constexpr PageText HOME_PORT_PAGE[] = {{0x361, 70, 80, false},  {0x362, 70, 90, false},
                                       {0x363, 70, 100, false}, {0x364, 70, 110, false},
                                       {0x365, 70, 120, false}, {0x366, 70, 130, false}};
constexpr PageText CONFIRMATION_PAGE[] = {{0x372, 90, 70, false},  {0x373, 90, 80, false},
                                          {0x374, 90, 90, false},  {0x375, 90, 100, false},
                                          {0x371, 145, 120, true}};
constexpr PageText GAME_LENGTH_PAGE[] = {{0x378, 76, 80, false},  {0x379, 140, 90, true},
                                         {0x37A, 140, 100, true}, {0x37B, 140, 110, true},
                                         {0x37C, 140, 120, true}, {0x37D, 140, 130, true},
                                         {0x37E, 140, 140, true}};
constexpr PageText CLOSING_PAGE[] = {{0x367, 35, 75, false},  {0x368, 35, 85, false},
                                     {0x369, 35, 95, false},  {0x36A, 35, 105, false},
                                     {0x36B, 35, 115, false}, {0x36C, 35, 125, false},
                                     {0x36D, 35, 135, false}};

// Home ports by the keys '1' to '5'.
constexpr std::array<uint16_t, 5> HOME_PORTS = {1, 2, 5, 14, 15};

struct GameLength {
    uint16_t years;  // end_year - START_YEAR
    int32_t cash;
};
// By the keys 'a' to 'f'.
constexpr std::array<GameLength, 6> GAME_LENGTHS = {{{5, START_CASH},
                                                     {10, START_CASH},
                                                     {15, START_CASH},
                                                     {20, START_CASH},
                                                     {26, START_CASH},
                                                     {5, START_CASH_LARGE}}};

void draw_page(Game& g, std::span<const PageText> texts) {
    copy_buffer_to_page(g);
    for (const PageText& t : texts) {
        const uint16_t at = t.centred ? centre_text(g, t.text, t.x, t.y) : uint16_t(t.y * 320 + t.x);
        draw_text_to_page(g, t.text, at, PAGE_COLOURS);
    }
    flip_page(g);
}

// Reads keys (the BIOS read waits) until one whose character is among
// `wanted`; returns its index there. Upper case is not lower case.
size_t read_key_among(Game& g, std::string_view wanted) {
    for (;;) {
        const char c = char(g.machine.bios_read_key() & 0xFF);
        const size_t at = wanted.find(c);
        if (c != 0 && at != std::string_view::npos) return at;
    }
}

size_t ask(Game& g, std::span<const PageText> page, std::string_view wanted) {
    draw_page(g, page);
    return read_key_among(g, wanted);
}

// A name typed on its page into text_arg_j, then copied into `field` up to
// its first free place, at most field.size() - 1 bytes, zero-filled behind.
void read_name(Game& g, std::span<const PageText> page, uint8_t dashes, uint16_t limit,
               std::span<uint8_t> field) {
    TextArg& entry = g.ui.text_arg_j;
    entry.fill(0);
    std::fill_n(entry.begin(), dashes, uint8_t('-'));
    uint16_t length = 0;
    draw_page(g, page);
    for (;;) {
        // The field only polls: sleep until a key is there.
        while (!g.machine.bios_key_available()) wait_vertical_retrace(g);
        const int16_t result = read_text_entry_key(g, entry, length, limit);
        if (result == TEXT_ENTRY_DONE) break;
        if (result != TEXT_ENTRY_NONE) draw_page(g, page);
    }
    std::fill(field.begin(), field.end(), uint8_t(0));
    for (size_t i = 0; i + 1 < field.size() && entry[i] != '-' && entry[i] != 0; ++i) field[i] = entry[i];
}

// Name, gender, company and home port of player k (0-based) until confirmed.
void set_up_player(Game& g, int k) {
    PlayerRecord& player = g.state.image.player_table[k];
    for (;;) {
        format_number16(uint16_t(k + 1), g.ui.text_arg_i);
        read_name(g, NAME_PAGE, NAME_FIELD_DASHES, NAME_LIMIT, player.player_name);
        player.gender = ask(g, GENDER_PAGE, "mf") == 0 ? 1 : 0;
        read_name(g, COMPANY_PAGE, COMPANY_FIELD_DASHES, COMPANY_LIMIT, player.company_name);
        const uint16_t port = HOME_PORTS[ask(g, HOME_PORT_PAGE, "12345")];
        player.event_map_section = 2;
        player.offices[0].office_port = port;

        // What the confirmation's texts show.
        g.state.current_port_index = uint16_t(port - 1);
        g.state.image.header.current_player_record = player_record_offset(k);
        current_item(g) = uint16_t(TEXT_MALE_FORM + player.gender);
        if (ask(g, CONFIRMATION_PAGE, "yn") == 0) return;
    }
}

void set_up_new_game(Game& g) {
    GameState& image = g.state.image;
    GameHeader& header = image.header;
    // Every new game starts from the built-in state and rule tables, so that
    // nothing of an earlier game in this run carries over.
    image = builtin_game_state();
    settle_game_from_image(g);
    play_song_file(g, START_MENU_SONG);
    g.core.current_screen = SCREEN_START;  // from here on names take no digits

    const int players = int(ask(g, PLAYERS_PAGE, "1234")) + 1;
    header.players_in_game = uint16_t(players);
    for (int k = players; k < PLAYER_COUNT; ++k) {
        image.player_table[k].player_name[0] = 0;
        image.player_table[k].player_name[1] = 0;
    }
    for (int k = 0; k < players; ++k) set_up_player(g, k);

    header.current_player_index = header.turn_order[0];
    header.current_player_record = player_record_offset(header.turn_order[0]);
    flush_keyboard(g);

    const GameLength& length = GAME_LENGTHS[ask(g, GAME_LENGTH_PAGE, "abcdef")];
    header.end_year = uint16_t(START_YEAR + length.years);
    for (PlayerRecord& player : image.player_table) player.offices[0].office_cash = length.cash;
    for (BidderEntry& bidder : g.flow.bidders) bidder.budget = length.cash;

    flush_keyboard(g);
    draw_page(g, CLOSING_PAGE);
    flush_keyboard(g);
    g.machine.bios_read_key();

    header.map_section = find_map_view_of_port(g, current_player(g).offices[0].office_port);
    run_opening_auctions(g);
    enter_map_screen(g);
}

// The options screen as the start menu's dialogue; true when it loaded a game.
bool load_saved_game(Game& g) {
    options_caller_flag(g) = 1;
    run_options_screen(g);
    const int16_t taken = int16_t(options_caller_flag(g));
    options_caller_flag(g) = 0;
    return taken >= 0;
}

}  // namespace

void run_start_menu(Game& g) {
    for (;;) {
        start_or_fade_music(g, MUSIC_FADE);
        load_screen_pictures(g, "START.PAC");
        flush_keyboard(g);
        draw_page(g, FIRST_PAGE);
        if ((g.machine.bios_read_key() & 0xFF) != 'y') break;
        if (load_saved_game(g)) {
            enter_map_screen(g);
            return;
        }
    }
    set_up_new_game(g);
}
