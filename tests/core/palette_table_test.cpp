/*
 * Checks the static palette table returned by paletteGroups() without changing it. The tests check
 * the order, caption and row count of each group, and that every command is a distinct handler
 * name. They check that every row names a character, font, colour and bold flag, and that each
 * row's bold and shadow flags belong to its colour role. The last test finds single rows through
 * findCommand and compares every field of each against a hand-written expectation.
 */
#include "core/palette_table.h"

#include <gtest/gtest.h>

#include <QSet>

#include <algorithm>
#include <iterator>
#include <utility>

using namespace Qt::StringLiterals;

namespace qz {
namespace {

// Result of findCommand: both pointers stay null when no row carries the command; otherwise they
// point at the matching row and its group within the groups returned by paletteGroups().
struct Found {
    const PaletteGroup* group = nullptr;
    const PaletteRow* row = nullptr;
};

// Linear search in table order with an exact, case-sensitive comparison; the first match is
// returned, so a command listed twice would only ever report its first row.
Found findCommand(const QString& command)
{
    for (const auto& group : paletteGroups())
        for (const auto& row : group.rows)
            if (row.command == command)
                return {&group, &row};
    return {};
}

TEST(PaletteTable, GroupsComeInPaletteOrderWithTheirRowCounts)
{
    // Pairs of caption and row count, in the order the table must list them; the entry with an
    // empty caption is the one-row group that the spot check below expects to hold
    // SpeedButton36Click.
    const std::vector<std::pair<QString, std::size_t>> expected = {
        {u"Ανάβαση"_s, 38},
        {u"Κατάβαση"_s, 31},
        {u"Χρονικά Σημεία"_s, 4},
        {u"Χρονικά Σημεία - Αναπνοές (Με αυτόματη τακτοποίηση)"_s, 5},
        {u"Μαρτυρίες"_s, 7},
        {u"Ένταση Φωνής - Ισοκράτημα"_s, 4},
        {u"Ένταση Φωνής - Πένα"_s, 3},
        {u"Χρονική Αγωγή"_s, 7},
        {u"Λοιπά"_s, 12},
        {QString(), 1},
        {u"Διαστολές Μέτρα"_s, 10},
        {u"Ενδείξεις Φθόγγου"_s, 16},
    };
    const auto& groups = paletteGroups();
    // ASSERT rather than EXPECT, because with a different group count the indexed loop below would
    // read past the end of expected.
    ASSERT_EQ(groups.size(), expected.size());
    for (std::size_t i = 0; i < groups.size(); ++i) {
        EXPECT_EQ(groups[i].caption, expected[i].first) << "group " << i;
        EXPECT_EQ(groups[i].rows.size(), expected[i].second) << groups[i].caption.toStdString();
    }
}

TEST(PaletteTable, CommandNamesAreHandlerNamesAndUniqueWhateverTheCase)
{
    // Commands are looked up by name without regard to case, so two names
    // differing only in case would hide one of them.
    QSet<QString> seen;
    for (const auto& group : paletteGroups()) {
        for (const auto& row : group.rows) {
            EXPECT_TRUE(row.command.endsWith(u"Click"_s)) << row.command.toStdString();
            // Longer than five characters rules out a bare "Click" with no name before it.
            EXPECT_GT(row.command.size(), 5) << row.command.toStdString();
            // Lower-casing before the lookup makes names that differ only in case collide,
            // matching the case-blind lookup described above.
            EXPECT_FALSE(seen.contains(row.command.toLower())) << "twice: " << row.command.toStdString();
            seen.insert(row.command.toLower());
        }
    }
}

TEST(PaletteTable, EveryRowIsComplete)
{
    for (const auto& group : paletteGroups()) {
        for (const auto& row : group.rows) {
            SCOPED_TRACE(row.command.toStdString());
            // The shadow pointer is not checked here because the role table below allows a null
            // shadow for two roles.
            EXPECT_NE(row.character, 0);
            EXPECT_NE(row.font, nullptr);
            EXPECT_NE(row.colour, nullptr);
            EXPECT_NE(row.bold, nullptr);
        }
    }
}

TEST(PaletteTable, BoldAndShadowBelongToTheColourRole)
{
    // Each colour role has its own bold flag and, where the settings offer
    // one, its own shadow flag; a row never mixes the flags of two roles.
    struct RoleFlags {
        // The colour member identifies the role; the rows are matched by this pointer alone.
        int Settings::*colour;
        bool Settings::*bold;
        bool Settings::*shadow;
    };
    // Each colour member appears once, so find_if picks a single role; the roles without a shadow
    // setting have a null shadow, and rows of those roles must carry a null shadow too.
    const RoleFlags roles[] = {
        {&Settings::xnormal, &Settings::bkanonika, nullptr},
        {&Settings::xgorgo, &Settings::Bgorgo, nullptr},
        {&Settings::xmartyries, &Settings::Bmartyries, &Settings::Smartyries},
        {&Settings::xentash, &Settings::Bentash, &Settings::Sentash},
        {&Settings::xxronos, &Settings::bxronos, &Settings::Sxronos},
        {&Settings::xmetra, &Settings::Bmetra, &Settings::Smetra},
        {&Settings::xendikseis, &Settings::bendikseis, &Settings::Sendikseis},
    };
    for (const auto& group : paletteGroups()) {
        for (const auto& row : group.rows) {
            SCOPED_TRACE(row.command.toStdString());
            // Pointers to data members compare equal only when they name the same member, so this
            // finds the role whose colour field is the one the row uses.
            const auto it = std::find_if(std::begin(roles), std::end(roles),
                                         [&](const RoleFlags& role) { return role.colour == row.colour; });
            // ASSERT, because the iterator is dereferenced on the next two lines.
            ASSERT_NE(it, std::end(roles)) << "unexpected colour role";
            EXPECT_EQ(row.bold, it->bold);
            EXPECT_EQ(row.shadow, it->shadow);
        }
    }
}

// One row's full expectation; caption is the caption of the group that must contain the row, and a
// zero oldSign means the row's oldSign must be zero.
struct SpotCase {
    QString command;
    QString caption;
    char16_t character;
    QString Settings::*font;
    int Settings::*colour;
    bool Settings::*bold;
    bool Settings::*shadow;
    char16_t oldSign;
};

TEST(PaletteTable, RowsThatAreEasyToMistype)
{
    using S = Settings;
    const SpotCase cases[] = {
        // The same letter in two roles is two different signs.
        {u"a1Click"_s, u"Ανάβαση"_s, u's', &S::normal, &S::xnormal, &S::bkanonika, nullptr, u's'},
        {u"a19Click"_s, u"Ανάβαση"_s, u's', &S::loipa, &S::xnormal, &S::bkanonika, nullptr, u'S'},
        // Two buttons with the same sign and the same old sign.
        {u"f4Click"_s, u"Λοιπά"_s, u't', &S::loipa, &S::xnormal, &S::bkanonika, nullptr, u'o'},
        {u"f5Click"_s, u"Λοιπά"_s, u't', &S::loipa, &S::xnormal, &S::bkanonika, nullptr, u'o'},
        // The line break, outside every group.
        {u"SpeedButton36Click"_s, QString(), 0x000B, &S::normal, &S::xnormal, &S::bkanonika, nullptr, 0},
        {u"o7Click"_s, u"Μαρτυρίες"_s, u'^', &S::normal, &S::xmartyries, &S::Bmartyries, &S::Smartyries, 0},
        // A Latin-1 character in the music font, coloured as a time sign.
        {u"ka4Click"_s, u"Χρονικά Σημεία"_s, 0x00A9, &S::normal, &S::xgorgo, &S::Bgorgo, nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command.toStdString());
        const Found found = findCommand(c.command);
        // Stops the case before found.row and found.group are dereferenced; findCommand sets both
        // or neither.
        ASSERT_NE(found.row, nullptr);
        EXPECT_EQ(found.group->caption, c.caption);
        EXPECT_EQ(found.row->character, c.character);
        EXPECT_EQ(found.row->font, c.font);
        EXPECT_EQ(found.row->colour, c.colour);
        EXPECT_EQ(found.row->bold, c.bold);
        EXPECT_EQ(found.row->shadow, c.shadow);
        EXPECT_EQ(found.row->oldSign, c.oldSign);
    }
}

} // namespace
} // namespace qz
