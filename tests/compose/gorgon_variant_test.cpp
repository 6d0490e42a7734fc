// The choice between a button's left and right form, by the base neume.
#include "gorgon_test_support.h"

namespace qz::test {
namespace {

constexpr char16_t kLeftOne = 0xF031;    // xr4's left form "1"
constexpr char16_t kRightBang = 0xF021;  // xr4's right form "!"

struct VariantRow {
    Ch base;
    const char* command;
    char16_t lastTyped;
    bool oldSignGorgon = false;
};

const VariantRow kVariantRows[] = {
    // Byzantina bases that take the right form.
    {{0xF02D, NB}, "xr4Click", kRightBang},
    {{0xF03D, NB}, "xr4Click", kRightBang},
    {{0xF02B, NB}, "xr4Click", kRightBang},
    {{0xF05F, NB}, "xr4Click", kRightBang},
    {{0xF022, NB}, "xr4Click", kRightBang},
    {{0xF048, NB}, "xr4Click", kRightBang},
    {{0xF04A, NB}, "xr4Click", kRightBang},
    {{0xF03B, NB}, "xr4Click", kRightBang},
    {{0xF046, NB}, "xr4Click", kRightBang},
    {{0xF066, NB}, "xr4Click", kRightBang},
    // Loipa bases.
    {{0xF05F, LF}, "xr4Click", kRightBang},
    {{0xF079, LF}, "xr4Click", kRightBang},
    {{0xF075, LF}, "xr4Click", kRightBang},
    {{0xF069, LF}, "xr4Click", kRightBang},
    {{0xF06F, LF}, "xr4Click", kRightBang},
    {{0xF070, LF}, "xr4Click", kRightBang},
    {{0xF07B, LF}, "xr4Click", kRightBang},
    {{0xF054, LF}, "xr4Click", kRightBang},
    {{0xF059, LF}, "xr4Click", kRightBang},
    {{0xF055, LF}, "xr4Click", kRightBang},
    {{0xF049, LF}, "xr4Click", kRightBang},
    {{0xF04F, LF}, "xr4Click", kRightBang},
    {{0xF050, LF}, "xr4Click", kRightBang},
    {{0xF05B, LF}, "xr4Click", kRightBang},
    {{0xF078, LF}, "xr4Click", kRightBang},
    {{0xF063, LF}, "xr4Click", kRightBang},
    {{0xF076, LF}, "xr4Click", kRightBang},
    {{0xF053, LF}, "xr4Click", kRightBang},
    {{0xF0A0, LF}, "xr4Click", 0xF0AC},  // right "!" becomes its joined glyph (A20)
    {{0xF074, LF}, "xr4Click", kRightBang},
    {{0xF074, LF}, "xr4Click", kLeftOne, true},  // the old-sign flag keeps the left form
    // Palaia bases.
    {{0xF066, PA}, "xr4Click", kRightBang},
    {{0xF048, PA}, "xr4Click", kRightBang},
    {{0xF04A, PA}, "xr4Click", kRightBang},
    {{0xF04B, PA}, "xr4Click", kRightBang},
    {{0xF04C, PA}, "xr4Click", kRightBang},
    {{0xF03A, PA}, "xr4Click", kRightBang},
    {{0xF041, PA}, "xr4Click", kRightBang},
    {{0xF06F, PA}, "xr4Click", kRightBang},
    {{0xF06F, PA}, "xr4Click", kLeftOne, true},
    // Any base of category 3.
    {{0xF057, LF}, "xr4Click", kRightBang},
    {{0xF09F, LF}, "xr4Click", kRightBang},
    {{0xF078, NB}, "xr4Click", kRightBang},
    // Everything else takes the left form.
    {{0xF041, NB}, "xr4Click", kLeftOne},
    {{0xF061, PA}, "xr4Click", kLeftOne},
    {{0xF041, LF}, "xr4Click", kLeftOne},
    {{0xF066, LF}, "xr4Click", kLeftOne},
    {{u'x', TX}, "xr4Click", kLeftOne},
    // The gorgon pairs: ("e", "r") types "r" after -, "e" after A; after the Byzantina f a
    // right-hand Byzantina "R" gives way to the left form.
    {{0xF02D, NB}, "xr1Click", 0xF072},
    {{0xF041, NB}, "xr1Click", 0xF065},
    {{0xF066, NB}, "xr2Click", 0xF045},
    {{0xF066, NB}, "xr1Click", 0xF072},
    {{0xF046, NB}, "xr2Click", 0xF052},
};

TEST_F(GorgonTest, VariantChoiceByBase)
{
    for (const VariantRow& row : kVariantRows) {
        SCOPED_TRACE(std::string(row.base.font) + " " + std::to_string(row.base.code) + " " + row.command);
        reset();
        session.composition().oldSignGorgon = row.oldSignGorgon;
        build({row.base});
        run(row.command);
        EXPECT_EQ(codes().back(), row.lastTyped) << std::hex << int(codes().back());
    }
}

} // namespace
} // namespace qz::test
