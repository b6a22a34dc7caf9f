// The historic timeline of the world: 26 years of unrest and wars that rise
// and end, offices that close and open again, and yards that shut, reopen
// and learn new ship types. Each entry writes its values into the game
// state when the calendar reaches its month.
#include <array>

#include "sim/history.h"
#include "state/records.h"

namespace {

struct Write {
    uint16_t address = 0;  // byte offset in the game-state image; 0 = none
    uint16_t value = 0;
};

struct Entry {
    uint16_t year;   // years after START_YEAR
    uint16_t month;  // 0 = January
    uint16_t news;   // headline of the news item, 0 = none
    Write writes[2];
};

constexpr uint16_t PORT_STATUS_OFFSET = 0x08;
constexpr uint16_t PORT_FLAGS_OFFSET = 0x0A;
constexpr uint16_t BUILDABLE_TYPES_OFFSET = 0x06;

constexpr uint16_t port_offset(int port) { return uint16_t(PORT_TABLE_OFFSET + (port - 1) * PORT_RECORD_SIZE); }
// A port's politics: 1 peace, 2 and 3 unrest, 4 and 5 war.
constexpr Write status(int port, uint16_t value) { return {uint16_t(port_offset(port) + PORT_STATUS_OFFSET), value}; }
// A port's whole flags word: its yard number and whether its office is closed.
constexpr Write flags(int port, uint16_t value) { return {uint16_t(port_offset(port) + PORT_FLAGS_OFFSET), value}; }
constexpr uint16_t office_open(uint16_t yard) { return yard; }
constexpr uint16_t office_closed(uint16_t yard) { return uint16_t(PORT_OFFICE_CLOSED | yard); }
// Two bytes of a shipyard's list of buildable types from `position` on.
constexpr Write yard_types(int yard, int position, uint8_t first, uint8_t second) {
    return {uint16_t(SHIPYARD_TABLE_OFFSET + (yard - 1) * SHIPYARD_RECORD_SIZE + BUILDABLE_TYPES_OFFSET + position),
            uint16_t(first | second << 8)};
}

// clang-format off
constexpr Entry entries[HISTORIC_EVENT_COUNT] = {
    // 1854
    {0, 2, 0, {status(10, 3)}},  // 0: jasperton in unrest
    {0, 3, 0x1, {}},  // 1: news: first, jasperton
    {0, 4, 0, {status(31, 2)}},  // 2: farrowmoor restless
    {0, 4, 0, {status(18, 3)}},  // 3: redcliff in unrest
    {0, 5, 0, {status(8, 4)}},  // 4: harrowby at war
    {0, 6, 0, {status(26, 1)}},  // 5: amberlee at peace
    {0, 7, 0, {status(20, 1)}},  // 6: tidewater at peace
    {0, 7, 0xB, {}},  // 7: news: telegraph, alderhaven
    {0, 8, 0, {status(10, 4)}},  // 8: jasperton at war
    {0, 9, 0, {status(28, 3)}},  // 9: coralline in unrest
    {0, 10, 0x15, {}},  // 10: news: fair, northcove
    {0, 11, 0, {status(18, 4)}},  // 11: redcliff at war
    {0, 11, 0, {status(23, 3)}},  // 12: westreach in unrest
    // 1855
    {1, 0, 0, {status(8, 3)}},  // 13: harrowby in unrest
    {1, 1, 0, {status(31, 1)}},  // 14: farrowmoor at peace
    {1, 2, 0x1F, {status(10, 5), flags(10, office_closed(0))}},  // 15: jasperton in open war; jasperton office closed
    {1, 3, 0, {status(30, 4)}},  // 16: emberport at war
    {1, 3, 0, {status(28, 2)}},  // 17: coralline restless
    {1, 4, 0, {status(24, 1)}},  // 18: yarrowby at peace
    {1, 4, 0x29, {}},  // 19: news: fever, redcliff
    {1, 5, 0, {yard_types(3, 4, 11, 0)}},  // 20: eastwick yard learns steamers
    {1, 6, 0x33, {status(8, 2), flags(8, office_open(0))}},  // 21: harrowby restless; harrowby office open
    {1, 6, 0, {status(18, 5)}},  // 22: redcliff in open war
    {1, 7, 0, {flags(18, office_closed(0))}},  // 23: redcliff office closed
    {1, 7, 0, {status(23, 2)}},  // 24: westreach restless
    {1, 8, 0, {status(3, 2)}},  // 25: corvale restless
    {1, 9, 0, {status(33, 3)}},  // 26: heronsgate in unrest
    {1, 9, 0x3D, {}},  // 27: news: harvest, valewick
    {1, 10, 0, {status(21, 1)}},  // 28: umberport at peace
    {1, 11, 0, {status(10, 4)}},  // 29: jasperton at war
    // 1856
    {2, 1, 0, {status(18, 4)}},  // 30: redcliff at war
    {2, 1, 0, {status(3, 3)}},  // 31: corvale in unrest
    {2, 2, 0, {status(8, 1)}},  // 32: harrowby at peace
    {2, 2, 0, {status(33, 2)}},  // 33: heronsgate restless
    {2, 2, 0x47, {}},  // 34: news: lighthouse, oakhollow
    {2, 3, 0, {status(23, 1)}},  // 35: westreach at peace
    {2, 5, 0, {status(10, 3)}},  // 36: jasperton in unrest
    {2, 5, 0, {status(18, 3)}},  // 37: redcliff in unrest
    {2, 6, 0, {status(3, 4)}},  // 38: corvale at war
    {2, 8, 0x51, {status(30, 5), flags(30, office_closed(0))}},  // 39: emberport in open war; emberport office closed
    {2, 8, 0, {status(33, 1)}},  // 40: heronsgate at peace
    {2, 9, 0, {status(28, 1)}},  // 41: coralline at peace
    {2, 9, 0, {status(19, 1)}},  // 42: saltmarsh at peace
    {2, 9, 0, {status(29, 3)}},  // 43: driftwood in unrest
    {2, 10, 0x5B, {}},  // 44: news: storm, blackrock
    {2, 11, 0, {status(18, 2)}},  // 45: redcliff restless
    {2, 11, 0x65, {status(3, 5), flags(3, office_closed(0))}},  // 46: corvale in open war; corvale office closed
    // 1857
    {3, 0, 0, {status(12, 2)}},  // 47: lowmarsh restless
    {3, 1, 0x6F, {status(10, 2), flags(10, office_open(0))}},  // 48: jasperton restless; jasperton office open
    {3, 3, 0x79, {}},  // 49: news: gold, kingsmouth
    {3, 4, 0, {status(30, 4)}},  // 50: emberport at war
    {3, 4, 0, {flags(18, office_open(0))}},  // 51: redcliff office open
    {3, 7, 0, {status(3, 4)}},  // 52: corvale at war
    {3, 8, 0, {status(10, 1)}},  // 53: jasperton at peace
    {3, 8, 0x83, {}},  // 54: news: harbour, eastwick
    {3, 10, 0, {status(18, 1)}},  // 55: redcliff at peace
    {3, 10, 0, {status(12, 3)}},  // 56: lowmarsh in unrest
    {3, 11, 0, {status(30, 3)}},  // 57: emberport in unrest
    // 1858
    {4, 0, 0x8D, {status(29, 5)}},  // 58: driftwood in open war
    {4, 1, 0, {status(3, 3)}},  // 59: corvale in unrest
    {4, 1, 0x97, {}},  // 60: news: pirates, westreach
    {4, 2, 0, {flags(30, office_open(0))}},  // 61: emberport office open
    {4, 5, 0, {yard_types(1, 7, 13, 0)}},  // 62: alderhaven yard learns barques
    {4, 5, 0, {flags(29, office_closed(0))}},  // 63: driftwood office closed
    {4, 6, 0, {status(3, 2), flags(3, office_open(0))}},  // 64: corvale restless; corvale office open
    {4, 7, 0, {status(30, 2)}},  // 65: emberport restless
    {4, 8, 0, {status(35, 2)}},  // 66: jadeport restless
    {4, 8, 0xA1, {}},  // 67: news: railway, brackwell
    {4, 9, 0, {status(12, 1)}},  // 68: lowmarsh at peace
    {4, 10, 0, {status(17, 2)}},  // 69: quayside restless
    // 1859
    {5, 0, 0, {status(3, 1)}},  // 70: corvale at peace
    {5, 1, 0, {status(30, 1)}},  // 71: emberport at peace
    {5, 2, 0xB5, {}},  // 72: news: fire, lowmarsh
    {5, 3, 0, {status(29, 4)}},  // 73: driftwood at war
    {5, 4, 0, {status(35, 3)}},  // 74: jadeport in unrest
    {5, 5, 0, {status(14, 2)}},  // 75: northcove restless
    {5, 7, 0, {status(17, 1)}},  // 76: quayside at peace
    {5, 7, 0xBF, {}},  // 77: news: record, oysterly
    {5, 10, 0, {status(29, 3)}},  // 78: driftwood in unrest
    {5, 11, 0xC9, {status(35, 4)}},  // 79: jadeport at war
    // 1860
    {6, 0, 0xD3, {}},  // 80: news: mail, zephyr bay
    {6, 1, 0, {status(14, 3)}},  // 81: northcove in unrest
    {6, 2, 0, {status(7, 2)}},  // 82: gullmouth restless
    {6, 3, 0xDD, {yard_types(2, 7, 12, 0)}},  // 83: brackwell yard learns steamers
    {6, 4, 0, {flags(29, office_open(0))}},  // 84: driftwood office open
    {6, 5, 0, {status(35, 5)}},  // 85: jadeport in open war
    {6, 7, 0, {status(14, 2)}},  // 86: northcove restless
    {6, 8, 0, {status(29, 2)}},  // 87: driftwood restless
    {6, 8, 0xE7, {}},  // 88: news: strike, northcove
    {6, 10, 0, {status(34, 2)}},  // 89: ironbridge restless
    {6, 11, 0, {status(7, 3)}},  // 90: gullmouth in unrest
    // 1861
    {7, 0, 0, {status(22, 2)}},  // 91: valewick restless
    {7, 1, 0, {status(35, 4)}},  // 92: jadeport at war
    {7, 1, 0xF1, {}},  // 93: news: treaty, emberport
    {7, 2, 0, {status(14, 1)}},  // 94: northcove at peace
    {7, 3, 0, {status(29, 1)}},  // 95: driftwood at peace
    {7, 5, 0, {status(34, 3)}},  // 96: ironbridge in unrest
    {7, 6, 0, {status(7, 4)}},  // 97: gullmouth at war
    {7, 6, 0x105, {}},  // 98: news: ice, nettlebay
    {7, 7, 0, {status(23, 2)}},  // 99: westreach restless
    {7, 8, 0, {status(35, 3)}},  // 100: jadeport in unrest
    {7, 9, 0, {status(22, 1)}},  // 101: valewick at peace
    // 1862
    {8, 0, 0, {status(34, 4)}},  // 102: ironbridge at war
    {8, 0, 0x10F, {}},  // 103: news: canal work, kestrel
    {8, 1, 0, {status(7, 3)}},  // 104: gullmouth in unrest
    {8, 2, 0, {status(35, 2)}},  // 105: jadeport restless
    {8, 3, 0, {status(40, 2)}},  // 106: oysterly restless
    {8, 4, 0, {status(23, 3)}},  // 107: westreach in unrest
    {8, 5, 0, {yard_types(5, 7, 12, 16)}},  // 108: oakhollow yard learns steamers
    {8, 6, 0, {status(34, 5)}},  // 109: ironbridge in open war
    {8, 7, 0x119, {}},  // 110: news: fair, alderhaven
    {8, 8, 0, {flags(34, office_closed(7))}},  // 111: ironbridge office closed
    {8, 8, 0, {status(7, 2)}},  // 112: gullmouth restless
    {8, 9, 0, {status(35, 1)}},  // 113: jadeport at peace
    {8, 9, 0x123, {flags(34, office_closed(0))}},  // 114: ironbridge yard shut
    {8, 11, 0, {status(23, 2)}},  // 115: westreach restless
    // 1863
    {9, 0, 0, {status(40, 3)}},  // 116: oysterly in unrest
    {9, 1, 0x12D, {}},  // 117: news: wreck, tidewater
    {9, 3, 0, {status(25, 2)}},  // 118: zephyr bay restless
    {9, 4, 0, {status(7, 1)}},  // 119: gullmouth at peace
    {9, 6, 0x137, {status(40, 4)}},  // 120: oysterly at war
    {9, 7, 0, {status(34, 4)}},  // 121: ironbridge at war
    {9, 8, 0, {status(2, 2)}},  // 122: brackwell restless
    {9, 9, 0, {status(23, 1)}},  // 123: westreach at peace
    {9, 10, 0, {status(25, 3)}},  // 124: zephyr bay in unrest
    {9, 10, 0x141, {}},  // 125: news: steam, brackwell
    // 1864
    {10, 0, 0, {status(40, 3)}},  // 126: oysterly in unrest
    {10, 1, 0, {status(34, 3)}},  // 127: ironbridge in unrest
    {10, 2, 0, {status(6, 2)}},  // 128: fennport restless
    {10, 3, 0x155, {}},  // 129: news: harvest, pellham
    {10, 4, 0, {status(25, 2)}},  // 130: zephyr bay restless
    {10, 5, 0, {status(2, 1)}},  // 131: brackwell at peace
    {10, 7, 0, {status(40, 2)}},  // 132: oysterly restless
    {10, 8, 0, {status(34, 2)}},  // 133: ironbridge restless
    {10, 8, 0x15F, {}},  // 134: news: telegraph, moonhaven
    {10, 9, 0, {status(6, 3)}},  // 135: fennport in unrest
    {10, 10, 0, {yard_types(4, 7, 11, 0)}},  // 136: northcove yard learns steamers
    // 1865
    {11, 0, 0, {flags(34, office_open(0))}},  // 137: ironbridge office open
    {11, 1, 0, {status(25, 1)}},  // 138: zephyr bay at peace
    {11, 1, 0x169, {}},  // 139: news: fever, gullmouth
    {11, 2, 0, {status(40, 1)}},  // 140: oysterly at peace
    {11, 3, 0, {status(6, 4)}},  // 141: fennport at war
    {11, 4, 0, {status(31, 2)}},  // 142: farrowmoor restless
    {11, 5, 0x173, {flags(34, office_open(7))}},  // 143: ironbridge yard open
    {11, 7, 0, {status(21, 2)}},  // 144: umberport restless
    {11, 9, 0x17D, {status(6, 5), flags(6, office_closed(0))}},  // 145: fennport in open war; fennport office closed
    {11, 10, 0, {status(34, 1)}},  // 146: ironbridge at peace
    // 1866
    {12, 0, 0, {status(31, 3)}},  // 147: farrowmoor in unrest
    {12, 1, 0, {status(16, 2)}},  // 148: pellham restless
    {12, 2, 0x187, {}},  // 149: news: quake, yarrowby
    {12, 3, 0, {status(21, 3)}},  // 150: umberport in unrest
    {12, 4, 0, {status(5, 2)}},  // 151: eastwick restless
    {12, 6, 0, {yard_types(3, 4, 11, 12)}},  // 152: eastwick yard learns steamers
    {12, 7, 0, {status(31, 4)}},  // 153: farrowmoor at war
    {12, 8, 0, {status(6, 4)}},  // 154: fennport at war
    {12, 9, 0, {status(16, 1)}},  // 155: pellham at peace
    {12, 9, 0x191, {}},  // 156: news: canal work, kestrel
    {12, 10, 0, {status(21, 2)}},  // 157: umberport restless
    // 1867
    {13, 0, 0, {status(5, 1)}},  // 158: eastwick at peace
    {13, 1, 0, {status(31, 5)}},  // 159: farrowmoor in open war
    {13, 2, 0x1A5, {flags(31, office_closed(9))}},  // 160: farrowmoor office closed
    {13, 3, 0, {status(6, 3)}},  // 161: fennport in unrest
    {13, 4, 0, {flags(31, office_closed(0))}},  // 162: farrowmoor yard shut
    {13, 5, 0, {status(13, 2)}},  // 163: mirefield restless
    {13, 6, 0x1AF, {}},  // 164: news: prices, heronsgate
    {13, 7, 0, {status(21, 1)}},  // 165: umberport at peace
    {13, 8, 0, {status(24, 2)}},  // 166: yarrowby restless
    {13, 9, 0, {status(6, 2), flags(6, office_open(0))}},  // 167: fennport restless; fennport office open
    // 1868
    {14, 0, 0, {status(13, 3)}},  // 168: mirefield in unrest
    {14, 0, 0x1B9, {}},  // 169: news: lighthouse, coralline
    {14, 1, 0, {yard_types(1, 7, 13, 14)}},  // 170: alderhaven yard learns barques and clippers
    {14, 2, 0, {status(27, 2)}},  // 171: blackrock restless
    {14, 3, 0, {status(31, 4)}},  // 172: farrowmoor at war
    {14, 4, 0, {status(6, 1)}},  // 173: fennport at peace
    {14, 5, 0, {status(24, 3)}},  // 174: yarrowby in unrest
    {14, 6, 0, {status(13, 4)}},  // 175: mirefield at war
    {14, 7, 0x1C3, {}},  // 176: news: gold, saltmarsh
    {14, 8, 0, {status(11, 2)}},  // 177: kestrel restless
    {14, 10, 0, {status(27, 3)}},  // 178: blackrock in unrest
    // 1869
    {15, 0, 0, {status(31, 3)}},  // 179: farrowmoor in unrest
    {15, 0, 0, {status(24, 4)}},  // 180: yarrowby at war
    {15, 1, 0, {status(13, 3)}},  // 181: mirefield in unrest
    {15, 2, 0, {status(36, 2)}},  // 182: kingsmouth restless
    {15, 3, 0, {status(11, 1)}},  // 183: kestrel at peace
    {15, 3, 0x1CD, {}},  // 184: news: record, eastwick
    {15, 4, 0, {status(27, 4)}},  // 185: blackrock at war
    {15, 6, 0, {status(31, 2)}},  // 186: farrowmoor restless
    {15, 7, 0, {status(24, 3)}},  // 187: yarrowby in unrest
    {15, 8, 0, {status(13, 2)}},  // 188: mirefield restless
    {15, 10, 0x1D7, {}},  // 189: news: canal open, kestrel
    {15, 11, 0x1E1, {status(27, 5)}},  // 190: blackrock in open war
    // 1870
    {16, 0, 0, {flags(27, office_closed(0))}},  // 191: blackrock office closed
    {16, 0, 0, {status(36, 1)}},  // 192: kingsmouth at peace
    {16, 1, 0, {status(31, 1)}},  // 193: farrowmoor at peace
    {16, 2, 0, {status(24, 2)}},  // 194: yarrowby restless
    {16, 2, 0x1F5, {}},  // 195: news: strike, alderhaven
    {16, 3, 0, {status(13, 1)}},  // 196: mirefield at peace
    {16, 4, 0, {status(37, 2)}},  // 197: lanternby restless
    {16, 5, 0x1FF, {flags(31, office_open(9))}},  // 198: farrowmoor yard open, office open
    {16, 8, 0, {status(27, 4)}},  // 199: blackrock at war
    {16, 9, 0x209, {}},  // 200: news: storm, lowmarsh
    {16, 10, 0, {status(24, 1)}},  // 201: yarrowby at peace
    {16, 11, 0, {status(37, 3)}},  // 202: lanternby in unrest
    // 1871
    {17, 1, 0, {status(39, 2)}},  // 203: nettlebay restless
    {17, 2, 0, {status(27, 3)}},  // 204: blackrock in unrest
    {17, 3, 0x213, {}},  // 205: news: railway, oakhollow
    {17, 4, 0, {status(26, 2)}},  // 206: amberlee restless
    {17, 5, 0, {status(37, 4)}},  // 207: lanternby at war
    {17, 7, 0, {yard_types(2, 4, 14, 15)}},  // 208: brackwell yard learns clippers and full riggers
    {17, 8, 0, {status(39, 3)}},  // 209: nettlebay in unrest
    {17, 9, 0, {status(27, 2)}},  // 210: blackrock restless
    {17, 10, 0x21D, {}},  // 211: news: mail, ironbridge
    {17, 11, 0, {status(26, 3)}},  // 212: amberlee in unrest
    // 1872
    {18, 0, 0x227, {status(37, 5), flags(37, office_closed(0))}},  // 213: lanternby in open war; lanternby office closed
    {18, 1, 0, {flags(27, office_open(0))}},  // 214: blackrock office open
    {18, 2, 0, {status(39, 2)}},  // 215: nettlebay restless
    {18, 4, 0, {status(1, 2)}},  // 216: alderhaven restless
    {18, 5, 0, {status(26, 4)}},  // 217: amberlee at war
    {18, 5, 0x231, {}},  // 218: news: flood, quayside
    {18, 7, 0, {status(27, 1)}},  // 219: blackrock at peace
    {18, 8, 0, {status(37, 4)}},  // 220: lanternby at war
    {18, 10, 0, {status(39, 1)}},  // 221: nettlebay at peace
    {18, 10, 0x245, {}},  // 222: news: treaty, lanternby
    // 1873
    {19, 0, 0, {status(26, 5)}},  // 223: amberlee in open war
    {19, 1, 0, {status(1, 3)}},  // 224: alderhaven in unrest
    {19, 1, 0, {flags(26, office_closed(10))}},  // 225: amberlee office closed
    {19, 2, 0, {status(9, 2)}},  // 226: islemark restless
    {19, 3, 0, {status(37, 3)}},  // 227: lanternby in unrest
    {19, 3, 0x24F, {flags(26, office_closed(0))}},  // 228: amberlee yard shut
    {19, 5, 0, {status(15, 2)}},  // 229: oakhollow restless
    {19, 6, 0x259, {}},  // 230: news: pirates, umberport
    {19, 8, 0, {status(1, 2)}},  // 231: alderhaven restless
    {19, 9, 0, {status(9, 3)}},  // 232: islemark in unrest
    {19, 10, 0, {status(37, 2)}},  // 233: lanternby restless
    // 1874
    {20, 0, 0, {status(15, 1)}},  // 234: oakhollow at peace
    {20, 1, 0, {status(26, 4)}},  // 235: amberlee at war
    {20, 1, 0x263, {}},  // 236: news: fire, amberlee
    {20, 2, 0, {status(1, 1)}},  // 237: alderhaven at peace
    {20, 3, 0, {status(9, 4)}},  // 238: islemark at war
    {20, 4, 0, {flags(37, office_open(0))}},  // 239: lanternby office open
    {20, 5, 0, {status(38, 2)}},  // 240: moonhaven restless
    {20, 5, 0x26D, {}},  // 241: news: prices, islemark
    {20, 6, 0, {status(20, 2)}},  // 242: tidewater restless
    {20, 8, 0, {status(26, 3)}},  // 243: amberlee in unrest
    {20, 9, 0, {status(37, 1)}},  // 244: lanternby at peace
    {20, 10, 0x277, {status(9, 5)}},  // 245: islemark in open war
    {20, 11, 0, {yard_types(5, 4, 15, 14)}},  // 246: oakhollow yard learns full riggers and clippers
    // 1875
    {21, 0, 0, {flags(9, office_closed(0))}},  // 247: islemark office closed
    {21, 1, 0, {status(38, 3)}},  // 248: moonhaven in unrest
    {21, 1, 0x281, {}},  // 249: news: steam, oakhollow
    {21, 2, 0, {status(20, 1)}},  // 250: tidewater at peace
    {21, 3, 0, {status(26, 2)}},  // 251: amberlee restless
    {21, 4, 0, {status(4, 2)}},  // 252: dunmere restless
    {21, 5, 0x28B, {}},  // 253: news: siege, islemark
    {21, 6, 0, {status(36, 2)}},  // 254: kingsmouth restless
    {21, 8, 0, {status(38, 2)}},  // 255: moonhaven restless
    {21, 9, 0, {flags(26, office_open(10))}},  // 256: amberlee yard open, office open
    // 1876
    {22, 0, 0, {status(4, 3)}},  // 257: dunmere in unrest
    {22, 1, 0, {status(36, 1)}},  // 258: kingsmouth at peace
    {22, 1, 0, {status(28, 2)}},  // 259: coralline restless
    {22, 3, 0, {status(38, 1)}},  // 260: moonhaven at peace
    {22, 4, 0x28B, {}},  // 261: news: siege, islemark
    {22, 5, 0, {status(26, 1)}},  // 262: amberlee at peace
    {22, 6, 0, {status(4, 4)}},  // 263: dunmere at war
    {22, 8, 0, {status(9, 4)}},  // 264: islemark at war
    {22, 9, 0, {status(32, 2)}},  // 265: greyhaven restless
    {22, 10, 0, {status(28, 3)}},  // 266: coralline in unrest
    // 1877
    {23, 0, 0x295, {status(4, 5), flags(4, office_closed(0))}},  // 267: dunmere in open war; dunmere office closed
    {23, 1, 0, {status(19, 2)}},  // 268: saltmarsh restless
    {23, 2, 0, {status(9, 3)}},  // 269: islemark in unrest
    {23, 3, 0, {status(33, 2)}},  // 270: heronsgate restless
    {23, 4, 0, {yard_types(4, 4, 16, 12)}},  // 271: northcove yard learns steamers
    {23, 5, 0, {status(32, 1)}},  // 272: greyhaven at peace
    {23, 5, 0x29F, {}},  // 273: news: fair, eastwick
    {23, 6, 0, {status(28, 2)}},  // 274: coralline restless
    {23, 7, 0, {status(22, 2)}},  // 275: valewick restless
    {23, 8, 0, {status(4, 4)}},  // 276: dunmere at war
    {23, 9, 0, {status(9, 2)}},  // 277: islemark restless
    {23, 10, 0, {status(19, 3)}},  // 278: saltmarsh in unrest
    {23, 10, 0x2A9, {}},  // 279: news: ice, mirefield
    // 1878
    {24, 0, 0, {status(33, 3)}},  // 280: heronsgate in unrest
    {24, 1, 0x2B3, {flags(9, office_open(0))}},  // 281: islemark office open
    {24, 2, 0, {status(4, 3)}},  // 282: dunmere in unrest
    {24, 3, 0, {status(28, 1)}},  // 283: coralline at peace
    {24, 4, 0, {status(10, 2)}},  // 284: jasperton restless
    {24, 5, 0, {status(19, 2)}},  // 285: saltmarsh restless
    {24, 5, 0x2BD, {}},  // 286: news: record, northcove
    {24, 6, 0, {status(9, 1)}},  // 287: islemark at peace
    {24, 7, 0, {status(22, 1)}},  // 288: valewick at peace
    {24, 8, 0, {status(4, 2), flags(4, office_open(0))}},  // 289: dunmere restless; dunmere office open
    {24, 9, 0, {status(33, 2)}},  // 290: heronsgate restless
    {24, 10, 0x2C7, {}},  // 291: news: gold, corvale
    // 1879
    {25, 0, 0, {status(10, 1)}},  // 292: jasperton at peace
    {25, 0, 0x2D1, {}},  // 293: news: harbour, moonhaven
    {25, 1, 0, {status(19, 1)}},  // 294: saltmarsh at peace
    {25, 3, 0, {status(4, 1)}},  // 295: dunmere at peace
    {25, 4, 0x2DB, {}},  // 296: news: telegraph, oysterly
    {25, 5, 0, {status(33, 1)}},  // 297: heronsgate at peace
    {25, 7, 0x2E5, {}},  // 298: news: quake, farrowmoor
    {25, 9, 0x2EF, {}},  // 299: news: last, northcove
};
// clang-format on

constexpr size_t table_words() {
    size_t n = 1;  // the end word
    for (const Entry& e : entries) {
        n += 4;  // year, month, news and the 0 that ends the writes
        for (const Write& w : e.writes) n += w.address != 0 ? 2 : 0;
    }
    return n;
}

constexpr std::array<uint16_t, table_words()> build_table() {
    std::array<uint16_t, table_words()> words{};
    size_t i = 0;
    for (const Entry& e : entries) {
        words[i++] = uint16_t(START_YEAR + e.year);
        words[i++] = e.month;
        words[i++] = e.news;
        for (const Write& w : e.writes) {
            if (w.address == 0) continue;
            words[i++] = w.address;
            words[i++] = w.value;
        }
        words[i++] = 0;
    }
    words[i] = HISTORIC_EVENTS_END;
    return words;
}

constexpr auto table = build_table();

}  // namespace

const std::span<const uint16_t> historic_events = table;
