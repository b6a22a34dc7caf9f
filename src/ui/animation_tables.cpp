// The toolkit's built-in animation slots and the film messages.
//
// A frame list holds frame numbers of the animation bank in play, the end mark
// 80h and a pause byte: after its last frame the slot rests frame delay + 16 x
// pause ticks. The frame numbers, places and sizes belong with the film banks
// of the sample data ("FLM\FILM_nn.PAC"), which are drawn to fit them.
#include "ui/films.h"
#include "ui/ui2_vars.h"

namespace {

constexpr uint8_t END = 0x80;

constexpr AnimationSequence seq(uint16_t x, uint16_t y, std::span<const uint8_t> frames,
                                uint16_t frame_delay) {
    return {screen_pos(x, y), frames, frame_delay};
}

constexpr uint16_t digits(const char (&d)[3]) {
    return uint16_t(uint8_t(d[0]) | uint8_t(d[1]) << 8);
}

constexpr FilmText text(uint16_t number, uint16_t x, uint16_t y, uint16_t colours) {
    return {colours, screen_pos(x, y), number};
}
constexpr FilmText NO_TEXT{};

// Bank screen: the banker's pen.
constexpr uint8_t BANK_PEN_A[] = {1, 1, 0, 0, 0, 0, 0, 1, END, 3};
constexpr uint8_t BANK_PEN_B[] = {1, 2, 2, 1, END, 5};

// Tavern: candle, lamp, fire, a drinker, the card players, pipe smoke, the
// dog's tail and a ship past the window.
constexpr uint8_t TAVERN_CANDLE[] = {0, 1, 0, 1, END, 1};
constexpr uint8_t TAVERN_LAMP[] = {2, 3, 2, END, 2};
constexpr uint8_t TAVERN_FIRE[] = {4, 5, 6, 5, END, 0};
constexpr uint8_t TAVERN_DRINKER[] = {7, 8, 8, 7, END, 6};
constexpr uint8_t TAVERN_CARDS[] = {9, 10, 9, END, 8};
constexpr uint8_t TAVERN_SMOKE[] = {11, 12, 11, END, 4};
constexpr uint8_t TAVERN_DOG[] = {13, 14, 13, 14, END, 5};
constexpr uint8_t TAVERN_SHIP[] = {15, 16, 15, END, 10};

// FILM_20, the raided office: a candle and a curtain at the broken window.
constexpr uint8_t RAID_CANDLE_A[] = {0, 1, 2, 1, END, 0};
constexpr uint8_t RAID_CANDLE_B[] = {0, 2, 0, 1, END, 1};
constexpr uint8_t RAID_CURTAIN[] = {3, 4, 5, 4, END, 2};

// FILM_06, the crew on the quay: three sailors and the captain's pipe.
constexpr uint8_t CREW_FIST[] = {0, 1, 0, 1, END, 1};
constexpr uint8_t CREW_HEAD_SHAKE[] = {2, 3, 2, 3, END, 2};
constexpr uint8_t CREW_HEAD_STILL[] = {2, END, 1};
constexpr uint8_t CREW_ARM[] = {4, 5, END, 3};
constexpr uint8_t CREW_PIPE[] = {6, 7, 8, END, 1};

// FILM_13, the crew goes ashore: two sailors walking off, a gull, the water.
constexpr uint8_t ASHORE_WALKER_A[] = {0, 1, 2, 1, END, 0};
constexpr uint8_t ASHORE_WALKER_B[] = {3, 4, 5, 4, END, 0};
constexpr uint8_t ASHORE_GULL_FLAP[] = {6, 7, END, 0};
constexpr uint8_t ASHORE_GULL_GLIDE[] = {6, END, 2};
constexpr uint8_t ASHORE_RIPPLE[] = {8, 9, 10, END, 0};

// FILM_15, a ship goes down: the ship in stages, bubbles, waves, a lifeboat.
constexpr uint8_t SINK_FIRST[] = {0, 1, 2, END, 0};
constexpr uint8_t SINK_SECOND[] = {3, 4, 5, END, 0};
constexpr uint8_t SINK_GONE[] = {5, END, 15};
constexpr uint8_t SINK_BUBBLES[] = {6, 7, 8, END, 1};
constexpr uint8_t SINK_WAVES[] = {9, 10, 11, 10, END, 0};
constexpr uint8_t SINK_LIFEBOAT[] = {12, 13, END, 0};

// FILM_04, a storm: lightning, the ship rocking, breakers.
constexpr uint8_t STORM_FLASH[] = {0, 1, 0, END, 4};
constexpr uint8_t STORM_DARK[] = {0, END, 2};
constexpr uint8_t STORM_SHIP[] = {2, 3, 4, 3, END, 0};
constexpr uint8_t STORM_BREAKERS[] = {5, 6, 7, 6, END, 0};

// FILM_23, bankruptcy: the owner at his desk.
constexpr uint8_t BROKE_SIGH[] = {0, 1, 0, END, 2};
constexpr uint8_t BROKE_HEAD[] = {2, 3, 2, END, 3};

// FILM_08, an attack: the pirate flag (FILM_07), then the guns and the
// boarding (FILM_09).
constexpr uint8_t PIRATE_FLAG[] = {0, 1, 2, 1, END, 0};
constexpr uint8_t PIRATE_GUN_FIRE[] = {3, 4, 5, END, 2};
constexpr uint8_t PIRATE_GUN_STILL[] = {3, END, 1};
constexpr uint8_t PIRATE_BOARDING[] = {6, 7, 8, 9, END, 0};
constexpr uint8_t PIRATE_FIGHT[] = {9, 10, 9, 11, END, 0};

// FILM_02, a loan refused: the banker's stamp travels to the application.
constexpr uint8_t STAMP_INKPAD[] = {0, 1, 2, END, 0};
constexpr uint8_t STAMP_LIFT[] = {3, 4, END, 0};
constexpr uint8_t STAMP_CARRY[] = {5, 6, END, 0};
constexpr uint8_t STAMP_DOWN[] = {7, 8, END, 0};
constexpr uint8_t STAMP_REFUSED[] = {9, 10, END, 0};

// FILM_22, the shipping agent's office: the clock, the crane outside and the agent.
constexpr uint8_t AGENT_CLOCK[] = {0, 1, 2, 1, END, 0};
constexpr uint8_t AGENT_CRANE[] = {3, 4, 5, END, 3};
constexpr uint8_t AGENT_TALK[] = {6, 7, 6, 8, END, 2};
constexpr uint8_t AGENT_STILL[] = {6, END, 4};

// KOANI.PAC, the offices: a candle, a ship passing the window, the cat's
// tail, the ceiling fan, a lamp and the parrot. A port names one of them.
constexpr uint8_t OFFICE_CANDLE[] = {0, 1, 2, 1, END, 0};
constexpr uint8_t OFFICE_WINDOW_SHIP[] = {3, 4, 5, END, 4};
constexpr uint8_t OFFICE_CAT_TAIL[] = {6, 7, 6, END, 2};
constexpr uint8_t OFFICE_FAN[] = {8, 9, 10, END, 0};
constexpr uint8_t OFFICE_LAMP[] = {11, 12, 11, END, 1};
constexpr uint8_t OFFICE_PARROT[] = {13, 14, 13, 15, END, 3};

}  // namespace

