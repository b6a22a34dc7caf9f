// Our songs: short loops written out by a small composer. Each song is a key,
// a chord progression and a choice of voices; the composer lays a melody, a
// bass, held chords and an arpeggio over it, 16 rows to a chord.
#include "songs.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace sampledata {

// Builds complete song files in memory from small table rows, and can write them to disk. A plan,
// looked up by song number or bank entry, goes to compose, which lays out the instruments and
// order list and has a Composer fill each pattern in place. The notes come from a generator seeded
// by the plan, so the same plan gives the same bytes on every run. Bank songs are made the same
// way and then joined behind a table of offsets. A number listed here needs a row in SONG_PLANS
// too, or its file comes out empty.
const std::vector<int> SONG_FILE_NUMBERS = {0, 1, 2, 3, 4, 5, 6, 7, 9, 11, 16};

namespace {

constexpr size_t INSTRUMENT_SIZE = 12;
// Nine instruments of 12 bytes end at 108, and the order list takes the 51 bytes up to 159. Each
// pattern then adds 64 x 9 = 576 bytes, so a song of one pattern is 735 bytes long and one of two
// is 1311.
constexpr size_t ORDER_OFFSET = 108;
constexpr size_t PATTERN_OFFSET = 159;
constexpr int ROWS = 64;
constexpr int CHANNELS = 9;
constexpr size_t PATTERN_SIZE = ROWS * CHANNELS;
// Note bytes run from 1 to 96 and 0 leaves a cell empty, so this value cannot be mistaken for
// either.
constexpr uint8_t RELEASE = 0x7F;
constexpr uint8_t ORDER_END = 0xFF;

// An instrument by its registers, carrier and modulator.
struct Voice {
    uint8_t car_20, mod_20, car_40, mod_40, car_60, mod_60, car_80, mod_80, c0, car_e0, mod_e0;
};

//                            20h car/mod  40h car/mod  60h car/mod  80h car/mod  C0h   E0h car/mod
constexpr Voice FLUTE      = {0x61, 0x21,  0x04, 0x2A,  0x94, 0xA5,  0x14, 0x15,  0x02, 0x00, 0x00};
constexpr Voice PIANO      = {0x01, 0x01,  0x06, 0x1E,  0xE3, 0xE5,  0x45, 0x35,  0x06, 0x00, 0x00};
constexpr Voice CLARINET   = {0x21, 0x22,  0x06, 0x18,  0xC2, 0xD3,  0x15, 0x16,  0x0A, 0x00, 0x01};
constexpr Voice BASS       = {0x21, 0x20,  0x06, 0x16,  0xE5, 0xE6,  0x37, 0x37,  0x0A, 0x00, 0x01};
constexpr Voice STRINGS    = {0xA1, 0x21,  0x14, 0x1C,  0x63, 0x74,  0x24, 0x24,  0x0C, 0x00, 0x00};
constexpr Voice ORGAN      = {0x22, 0x21,  0x18, 0x18,  0xF0, 0xF0,  0x06, 0x06,  0x01, 0x00, 0x02};
constexpr Voice BELL       = {0x03, 0x01,  0x10, 0x20,  0xD2, 0xD3,  0x54, 0x55,  0x04, 0x00, 0x00};
constexpr Voice HARP       = {0x01, 0x02,  0x0C, 0x22,  0xD4, 0xD5,  0x66, 0x66,  0x08, 0x00, 0x00};
constexpr Voice TICK       = {0x0F, 0x0F,  0x18, 0x00,  0xF8, 0xF8,  0xF7, 0xF7,  0x0E, 0x00, 0x00};

// Semitones above the root for scale degrees 0 to 6. Composer::note adds the octaves for degrees
// outside that range.
constexpr std::array<int, 7> MAJOR = {0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> MINOR = {0, 2, 3, 5, 7, 8, 10};

// Scale degrees of the four chords of a pattern.
constexpr std::array<std::array<int, 4>, 5> PROGRESSIONS = {{
    {0, 4, 5, 3},  // I V vi IV
    {5, 3, 0, 4},  // vi IV I V
    {0, 3, 4, 0},  // I IV V I
    {0, 5, 2, 6},  // i VI III VII
    {0, 5, 1, 4},  // I vi ii V
}};

// The order matters twice: it is the place of a channel's byte within a pattern row, and the index
// of its instrument in the voices list of compose.
enum : int { LEAD, SECOND, BASS_CH, PAD_LOW, PAD_MID, PAD_HIGH, ARP, TICK_CH, DRONE };

// The tables fill this by position, so a new or moved field means changing every row of both.
struct Plan {
    int root;  // semitone of the key
    bool minor;
    int progression;
    // The lead and pad must not be null, because compose dereferences them unchecked; only arp may
    // be.
    const Voice* lead;
    const Voice* pad;
    const Voice* arp;  // nullptr: no arpeggio
    bool ticks, second, drone;
    int patterns;
    uint32_t seed;
    bool solo_opening;  // the lead holds its first note alone for eight rows
};

// Song files, by number.
struct NumberedPlan {
    int number;
    Plan plan;
};
const NumberedPlan SONG_PLANS[] = {
    {0,  {2, false, 2, &CLARINET, &STRINGS, nullptr, false, true,  false, 2, 11, false}},  // ship status
    {1,  {7, false, 0, &PIANO,    &ORGAN,   &HARP,   true,  false, false, 2, 23, false}},  // shipyard
    {2,  {5, false, 4, &CLARINET, &STRINGS, &BELL,   false, false, true,  1, 37, false}},  // bank
    {3,  {9, true,  3, &FLUTE,    &STRINGS, nullptr, false, false, true,  1, 41, false}},  // closed office
    {4,  {0, false, 1, &PIANO,    &STRINGS, &HARP,   false, true,  false, 1, 53, false}},
    {5,  {4, true,  3, &CLARINET, &ORGAN,   &BELL,   true,  false, false, 1, 61, false}},
    {6,  {3, false, 0, &FLUTE,    &STRINGS, &BELL,   true,  true,  false, 2, 71, false}},  // news
    {7,  {10, true, 3, &PIANO,    &STRINGS, nullptr, false, false, true,  1, 83, false}},
    {9,  {0, false, 2, &FLUTE,    &STRINGS, &HARP,   false, false, false, 2, 97, true}},   // logo
    {11, {7, false, 4, &FLUTE,    &ORGAN,   &HARP,   true,  true,  false, 2, 101, false}}, // start menu
    {16, {2, false, 0, &PIANO,    &ORGAN,   &BELL,   true,  true,  true,  2, 113, false}}, // tavern
};

// Song-bank entries: the offices' songs and the options screen's (entry 10).
const Plan BANK_PLANS[SONG_BANK_SIZE] = {
    {0,  false, 0, &PIANO,    &STRINGS, &HARP,   false, false, false, 1, 201, false},
    {5,  false, 2, &FLUTE,    &ORGAN,   nullptr, true,  true,  false, 1, 211, false},
    {9,  true,  3, &CLARINET, &STRINGS, &BELL,   false, false, true,  1, 223, false},
    {2,  false, 4, &PIANO,    &ORGAN,   &HARP,   true,  false, false, 1, 227, false},
    {7,  false, 1, &FLUTE,    &STRINGS, &BELL,   false, true,  false, 1, 229, false},
    {4,  true,  3, &PIANO,    &STRINGS, nullptr, true,  false, true,  1, 233, false},
    {10, false, 0, &CLARINET, &ORGAN,   &HARP,   false, true,  false, 1, 239, false},
    {1,  false, 2, &FLUTE,    &STRINGS, &BELL,   true,  false, false, 1, 241, false},
    {6,  true,  3, &CLARINET, &ORGAN,   &HARP,   false, true,  true,  1, 251, false},
    {3,  false, 4, &PIANO,    &STRINGS, &BELL,   true,  true,  false, 1, 257, false},
    {8,  false, 1, &FLUTE,    &STRINGS, nullptr, false, false, true,  1, 263, false},  // options
};

// The voice's eleven bytes are followed by a zero that fills the twelfth.
void put_voice(uint8_t* at, const Voice& v) {
    const uint8_t bytes[INSTRUMENT_SIZE] = {v.car_20, v.mod_20, v.car_40, v.mod_40, v.car_60, v.mod_60,
                                            v.car_80, v.mod_80, v.c0,     v.car_e0, v.mod_e0, 0};
    std::copy(bytes, bytes + INSTRUMENT_SIZE, at);
}

class Composer {
public:
    explicit Composer(const Plan& plan) : plan_(plan) {}

    // Note byte of scale degree `degree` counted from the key's root in `block`.
    uint8_t note(int degree, int block) const {
        const auto& scale = plan_.minor ? MINOR : MAJOR;
        // Division rounds towards zero, so negative degrees need their own form to round down.
        // Degree -1 gives octave -1 and scale index 6, the seventh just below the root; degree -7
        // gives octave -1 and index 0.
        int octave = degree >= 0 ? degree / 7 : -((6 - degree) / 7);
        int semis = plan_.root + scale[size_t(degree - 7 * octave)] + 12 * (octave + block);
        // The 1 added keeps the lowest pitch apart from an empty cell. In a major key with root 2,
        // degree 4 in block 3 is 2 + 7 + 36 = 45 semitones, so byte 46.
        return uint8_t(std::clamp(1 + semis, 1, 96));
    }

    // Expects 576 zeroed bytes at out, since it writes only the cells where something happens.
    void pattern(int p, uint8_t* out) {
        // Reseeding for each pattern makes its notes depend on the plan and p alone, not on which
        // patterns were composed before.
        rng_ = plan_.seed * 2654435761u + uint32_t(p) * 40503u + 1;
        // A second pattern moves on to the next progression, wrapping after the last.
        const auto& chords = PROGRESSIONS[size_t(plan_.progression + p) % PROGRESSIONS.size()];
        int melody = 7 + chords[0];
        for (int row = 0; row < ROWS; ++row) {
            uint8_t* r = out + row * CHANNELS;
            const int chord = chords[size_t(row / 16)];
            const int in_bar = row % 16;
            const bool solo = plan_.solo_opening && p == 0 && row < 8;
            // After a solo opening the chord due at row 0 enters at row 8 instead, which also
            // displaces the bass note usual there.
            const bool chord_starts = in_bar == 0 || (plan_.solo_opening && p == 0 && row == 8);

            if (row == 0) {
                r[LEAD] = note(melody, 3);
            } else if (!solo && row % 2 == 0) {
                // Of ten rolls, 0 and 1 hold. A 2 releases the note, but only in a chord's last
                // four rows; elsewhere it moves the melody like 3 to 9. Adding or dropping a draw
                // changes the rest of the pattern.
                const uint32_t roll = next(10);
                if (roll < 2) {
                    // hold the note
                } else if (roll == 2 && in_bar >= 12) {
                    r[LEAD] = RELEASE;
                } else {
                    // The steps add up to zero, so the melody has no built-in drift up or down.
                    static constexpr int STEPS[] = {-2, -1, -1, 1, 1, 2, 0};
                    melody += STEPS[next(7)];
                    if (in_bar == 0) melody = nearest_chord_tone(melody, chord);
                    melody = std::clamp(melody, 5, 15);
                    r[LEAD] = note(melody, 3);
                    // Two scale degrees below the lead is a third, major or minor as the key has
                    // it.
                    if (plan_.second && in_bar % 4 == 0) r[SECOND] = note(melody - 2, 3);
                }
            }
            if (!solo) {
                if (chord_starts) {
                    r[BASS_CH] = note(chord, 2);
                    r[PAD_LOW] = note(chord, 3);
                    r[PAD_MID] = note(chord + 2, 3);
                    r[PAD_HIGH] = note(chord + 4, 3);
                    if (plan_.drone && row % 32 == 0) r[DRONE] = note(0, 3);
                } else if (in_bar == 8) {
                    r[BASS_CH] = note(chord + 4, 1);
                }
                static constexpr int ARPEGGIO[] = {0, 2, 4, 7};
                // Root, third, fifth and octave, one every second row, so the figure repeats every
                // eight rows.
                if (plan_.arp && row % 2 == 0) r[ARP] = note(chord + ARPEGGIO[(row / 2) % 4], 4);
                if (plan_.ticks && row % 4 == 0) r[TICK_CH] = note(4, 6);
            }
        }
    }

private:
    static int nearest_chord_tone(int degree, int chord) {
        int best = degree, distance = 99;
        for (int octave = 0; octave < 3; ++octave)
            for (int tone : {0, 2, 4}) {
                int d = chord + tone + 7 * octave;
                // Candidates rise in pitch and only a strictly closer one wins, so a tie goes to
                // the lower: degree 8 over chord 0 gives 7, not 9.
                if (std::abs(d - degree) < distance) {
                    distance = std::abs(d - degree);
                    best = d;
                }
            }
        return best;
    }

    uint32_t next(uint32_t n) {
        rng_ = rng_ * 1664525u + 1013904223u;
        // The low bits of such a generator repeat after short cycles, so the upper half is used.
        // The result is 0 to n - 1, and n must not be 0.
        return (rng_ >> 16) % n;
    }

    // Held by reference, so the plan must outlive the composer.
    const Plan& plan_;
    uint32_t rng_ = 0;
};

std::vector<uint8_t> compose(const Plan& plan) {
    std::vector<uint8_t> song(PATTERN_OFFSET + size_t(plan.patterns) * PATTERN_SIZE, 0);
    // Without an arpeggio the HARP still fills the instrument slot, but its channel stays empty.
    const Voice* voices[CHANNELS] = {plan.lead, &PIANO, &BASS, plan.pad, plan.pad,
                                     plan.pad,  plan.arp ? plan.arp : &HARP, &TICK, &ORGAN};
    for (int c = 0; c < CHANNELS; ++c) put_voice(song.data() + c * INSTRUMENT_SIZE, *voices[c]);
    // Filling the whole list first leaves an end mark after the last pattern, as long as a plan
    // has at most 50 patterns.
    std::fill(song.begin() + ORDER_OFFSET, song.begin() + PATTERN_OFFSET, ORDER_END);
    Composer composer(plan);
    for (int p = 0; p < plan.patterns; ++p) {
        song[ORDER_OFFSET + size_t(p)] = uint8_t(p);
        composer.pattern(p, song.data() + PATTERN_OFFSET + size_t(p) * PATTERN_SIZE);
    }
    return song;
}

bool write_file(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(f);
}

}  // namespace

std::vector<uint8_t> make_song(int number) {
    for (const NumberedPlan& s : SONG_PLANS)
        if (s.number == number) return compose(s.plan);
    return {};
}

std::vector<uint8_t> make_bank_song(int entry) {
    if (entry < 0 || entry >= SONG_BANK_SIZE) return {};
    return compose(BANK_PLANS[entry]);
}

std::vector<uint8_t> pack_song_bank(const std::vector<std::vector<uint8_t>>& entries) {
    std::vector<uint8_t> bank(2 * entries.size(), 0);
    for (size_t e = 0; e < entries.size(); ++e) {
        // Taken before the length word is added, so the offset points at that word. With eleven
        // entries the table is 22 bytes and the first offset is 22; after a 735-byte song the next
        // is 22 + 2 + 735 = 759.
        const size_t offset = bank.size();
        // Low byte first. Offsets and lengths have 16 bits, so entries must start and measure
        // below 65536.
        bank[2 * e] = uint8_t(offset);
        bank[2 * e + 1] = uint8_t(offset >> 8);
        bank.push_back(uint8_t(entries[e].size()));
        bank.push_back(uint8_t(entries[e].size() >> 8));
        bank.insert(bank.end(), entries[e].begin(), entries[e].end());
    }
    return bank;
}

std::vector<uint8_t> make_song_bank() {
    std::vector<std::vector<uint8_t>> entries;
    for (int e = 0; e < SONG_BANK_SIZE; ++e) entries.push_back(make_bank_song(e));
    return pack_song_bank(entries);
}

bool write_song_files(const std::string& data_dir) {
    const std::filesystem::path dir = std::filesystem::path(data_dir) / "SND";
    std::error_code ec;
    // A directory that already exists is no error here.
    std::filesystem::create_directories(dir, ec);
    if (ec) return false;
    for (int number : SONG_FILE_NUMBERS) {
        char name[16];
        std::snprintf(name, sizeof name, "SND%02d.MVQ", number);
        // The first failure ends the run, and files written before it stay in place.
        if (!write_file(dir / name, make_song(number))) return false;
    }
    return write_file(dir / "SND.MVQ", make_song_bank());
}

}  // namespace sampledata
