// The escapes that show names and words from the game state.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "support/rig.h"
#include "ui/context.h"
#include "ui/fixtures.h"
#include "ui/text.h"
#include "ui/text_tables.h"

namespace {

uint16_t adv(char c) { return test_glyph_advance(glyph_for_byte[uint8_t(c)]); }
uint16_t width_of(const std::string& s) {
    uint16_t w = 0;
    // A space moves the pen by SPACE_ADVANCE and not by a glyph's width, which matters for names
    // such as "anna & co".
    for (char c : s) w += c == ' ' ? SPACE_ADVANCE : adv(c);
    return w;
}

// Texts 1..0x370 are "t" but for the ones a test names; player 1 is current.
struct ContextRig : Rig {
    // Text n is stored at index n - 1, so this size makes TEXT_ADDRESS_FEMALE the last text there
    // is.
    std::vector<std::string> texts = std::vector<std::string>(TEXT_ADDRESS_FEMALE, "t");
    ContextRig() {
        for (int f = 0; f < 3; ++f) install_test_font(g, f);
        texts[TEXT_ADDRESS_MALE - 1] = "sir";
        texts[TEXT_ADDRESS_FEMALE - 1] = "madam";
        texts[TEXT_PORT_NAMES + 3 - 1] = "porto";  // port 4, index 3
        texts[TEXT_UNIT_WORDS + 3 - 1] = "bales";
        texts[TEXT_UNIT_WORDS + 5 - 1] = "bale";
        g.state.image.header.current_player_record = player_record_offset(1);
        PlayerRecord& p = g.state.image.player_table[1];
        // The name is copied without a terminator; the zeros written first are what end it.
        std::memset(p.player_name, 0, sizeof p.player_name);
        std::memcpy(p.player_name, "anna", 4);
        std::memset(p.company_name, 0, sizeof p.company_name);
        std::memcpy(p.company_name, "anna & co", 9);
        p.gender = 0;
        std::memset(p.ships[3].ship_name, 0, NAME_LENGTH);
        std::memcpy(p.ships[3].ship_name, "swift", 5);
        std::memset(p.ships[5].ship_name, 0, NAME_LENGTH);
        std::memcpy(p.ships[5].ship_name, "gull", 4);
        g.state.goods_table[6].unit_text_k = 3;  // goods 7
        g.state.goods_table[6].unit_text_n = 5;
    }
    // The text under test replaces text 1 and the whole set is installed again. Measuring starts
    // at 0, so the result is the plain width of the first line.
    uint16_t measure(const std::string& text) {
        texts[0] = text;
        install_texts(g, texts);
        uint16_t flag = 0;
        return measure_text(g, 1, 0, flag);
    }
};

TEST(TextContext, PlayerNamesAndFormOfAddress) {
    ContextRig r;
    EXPECT_EQ(r.measure("*D"), width_of("anna"));
    EXPECT_EQ(r.measure("*Q!"), width_of("anna & co!"));
    // Gender 0 takes the female form of address and 1 the male one.
    EXPECT_EQ(r.measure("*S"), width_of("madam"));
    r.g.state.image.player_table[1].gender = 1;
    EXPECT_EQ(r.measure("*S"), width_of("sir"));
    // An offset that matches no player record makes both escapes draw nothing, while the letters
    // around them still count.
    r.g.state.image.header.current_player_record = 5;  // names no player
    EXPECT_EQ(r.measure("a*Db*Qc"), width_of("abc"));
}

TEST(TextContext, ShipNamesDrawNothingWithoutAShip) {
    ContextRig r;
    EXPECT_EQ(r.measure("*F"), 0);
    r.g.state.current_ship = ship_record_offset(1, 3);
    EXPECT_EQ(r.measure("*F"), width_of("swift"));

    r.g.state.account_ships = {ship_record_offset(1, 3), ship_record_offset(1, 5), 0};
    // The index counts from 1, so 2 picks the second listed ship, "gull".
    r.g.state.account_index = 2;
    EXPECT_EQ(r.measure("*Z"), width_of("gull"));
    r.g.state.account_index = OFFICE_PAYS;
    EXPECT_EQ(r.measure("a*Zb"), width_of("ab"));
    r.g.state.account_index = 4;  // past the listed ships
    EXPECT_EQ(r.measure("a*Zb"), width_of("ab"));
}

TEST(TextContext, UnitWordsOnlyForGoods) {
    ContextRig r;
    // Goods 7 uses table row 6, whose 3 and 5 are added to TEXT_UNIT_WORDS to find "bales" and
    // "bale".
    current_item(r.g) = 7;
    EXPECT_EQ(r.measure("*K"), width_of("bales"));
    EXPECT_EQ(r.measure("*N"), width_of("bale"));
    // 0 and 23 lie outside the goods numbers. 0x8007 has 7 in its low byte, so dropping the high
    // bit would wrongly give the words of goods 7.
    for (uint16_t item : {0, 23, 0x11E, 0x8007}) {
        current_item(r.g) = item;
        EXPECT_EQ(r.measure("a*Kb*Nc"), width_of("abc")) << item;
    }
}

TEST(TextContext, PortNameAndItemText) {
    ContextRig r;
    r.g.state.current_port_index = 3;
    EXPECT_EQ(r.measure("*G"), width_of("porto"));
    current_item(r.g) = TEXT_ADDRESS_MALE;
    EXPECT_EQ(r.measure("*E"), width_of("sir"));
    // The item serves directly as a text number. With the high bit dropped this one would be text
    // 1, the very text being measured.
    current_item(r.g) = 0x8001;
    EXPECT_EQ(r.measure("a*Eb"), width_of("ab"));
}

}  // namespace