const std::array<NamedAnimationSlot, BUILTIN_SLOT_COUNT> BUILTIN_ANIMATION_SLOTS = {{
    {0x99A, make_animation_slot(0, 0, {seq(150, 54, BANK_PEN_A, 3), seq(150, 54, BANK_PEN_B, 3)})},

    {0x60A, make_animation_slot(0, 0, {seq(20, 40, TAVERN_CANDLE, 4)})},
    {0x622, make_animation_slot(30, 0, {seq(60, 20, TAVERN_LAMP, 5)})},
    {0x63E, make_animation_slot(0, 0, {seq(260, 112, TAVERN_FIRE, 3)})},
    {0x666, make_animation_slot(80, 0, {seq(40, 100, TAVERN_DRINKER, 8)})},
    {0x69E, make_animation_slot(200, 0, {seq(200, 100, TAVERN_CARDS, 10)})},
    {0x6BA, make_animation_slot(140, 0, {seq(232, 60, TAVERN_SMOKE, 6)})},
    {0x6D4, make_animation_slot(20, 0, {seq(80, 148, TAVERN_DOG, 4)})},
    {0x6F0, make_animation_slot(50, 0, {seq(280, 28, TAVERN_SHIP, 12)})},

    {0x5D6,
     make_animation_slot(0, 0, {seq(60, 100, RAID_CANDLE_A, 3), seq(60, 100, RAID_CANDLE_B, 4)})},
    {0x5F2, make_animation_slot(0, 0, {seq(220, 40, RAID_CURTAIN, 5)})},

    {0x9C0, make_animation_slot(0, 0, {seq(180, 100, CREW_FIST, 4)})},
    {0x9DE, make_animation_slot(
                0, 0, {seq(212, 92, CREW_HEAD_SHAKE, 5), seq(212, 92, CREW_HEAD_STILL, 10)})},
    {0x9F6, make_animation_slot(0, 0, {seq(244, 100, CREW_ARM, 6)})},
    {0xA0E, make_animation_slot(0, 0, {seq(120, 96, CREW_PIPE, 4)})},

    {0xAE4, make_animation_slot(0, 0, {seq(40, 110, ASHORE_WALKER_A, 4)})},
    {0xAFC, make_animation_slot(0, 0, {seq(76, 114, ASHORE_WALKER_B, 5)})},
    {0xB1E, make_animation_slot(
                0, 0, {seq(200, 70, ASHORE_GULL_FLAP, 4), seq(200, 70, ASHORE_GULL_GLIDE, 8)})},
    {0xB42, make_animation_slot(0, 0, {seq(120, 160, ASHORE_RIPPLE, 6)})},

    {0xB5E, make_animation_slot(0, 2,
                                {seq(128, 80, SINK_FIRST, 20), seq(128, 80, SINK_SECOND, 20),
                                 seq(128, 80, SINK_GONE, 20)})},
    {0xB78, make_animation_slot(0, 0, {seq(148, 128, SINK_BUBBLES, 4)})},
    {0xB94, make_animation_slot(0, 0, {seq(32, 130, SINK_WAVES, 6)})},
    {0xBAA, make_animation_slot(0, 0, {seq(236, 124, SINK_LIFEBOAT, 8)})},

    {0x70C, make_animation_slot(0, 0, {seq(40, 20, STORM_FLASH, 2), seq(40, 20, STORM_DARK, 3)})},
    {0x72A, make_animation_slot(0, 0, {seq(140, 90, STORM_SHIP, 6)})},
    {0x742, make_animation_slot(0, 0, {seq(0, 148, STORM_BREAKERS, 5)})},

    {0xD52, make_animation_slot(0, 0, {seq(136, 80, BROKE_SIGH, 8), seq(136, 80, BROKE_HEAD, 6)})},

    {0xA3E, make_animation_slot(0, 0, {seq(84, 40, PIRATE_FLAG, 3)})},
    {0xA60, make_animation_slot(
                0, 0, {seq(40, 110, PIRATE_GUN_FIRE, 3), seq(40, 110, PIRATE_GUN_STILL, 6)})},
    {0xAAE,
     make_animation_slot(90, 2, {seq(160, 80, PIRATE_BOARDING, 4), seq(160, 80, PIRATE_FIGHT, 5)})},

    {0x1F8, make_animation_slot(0, 2,
                                {seq(102, 81, STAMP_INKPAD, 1), seq(121, 81, STAMP_LIFT, 1),
                                 seq(142, 83, STAMP_CARRY, 1), seq(159, 92, STAMP_DOWN, 1),
                                 seq(159, 92, STAMP_REFUSED, 3)})},

    {0x2A3, make_animation_slot(0, 0, {seq(252, 40, AGENT_CLOCK, 6)})},
    {0x2CD, make_animation_slot(0, 0, {seq(24, 60, AGENT_CRANE, 8)})},
    {0x303, make_animation_slot(0, 0, {seq(112, 64, AGENT_TALK, 4), seq(112, 64, AGENT_STILL, 4)})},

    {0x31F, make_animation_slot(0, 0, {seq(128, 78, OFFICE_CANDLE, 5)})},
    {0x3BC, make_animation_slot(40, 0, {seq(74, 16, OFFICE_WINDOW_SHIP, 30)})},
    {0x416, make_animation_slot(0, 0, {seq(20, 152, OFFICE_CAT_TAIL, 8)})},
    {0x48C, make_animation_slot(0, 0, {seq(148, 0, OFFICE_FAN, 4)})},
    {0x4A2, make_animation_slot(0, 0, {seq(126, 36, OFFICE_LAMP, 6)})},
    {0x4C0, make_animation_slot(20, 0, {seq(214, 40, OFFICE_PARROT, 10)})},
}};

