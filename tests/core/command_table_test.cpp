// The command table: one row per command name, every row in a group that
// exists, every palette button and face-table button with its row, lookups
// that ignore case as the registry does, and the enabled checks.
#include "core/command_names.h"
#include "core/command_table.h"
#include "core/face_table.h"
#include "core/palette_table.h"

#include "tests/support/session_fixture.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QSet>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace qz {
namespace {

TEST(CommandTable, NamesAndGroupIdsAreUniqueIgnoringCase)
{
    QHash<QString, int> names;
    for (const CommandRow& row : commandTable())
        ++names[QString(row.name).toLower()];
    QStringList twice;
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        if (it.value() > 1)
            twice << it.key();
    EXPECT_TRUE(twice.isEmpty()) << twice.join(' ').toStdString();

    QSet<QString> ids;
    QStringList idsTwice;
    for (const CommandGroup& group : commandGroups()) {
        if (ids.contains(group.id))
            idsTwice << group.id;
        ids << group.id;
    }
    EXPECT_TRUE(idsTwice.isEmpty()) << idsTwice.join(' ').toStdString();
}

TEST(CommandTable, EveryRowSitsInAKnownGroupAndEveryGroupHoldsRows)
{
    for (const CommandRow& row : commandTable())
        EXPECT_NE(findCommandGroup(row.group), nullptr) << QString(row.name).toStdString();
    for (const CommandGroup& group : commandGroups()) {
        EXPECT_FALSE(commandsOfGroup(group.id).empty()) << QString(group.id).toStdString();
        // The command that shows the group or turns its pages is a command of the table.
        if (!group.toggle.isEmpty()) {
            const CommandRow* toggle = findCommand(group.toggle);
            ASSERT_NE(toggle, nullptr) << QString(group.toggle).toStdString();
            EXPECT_TRUE(toggle->toggles) << QString(group.toggle).toStdString();
        }
        // Two pages come as a pair and are turned by the group's toggle.
        EXPECT_EQ(group.pages[0].control.isEmpty(), group.pages[1].control.isEmpty());
        if (group.hasPages()) {
            EXPECT_FALSE(group.toggle.isEmpty()) << QString(group.id).toStdString();
        }
    }
}

// Every button of the palette's sign groups has its row, in the group of the same
// caption; the buttons outside the captioned groups sit with the other palette buttons.
TEST(CommandTable, EveryPaletteSignButtonHasItsRowInItsGroup)
{
    int checked = 0;
    for (const PaletteGroup& palette : paletteGroups()) {
        for (const PaletteRow& sign : palette.rows) {
            ++checked;
            const CommandRow* row = findCommand(sign.command);
            ASSERT_NE(row, nullptr) << sign.command.toStdString();
            EXPECT_EQ(row->owner, CommandOwner::Engine) << sign.command.toStdString();
            const CommandGroup* group = findCommandGroup(row->group);
            ASSERT_NE(group, nullptr);
            if (palette.caption.isEmpty())
                EXPECT_EQ(group->id, groups::paletteButtons) << sign.command.toStdString();
            else
                EXPECT_EQ(group->caption, palette.caption) << sign.command.toStdString();
        }
    }
    EXPECT_GT(checked, 0);
}

TEST(CommandTable, EveryButtonOfTheOldSignFacesHasARow)
{
    for (const FaceRow& face : oldSignFaces())
        for (const QString& button : face.buttons)
            EXPECT_NE(findCommand(QString(button + u"Click"_s)), nullptr) << button.toStdString();
}

TEST(CommandTable, LookupIgnoresCaseAndFindsNothingForUnknownNames)
{
    const CommandRow* row = findCommand(u"A1CLICK");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->name, cmd::a1Click);
    EXPECT_EQ(row->group, groups::anavasi);
    EXPECT_EQ(findCommand(u"tpoihtikoform.bitbtn10click")->name, cmd::TpoihtikoForm_BitBtn10Click);
    EXPECT_EQ(findCommand(u"a1"), nullptr);
    EXPECT_EQ(findCommand(u""), nullptr);
    EXPECT_EQ(findCommandGroup(u"nosuchgroup"), nullptr);
}

