// Every simple palette command, group by group: run by name, it types its
// character in its role's font with its colour role's colour, bold and shadow.
#include "tests/support/session_fixture.h"

#include "core/palette_table.h"

namespace qz::test {
namespace {

// Gives every colour field a value of its own and sets every listed bold and shadow flag, so a row
// that reads the wrong field or flag shows up.
class PaletteGroupCommands : public SessionTest, public ::testing::WithParamInterface<std::size_t> {
protected:
    void SetUp() override
    {
        // Distinct values everywhere, so that a row reading the wrong field shows.
        Settings& s = session.settings();
        // Each field gets the running value plus 0x040404: the first gets 0x050607, the second
        // 0x090A0B.
        int colour = 0x010203;
        for (int Settings::*c : {&Settings::xnormal, &Settings::xfthores, &Settings::xendikseis, &Settings::xxronos,
                                 &Settings::xmartyries, &Settings::xison, &Settings::xmetra, &Settings::xgorgo,
                                 &Settings::xsyndesmos, &Settings::xentash, &Settings::xPalaia,
                                 &Settings::xgorthmiko})
            s.*c = (colour += 0x040404);
        for (bool Settings::*b : {&Settings::bkanonika, &Settings::bfthores, &Settings::bendikseis, &Settings::bxronos,
                                  &Settings::Bmartyries, &Settings::Bison, &Settings::Bmetra, &Settings::Bgorgo,
                                  &Settings::Bsyndesmos, &Settings::Bentash, &Settings::Bpalaia, &Settings::Sfthores,
                                  &Settings::Sendikseis, &Settings::Sxronos, &Settings::Smartyries, &Settings::Sison,
                                  &Settings::Smetra, &Settings::Sentash})
            s.*b = true;
    }
};

TEST_P(PaletteGroupCommands, EveryRowTypesItsSignWithItsFormatting)
{
    const PaletteGroup& group = paletteGroups().at(GetParam());
    const Settings& s = session.settings();
    ASSERT_FALSE(group.rows.empty());
    for (const PaletteRow& row : group.rows) {
        SCOPED_TRACE(row.command.toStdString());
        // A new document for each row, so that the last character is always the sign this row
        // typed.
        host.setDocument(std::make_unique<MemoryDocument>());
        ASSERT_TRUE(run(row.command));
        ASSERT_FALSE(chars().empty());
        const Char sign = chars().back();
        // Codes under 0x20 are expected as they are. Others are expected in the private-use range
        // as U+F000 plus the low byte, so 0x61 becomes U+F061.
        const char16_t expected = row.character < 0x20 ? row.character : char16_t(0xF000 | (row.character & 0xFF));
        EXPECT_EQ(sign.code, expected);
        EXPECT_EQ(sign.font, s.*row.font);
        EXPECT_EQ(sign.color, s.*row.colour);
        // All the flags listed above are true, so a row that points at a flag must type bold, and
        // a row with no flag must not.
        EXPECT_EQ(sign.bold, row.bold != nullptr);
        EXPECT_EQ(sign.shadow, row.shadow != nullptr);
        EXPECT_TRUE(prompts.shown().empty());
    }
}

// One instance for each group index, named "group0", "group1" and so on.
INSTANTIATE_TEST_SUITE_P(Groups, PaletteGroupCommands, ::testing::Range<std::size_t>(0, paletteGroups().size()),
                         [](const auto& row) { return "group" + std::to_string(row.param); });

} // namespace
} // namespace qz::test
