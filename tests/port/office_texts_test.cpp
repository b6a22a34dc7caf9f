// The sample data's wording of the office fits where the office shows it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "port/fixture.h"
#include "state/image.h"
#include "ui/format.h"
#include "ui/text.h"

namespace {

// The widest values the dialogs show.
struct WidestRig : OfficeRig {
    // Texts are measured with these arguments filled in, so the limits below are tested against
    // long values and not against whatever the rig starts with.
    WidestRig() {
        set_arg(g.ui.text_arg_i, "9.999.999,90");
        set_arg(g.ui.text_arg_j, "oakhollow");
        set_arg(g.ui.text_arg_l, "9.999,90");
        set_arg(g.ui.text_arg_p, "16.383");
        set_arg(g.ui.text_arg_m, "9.999.999,90");
        g.state.current_item = 5;  // a long name and unit word
    }
};

TEST(OfficeTexts, MenuItemsFitTheMenuLine) {
    WidestRig r;
    std::vector<uint16_t> items;
    for (uint16_t t = 0x12D; t <= 0x13D; ++t) items.push_back(t);
    // These texts lie outside the run above, so they are named one by one; a menu text added
    // elsewhere goes unmeasured until it is listed here.
    for (uint16_t t : {0x128, 0x385, 0x387, 0x388, 0x38E, 0x1B7}) items.push_back(t);
    // A goods number is also the number of the text that names it.
    for (uint16_t goods = 1; goods <= GOODS_COUNT; ++goods) items.push_back(goods);
    for (uint16_t t : items) EXPECT_LE(width(r.g, t), 280) << std::hex << t;
}

TEST(OfficeTexts, SpokenLinesFitTheScreen) {
    WidestRig r;
    std::vector<uint16_t> said;
    for (uint16_t t = 0xF1; t <= 0x100; ++t) said.push_back(t);
    for (uint16_t t = 0x105; t <= 0x10C; ++t) said.push_back(t);
    for (uint16_t t = 0x10F; t <= 0x117; ++t) said.push_back(t);
    said.push_back(0x119);
    // A port's clerk_remark is an offset from text 0xB5, so the texts checked here follow the
    // image's port table.
    for (int p = 0; p < PORT_COUNT; ++p) said.push_back(uint16_t(0xB5 + r.image().port_table[p].clerk_remark));
    for (uint16_t t = 0x14D; t <= 0x179; ++t) said.push_back(t);
    for (uint16_t t = 0x385; t <= 0x394; ++t) said.push_back(t);
    for (uint16_t t : said) {
        EXPECT_LE(width(r.g, t), 304) << std::hex << t;
        const std::span<const uint8_t> bytes = text_bytes(r.g, t);
        // The minimum keeps the copy inside a text shorter than five bytes.
        const std::string start(bytes.begin(), bytes.begin() + std::min<size_t>(bytes.size(), 5));
        EXPECT_NE(start, "text ") << std::hex << t << " is not worded";
    }
}

TEST(OfficeTexts, EveryMarketRowFitsTheBoard) {
    WidestRig r;
    uint16_t highest = 0;
    for (const MarketEntry& e : r.image().offer_entries) highest = std::max(highest, e.price);
    for (const MarketEntry& e : r.image().demand_entries) highest = std::max(highest, e.price);
    r.g.ui.font_segment = 0;  // the board's font
    format_money(int32_t(highest) * 2, r.g.ui.text_arg_j);
    // Measured after text_arg_j holds twice the highest price. With a price 40 wide the limit is
    // 310 - 40 = 270, so a goods name must stay below 28: 238 + 28 + 4 = 270 already fails.
    const uint16_t price = width(r.g, 0x199);
    for (uint16_t goods = 1; goods <= GOODS_COUNT; ++goods)
        EXPECT_LT(238 + width(r.g, goods) + 4, 310 - price) << goods;
}

}  // namespace