// id, song, picture, animation bank, ticks, text 1, text 2, slots.
// clang-format off
const std::array<FilmDescriptor, BUILTIN_FILM_COUNT> BUILTIN_FILMS = {{
    {0x000, 4, digits("19"), digits("20"), 260, text(0x2C6, 160, 40, 0x0013), NO_TEXT, {0x5D6, 0x5F2}},
    {0x01A, 3, digits("18"), 0, 260, text(0x2C4, 160, 40, 0x0013), NO_TEXT, {}},
    {0x032, 3, digits("18"), 0, 260, text(0x2C5, 160, 40, 0x0013), NO_TEXT, {}},
    {0x04A, 4, digits("05"), digits("06"), 180, text(0x2B6, 100, 40, 0x0007), text(0x2B7, 100, 40, 0x0007), {0x9C0, 0x9DE, 0x9F6, 0xA0E}},
    {0x068, 4, digits("05"), digits("06"), 180, text(0x2B3, 100, 40, 0x0007), text(0x2B4, 100, 40, 0x0007), {0x9C0, 0x9DE, 0x9F6, 0xA0E}},
    {0x086, 2, digits("12"), digits("13"), 180, text(0x2B8, 190, 40, 0x0007), text(0x2B9, 160, 40, 0x0007), {0xAE4, 0xAFC, 0xB1E, 0xB42}},
    {0x0A4, 2, digits("12"), digits("13"), 240, text(0x2BC, 190, 40, 0x0007), text(0x2BD, 160, 40, 0x0007), {0xAE4, 0xAFC, 0xB1E, 0xB42}},
    {0x0C2, 4, digits("05"), digits("06"), 180, text(0x2BA, 100, 40, 0x0007), text(0x2BB, 100, 40, 0x0007), {0x9C0, 0x9DE, 0x9F6, 0xA0E}},
    {0x0E0, 3, digits("14"), digits("15"), 245, text(0x2BF, 160, 180, 0x0007), NO_TEXT, {0xB5E, 0xB78, 0xB94, 0xBAA}},
    {0x0FE, 5, digits("03"), digits("04"), 245, text(0x2BE, 160, 180, 0x0007), NO_TEXT, {0x70C, 0x72A, 0x742}},
    {0x11A, 5, digits("03"), digits("04"), 250, text(0x2C0, 160, 180, 0x0007), NO_TEXT, {0x70C, 0x72A, 0x742}},
    {0x14E, 4, digits("10"), 0, 200, text(0x2C2, 230, 85, 0x0007), NO_TEXT, {}},
    {0x166, 4, digits("10"), 0, 200, text(0x2C3, 230, 85, 0x0007), NO_TEXT, {}},
    {0x17E, 0, digits("17"), 0, 200, NO_TEXT, NO_TEXT, {}},
    {0x196, 0, digits("16"), digits("23"), 240, text(0x2C7, 150, 32, 0x8149), text(0x2C8, 150, 32, 0x8149), {0xD52}},
    {0x1AE, 3, digits("07"), digits("08"), 60, text(0x2B5, 200, 25, 0x0009), NO_TEXT, {0xA3E}},
    {0x1C6, 3, digits("09"), digits("08"), 130, NO_TEXT, NO_TEXT, {0xA60, 0xAAE}},
    {loan_refusal_film, 7, digits("01"), digits("02"), 100, NO_TEXT, NO_TEXT, {0x1F8}},
    {delivery_film, 4, digits("21"), digits("22"), 280, text(0x2C1, 125, 21, 0x4A7C), NO_TEXT, {0x2A3, 0x2CD, 0x303}},
}};
// clang-format on
