// The tidy-up panel's commands, as golden cases: the characters and the
// selection before, the command, what the document and the panel show after.
#include "tidy_fixture.h"

#include "core/command_names.h"

namespace qz::test {
namespace {

using Tidy = TidyUtilityTest;

const QString kByz = QStringLiteral("BZ Byzantina");
const QString kLyrics = QStringLiteral("Palatino Linotype");  // the keimeno factory font
const QString kArial = QStringLiteral("Arial");

TEST_F(Tidy, SelectPreviousStepsOverLyricsTahomaAndSmallSignsToTheMusic)
{
    // From the end, select-previous steps back over the lyrics, the Tahoma hyphen and the 1-point
    // QZ blank to the BZ Byzantina 's' at 0. Both previews show it as U+F073, the code 0x73 raised
    // by 0xF000.
    raw(kByz, u's');
    raw(QStringLiteral("QZ"), u' ', 1.0f);
    text(kLyrics, QStringLiteral("κα"));
    raw(QStringLiteral("Tahoma"), u'-');
    text(kLyrics, QStringLiteral("ι"));
    run(cmd::SpeedButton25Click);
    EXPECT_EQ(selection(), std::make_pair(0, 1));
    EXPECT_EQ(tidy().palettePreview(), (TidyPreview{QString(QChar(0xF073)), kByz}));
    EXPECT_EQ(tidy().windowPreview(), tidy().palettePreview());
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(Tidy, SelectPreviousNeverMovesMoreThanFiftyOneCharacters)
{
    raw(kByz, u's');
    // The backward search is capped. From 61 it stops 51 characters back, selecting [10, 11], a
    // lyrics letter, without reaching the neume at 0.
    text(kLyrics, QString(60, u'α'));
    run(cmd::SpeedButton25Click);
    EXPECT_EQ(selection(), std::make_pair(61 - 51, 61 - 50));
    EXPECT_EQ(tidy().palettePreview().font, kLyrics);
}

TEST_F(Tidy, SelectNextStartsAfterTheSelectionAndStopsBeforeTheFinalMark)
{
    // From [0, 1], select-next skips β and selects the neume 'j' at 2, previewed as U+F06A. A
    // second press selects γ at 3 rather than the final paragraph mark.
    text(kLyrics, QStringLiteral("αβ"));
    raw(kByz, u'j');
    text(kLyrics, QStringLiteral("γ"));
    doc().setRange(0, 1);
    run(cmd::SpeedButton31Click);
    EXPECT_EQ(selection(), std::make_pair(2, 3));
    EXPECT_EQ(tidy().palettePreview(), (TidyPreview{QString(QChar(0xF06A)), kByz}));
    run(cmd::SpeedButton31Click);
    EXPECT_EQ(selection(), std::make_pair(3, 4));  // only lyrics after: the last of them
}

TEST_F(Tidy, TheSelectionCommandsStaySilentWithoutADocument)
{
    // Both selection commands swallow a document failure without showing anything.
    doc().setFailing(true);
    run(cmd::SpeedButton25Click);
    run(cmd::SpeedButton31Click);
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(Tidy, RaiseAndLowerMoveEachSelectedCharacterAndKeepTheSelection)
{
    text(kArial, QStringLiteral("abcd"));
    // Character 2 starts at position -3. The cases run on the same text, each starting from the
    // positions the one before left, and the selection is kept every time.
    Font f;
    f.position = -3;
    format(2, f);
    struct Case {
        const char* command;
        int start, end;
        std::vector<int> positions;
    };
    const Case cases[] = {
        {"SpeedButton7Click", 1, 3, {0, 1, -2, 0}},   // both selected characters up
        {"SpeedButton7Click", 3, 3, {0, 1, -2, 1}},   // a caret: the character after it
        {"SpeedButton9Click", 0, 4, {-1, 0, -3, 0}},  // all down
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        doc().setRange(c.start, c.end);
        run(QString::fromLatin1(c.command));
        std::vector<int> positions;
        for (const Char& ch : chars())
            positions.push_back(ch.position);
        EXPECT_EQ(positions, c.positions);
        EXPECT_EQ(selection(), std::make_pair(c.start, c.end));
    }
}

TEST_F(Tidy, MovingRightOrLeftTradesSpacingWithTheCharacterBefore)
{
    text(kArial, QStringLiteral("abc"));
    struct Case {
        const char* command;
        int start, end;
        std::vector<float> spacings;
        std::pair<int, int> after;
    };
    const Case cases[] = {
        {"SpeedButton8Click", 1, 2, {1.0f, -1.0f, 0.0f}, {1, 2}},   // "b" selected: one point right
        {"SpeedButton8Click", 2, 2, {2.0f, -2.0f, 0.0f}, {1, 2}},   // a caret after "b": "b" again
        {"SpeedButton10Click", 2, 3, {2.0f, -3.0f, 1.0f}, {2, 3}},  // "c" one point left
        {"SpeedButton10Click", 1, 1, {3.0f, -3.0f, 1.0f}, {0, 1}},  // "a": nothing before it to widen
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        doc().setRange(c.start, c.end);
        run(QString::fromLatin1(c.command));
        std::vector<float> spacings;
        for (const Char& ch : chars())
            spacings.push_back(ch.spacing);
        EXPECT_EQ(spacings, c.spacings);
        EXPECT_EQ(selection(), c.after);
    }
}

TEST_F(Tidy, WideningAndCondensingTouchOnlySmallCharactersOfTheCurrentLine)
{
    // The caret is in the first line, and the command selects it as [0, 4). The paragraph mark at
    // 4 and the next line's blank are never changed.
    raw(kByz, u's', 22.0f);
    raw(QStringLiteral("QZ"), u' ', 1.0f);
    raw(kLyrics, u'α', 12.0f);
    raw(kArial, u'x', 10.5f);
    raw(kArial, u'\r', 9.0f);  // the next line is left alone
    raw(QStringLiteral("QZ"), u' ', 1.0f);
    doc().setRange(2, 2);
    run(cmd::SpeedButton6Click);
    auto sizes = [&] {
        std::vector<float> out;
        for (const Char& c : chars())
            out.push_back(c.size);
        return out;
    };
    // Widening raised only the 1-point blank, to 1.5. Each condense takes half a point from the
    // small characters (1.5 to 1, 10.5 to 10, then 10 to 9.5), while 22 and 12 stay.
    EXPECT_EQ(sizes(), (std::vector<float>{22.0f, 1.5f, 12.0f, 10.5f, 9.0f, 1.0f}));
    EXPECT_EQ(selection(), std::make_pair(0, 4));  // the line stays selected
    run(cmd::SpeedButton5Click);
    EXPECT_EQ(sizes(), (std::vector<float>{22.0f, 1.0f, 12.0f, 10.0f, 9.0f, 1.0f}));
    run(cmd::SpeedButton5Click);  // a 1-point character is never condensed
    EXPECT_EQ(sizes(), (std::vector<float>{22.0f, 1.0f, 12.0f, 9.5f, 9.0f, 1.0f}));
}

TEST_F(Tidy, SpaceAddsFourSmallBlanksAfterTheSelection)
{
    // The four blanks take their font from qz and their size from MMegethos.
    session.settings().qz = QStringLiteral("QZ2015");
    session.settings().MMegethos = QStringLiteral("26");
    text(kArial, QStringLiteral("ab"));
    doc().setRange(0, 1);
    run(cmd::SpeedButton15Click);
    const auto cs = chars();
    ASSERT_EQ(cs.size(), 6u);
    EXPECT_EQ(cs[0].code, u'a');
    for (std::size_t i = 1; i <= 4; ++i) {
        EXPECT_EQ(cs[i].code, u' ');
        EXPECT_EQ(cs[i].font, QStringLiteral("QZ2015"));
        EXPECT_EQ(cs[i].size, 26.0f);
    }
    EXPECT_EQ(cs[5].code, u'b');
    // The caret ends after the inserted blanks, at 5, with b after it.
    EXPECT_EQ(selection(), std::make_pair(5, 5));
    EXPECT_EQ(session.undoSteps(), 6);
}

TEST_F(Tidy, DeletePreviousRemovesTheCharacterBeforeTheSelectionsEnd)
{
    text(kArial, QStringLiteral("abc"));
    // With [0, 2] selected, b at index 1 is deleted, and the caret is left at 1.
    doc().setRange(0, 2);
    run(cmd::SpeedButton35Click);
    EXPECT_EQ(codes(), (std::vector<char16_t>{u'a', u'c'}));
    EXPECT_EQ(selection(), std::make_pair(1, 1));
}

TEST_F(Tidy, DocumentFailuresShowTheNoDocumentMessage)
{
    doc().setFailing(true);
    // Each of the five commands reports its own failure, so the same message appears five times.
    for (const char* command : {"SpeedButton7Click", "SpeedButton8Click", "SpeedButton5Click", "SpeedButton15Click",
                                "SpeedButton35Click"})
        run(QString::fromLatin1(command));
    EXPECT_EQ(prompts.messages(),
              QStringList(5, QStringLiteral("Προσοχή!: Προσοχή! Δεν υπάρχει ενεργό έγγραφο. Πάτησε το κουμπί -W-")));
}

TEST_F(Tidy, CloseAndReturnHideThePanelOnBothPalettes)
{
    text(kArial, QStringLiteral("ab"));
    Font animated;
    // Close hides the panel on both palettes and sets the selected character's animation back from
    // 2 to 0.
    animated.animation = 2;
    format(0, animated);
    doc().setRange(0, 1);
    tidy().setPanelShown(PaletteKind::Horizontal, true);
    tidy().setPanelShown(PaletteKind::Vertical, true);
    run(cmd::SpeedButton3Click);
    EXPECT_FALSE(tidy().panelShownOnEither());
    EXPECT_EQ(doc().selectionFont().animation, 0);

    int focus = 0;
    // Return hides the panel as well, and asks exactly once for the capture focus.
    QObject::connect(&tidy(), &TidyState::captureFocusRequested, [&] { ++focus; });
    tidy().setPanelShown(PaletteKind::Vertical, true);
    run(cmd::Button2Click);
    EXPECT_FALSE(tidy().panelShownOnEither());
    EXPECT_EQ(focus, 1);
}

TEST_F(Tidy, TheTidyUpButtonTurnsEachPanelOverAndShowsThePreviousCharacter)
{
    raw(kByz, u'k');
    text(kLyrics, QStringLiteral("λα"));
    struct Case {
        const char* name;
        bool h, v;              // before
        bool hAfter, vAfter;
        bool selectsPrevious;
    };
    // Both hidden shows both, only the horizontal swaps them, and both shown hides both. The
    // previous character is selected and previewed only when a panel ends up shown. Before each
    // case the caret is put at 3 and the preview cleared.
    const Case cases[] = {
        {"both hidden", false, false, true, true, true},
        {"only the horizontal", true, false, false, true, true},
        {"both shown", true, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc().setRange(3, 3);
        tidy().showPreview({});
        tidy().setPanelShown(PaletteKind::Horizontal, c.h);
        tidy().setPanelShown(PaletteKind::Vertical, c.v);
        run(cmd::SpeedButton18Click);
        EXPECT_EQ(tidy().panelShown(PaletteKind::Horizontal), c.hAfter);
        EXPECT_EQ(tidy().panelShown(PaletteKind::Vertical), c.vAfter);
        EXPECT_EQ(tidy().palettePreview().font, c.selectsPrevious ? kByz : QString());
        EXPECT_EQ(selection(), c.selectsPrevious ? std::make_pair(0, 1) : std::make_pair(3, 3));
    }
    run(cmd::N8Click);  // the menu item is the same command
    EXPECT_TRUE(tidy().panelShownOnEither());
}

TEST_F(Tidy, TheTidyUpWindowTogglesAndEmptiesItsPreviewWhenItCloses)
{
    // The window starts with its own default preview in BZ Byzantina. Closing it after a
    // select-previous empties the window's preview, while the palette keeps the 'k' as U+F06B.
    EXPECT_EQ(tidy().windowPreview(), (TidyPreview{QStringLiteral("bnnbv"), kByz}));
    run(cmd::move_clientClick);
    EXPECT_TRUE(tidy().windowShown());
    raw(kByz, u'k');
    run(cmd::SpeedButton25Click);
    run(cmd::move_clientClick);
    EXPECT_FALSE(tidy().windowShown());
    EXPECT_EQ(tidy().windowPreview().text, QString());
    EXPECT_EQ(tidy().palettePreview().text, QString(QChar(0xF06B)));
}

TEST_F(Tidy, FoldingActsOnThePalettesTheWindowsReported)
{
    // Only the horizontal frame is reported, and folding lands at x 0 with the folded size. The
    // vertical frame, never reported, stays empty. The second command brings back the reported
    // frame.
    tidy().frame(PaletteKind::Horizontal) = PaletteFrame{300, 40, 1060, 150, false};
    run(cmd::SpeedButton32Click);
    EXPECT_EQ(tidy().frame(PaletteKind::Horizontal), (PaletteFrame{0, 40, 180, 130, true}));
    EXPECT_FALSE(tidy().frame(PaletteKind::Vertical).has_value());
    run(cmd::SpeedButton33Click);
    EXPECT_EQ(tidy().frame(PaletteKind::Horizontal), (PaletteFrame{300, 40, 1060, 150, false}));
}

} // namespace
} // namespace qz::test