// What the palettes show: the groups with two pages, the hints and captions, the
// toggles and the rows another layer registers.
TEST(CommandTable, GroupsAndRowsCarryTheirPagesCaptionsAndHints)
{
    const CommandGroup* quality = findCommandGroup(groups::poiotita);
    ASSERT_NE(quality, nullptr);
    EXPECT_EQ(quality->toggle, cmd::show4Click);
    EXPECT_EQ(quality->pages[0].control, "GroupBoxPoiotitas"_L1);
    EXPECT_EQ(quality->pages[1].control, "GroupBoxPalaia"_L1);
    EXPECT_EQ(quality->pages[1].caption, u"Παλαιά Σημάδια"_s);
    EXPECT_FALSE(findCommandGroup(groups::xronika)->hasPages());

    struct Case {
        QLatin1StringView name;
        QString caption, hint;
        bool toggles;
        CommandOwner owner;
    };
    const Case cases[] = {
        {cmd::SpeedButton4Click, {}, u"Αναίρεση"_s, false, CommandOwner::Engine},
        {cmd::SpeedButton1Click, {}, u"Παλαιά Σημάδια"_s, true, CommandOwner::Engine},
        {cmd::a3Click, u"x"_s, {}, false, CommandOwner::Engine},
        {cmd::k1Click, u"(Ν)"_s, {}, false, CommandOwner::Engine},
        {cmd::pn12Click, u"διαλ"_s, {}, true, CommandOwner::Engine},
        {cmd::ConnectWordClick, u"W "_s, u"Σύνδεση με Word ή WPS"_s, false, CommandOwner::Engine},
        {cmd::N18Click, u"Απόκρυψη Γραμμών Εργαλείων Word "_s, {}, true, CommandOwner::Engine},
        {cmd::TpoihtikoForm_RichTenClick, {}, u"Καταχώρηση πολλών φθόγγων"_s, false, CommandOwner::Engine},
        {cmd::V_HClick, {}, u"Αλλαγή Διάταξης"_s, true, CommandOwner::Engine},
        {cmd::Speed_KatoClick, {}, u"Μαρτυρίες της Μέσης ή της Υπάτης Διαπασών"_s, true, CommandOwner::Engine},
        {cmd::show7Click, {}, {}, true, CommandOwner::Engine},
        {cmd::settingsWindowClick, u"Ρυθμίσεις"_s, {}, false, CommandOwner::Window},
    };
    for (const Case& c : cases) {
        const CommandRow* row = findCommand(c.name);
        ASSERT_NE(row, nullptr) << QString(c.name).toStdString();
        EXPECT_EQ(row->caption, c.caption) << QString(c.name).toStdString();
        EXPECT_EQ(row->hint, c.hint) << QString(c.name).toStdString();
        EXPECT_EQ(row->toggles, c.toggles) << QString(c.name).toStdString();
        EXPECT_EQ(row->owner, c.owner) << QString(c.name).toStdString();
    }
}

class CommandTableSession : public test::SessionTest {};

// The small lyric signs of the lyrics window can be typed only while the lyrics use them.
TEST_F(CommandTableSession, SmallLyricSignsAreEnabledOnlyWhileTheLyricsUseThem)
{
    const QLatin1StringView signs[] = {cmd::TpoihtikoForm_uQZClick, cmd::TpoihtikoForm_sQZClick,
                                       cmd::TpoihtikoForm_nQZClick, cmd::TpoihtikoForm_zQZClick};
    for (const bool use : {true, false}) {
        session.values().CheckBox4 = use;
        for (QLatin1StringView name : signs)
            EXPECT_EQ(findCommand(name)->isEnabled(session), use) << QString(name).toStdString();
        EXPECT_TRUE(findCommand(cmd::a1Click)->isEnabled(session));
    }
}

} // namespace
} // namespace qz
