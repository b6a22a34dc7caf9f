// Variables of the speaker's messages and talking heads, the bottom menu, the
// animation slots and the film messages (g.ui.scene), with their record types.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

// ---- bottom menu ----------------------------------------------------------

// Text numbers ended by a 0 word; each item is also the id of its menu line.
constexpr size_t MENU_LIST_WORDS = 13;
using MenuList = std::array<uint16_t, MENU_LIST_WORDS>;

// The built-in lists. They live in the game's variables, not in constants:
// the paying-account item and a few other items are rewritten in place.
struct MenuLists {
    MenuList office_main_menu, office_buy_menu, office_sell_menu, office_closed_menu;
    MenuList passenger_contract_menu, goods_contract_menu;
    MenuList bank_main_menu, loan_menu, repay_menu;
    MenuList tavern_main_menu, crew_level_menu, office_purchase_menu, transfer_menu;
    MenuList lobby_menu, sale_menu, order_menu, instalment_menu;
    MenuList repair_menu, fouling_offer_menu, hull_offer_menu, rigging_offer_menu,
        overhaul_offer_menu;
    MenuList new_build_menu, used_ships_menu;
    MenuList warehouse_main_menu, unloading_menu, loading_menu, cash_to_ship_menu,
        money_to_office_menu;
};
extern const MenuLists BUILTIN_MENU_LISTS;

// ---- animation slots ------------------------------------------------------

// One sequence of a slot: where its frames go, its FrameList (frame numbers of
// the screen's AnimationBank, an end byte with bit 7 set, then a pause byte
// counted in 16 ticks) and the ticks each frame stays.
struct AnimationSequence {
    uint16_t screen_pos = 0;  // y * 320 + x of the frames' top-left pixel
    std::span<const uint8_t> frame_list{};
    uint16_t frame_delay = 0;
};

// The words of a slot that the timer tick and the films touch, by index.
enum : size_t {
    SLOT_CURRENT_SEQUENCE,  // sequence being played + 1; 0 = choose one on the next pass
    SLOT_DELAY,             // ticks until the frame moves on (counted down by the timer tick)
    SLOT_FRAME_POS,
    SLOT_SEQUENCE_COUNT,
    SLOT_MODE,  // 0 random, 1 random but still while a message is current, 2+ in order
    SLOT_WORDS
};
constexpr size_t SLOT_SEQUENCE_LIMIT = 8;

struct AnimationSlot {
    // animation_list points at words.data(); the timer tick counts words[SLOT_DELAY].
    std::array<uint16_t, SLOT_WORDS> words{};
    std::array<AnimationSequence, SLOT_SEQUENCE_LIMIT> sequences{};
};

constexpr uint16_t screen_pos(uint16_t x, uint16_t y) {
    return uint16_t(y * 320 + x);
}

// A slot as the built-in tables write it: the start delay, the mode and its sequences.
constexpr AnimationSlot make_animation_slot(uint16_t delay, uint16_t mode,
                                            std::initializer_list<AnimationSequence> sequences) {
    AnimationSlot slot;
    slot.words[SLOT_DELAY] = delay;
    slot.words[SLOT_MODE] = mode;
    size_t n = 0;
    for (const AnimationSequence& s : sequences) {
        if (n == SLOT_SEQUENCE_LIMIT) break;
        slot.sequences[n++] = s;
    }
    slot.words[SLOT_SEQUENCE_COUNT] = uint16_t(n);
    return slot;
}

// A slot of the toolkit's table, named by its id as the screens and films name it.
struct NamedAnimationSlot {
    uint16_t id;
    AnimationSlot slot;
};
constexpr size_t BUILTIN_SLOT_COUNT = 40;
extern const std::array<NamedAnimationSlot, BUILTIN_SLOT_COUNT> BUILTIN_ANIMATION_SLOTS;

// ---- film messages --------------------------------------------------------

struct FilmText {
    uint16_t colours = 0;  // outline << 8 | body
    uint16_t place = 0;    // row * 320 + centre x
    uint16_t number = 0;   // 0 = none
};

constexpr size_t FILM_SLOT_LIMIT = 4;

struct FilmDescriptor {
    uint16_t id;                // the number by which the game names the film
    uint16_t song;              // song file number, 0 = none
    uint16_t picture_digits;    // two ASCII digits, low byte first, for "FLM\FILM_00.PAC"
    uint16_t animation_digits;  // the same for the animation bank, 0 = none
    uint16_t duration;          // timer ticks at most
    FilmText text_1, text_2;
    std::array<uint16_t, FILM_SLOT_LIMIT + 1> slots;  // slot ids, 0 ends
};
constexpr size_t BUILTIN_FILM_COUNT = 19;
extern const std::array<FilmDescriptor, BUILTIN_FILM_COUNT> BUILTIN_FILMS;

// ---- the toolkit's variables ----------------------------------------------

// Where the next lip-sync letter is read: in a text, or in one of the idle mouth scripts.
struct LipSyncCodes {
    enum Source : uint8_t { NONE, TEXT, IDLE_SCRIPT } source = NONE;
    uint16_t text = 0;  // the text number, or the idle script's index
    uint16_t at = 0;    // byte position within it
};

// KO_KOPF.PAC as loaded, in an area of its own so that later loads through
// unpack_scratch leave the heads alone.
constexpr size_t HEAD_FRAME_BANK_SIZE = 65535;

constexpr size_t CHOICE_MENU_WORDS = 14;
constexpr size_t GOODS_MENU_WORDS = 24;
constexpr size_t ANIMATION_LIST_ENTRIES = 8;

struct UiSceneVars {
    // Speaker and talking head.
    uint16_t bubble_x = 160, bubble_y = 10;
    uint16_t current_speaker = 0;  // row of speaker_table, 0 = no head
    LipSyncCodes lip_sync_codes{};
    uint16_t lip_sync_frame = 0;
    std::array<uint8_t, HEAD_FRAME_BANK_SIZE> head_frame_bank{};
    uint16_t head_frame_bank_length = 0;

    // Bottom menu. menu_list points into menu_lists, choice_menu, goods_menu
    // or another list that outlives the menu.
    MenuLists menu_lists = BUILTIN_MENU_LISTS;
    std::array<uint16_t, CHOICE_MENU_WORDS> choice_menu{};
    std::array<uint16_t, GOODS_MENU_WORDS> goods_menu{};
    uint16_t* menu_list = nullptr;
    uint16_t menu_capacity = 0;  // words available at menu_list
    uint16_t menu_length = 0;
    uint16_t menu_scroll = 0;

    // Animation slots: the toolkit's records, and the record behind each entry of animation_list.
    std::array<NamedAnimationSlot, BUILTIN_SLOT_COUNT> animation_slots = BUILTIN_ANIMATION_SLOTS;
    std::array<AnimationSlot*, ANIMATION_LIST_ENTRIES + 1> listed_slots{};

    // Film messages (a caller may set a film's text numbers before showing it).
    std::array<FilmDescriptor, BUILTIN_FILM_COUNT> films = BUILTIN_FILMS;
    std::array<std::array<uint16_t, 3>, FILM_SLOT_LIMIT>
        film_slot_save{};  // frame_pos, delay, mode
};
