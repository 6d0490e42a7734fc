// Syllables centred under their neumes: the spacing of the neume, of the last
// syllable character and of the separator, for narrow, wide and split
// syllables, with the fine adjustment and what follows the syllable.
#include "lyrics_fixture.h"

namespace qz::test {
namespace {

class Spacing : public LyricsTest {};

TEST_F(Spacing, NarrowSyllableKeepsTheNextNeumeOneNeumeWidthOn)
{
    neumes(2);
    enterFromStart({u"α"_s});
    EXPECT_EQ(layout(), u"·Nα_·N"_s);
    // The neume pulls the syllable back under its middle, the syllable gives the room back.
    EXPECT_FLOAT_EQ(at(1).spacing, -(kPt * kNeumePx / 2 + kPt * kLetterPx / 2));
    EXPECT_FLOAT_EQ(at(2).spacing, kPt * kNeumePx / 2 - kPt * kLetterPx / 2);
    // Neume and syllable together advance the line by the neume's width alone.
    const float advance = kPt * kNeumePx + at(1).spacing + kPt * kLetterPx + at(2).spacing;
    EXPECT_FLOAT_EQ(advance, kPt * kNeumePx);
    const Char separator = at(3);
    EXPECT_EQ(separator.font, session.settings().qz);
    EXPECT_EQ(separator.size, 12.0f);
    EXPECT_EQ(separator.spacing, 0.0f);
}

TEST_F(Spacing, FineAdjustmentAddsATenthOfAPointPerCharacterAndUnit)
{
    neumes(2);
    session.values().Micro = u"5"_s;
    enterFromStart({u"α"_s});
    EXPECT_FLOAT_EQ(at(2).spacing, 5 * 1 / 10.0f + kPt * (kNeumePx - kLetterPx) / 2);
}

TEST_F(Spacing, OneLetterWiderThanItsNeumeIsNeverSplit)
{
    session.settings().Pmegethos = u"30"_s;  // a letter of 24 px under a neume of 18 px
    session.values().Micro = u"5"_s;
    const int P = 24;
    neumes(2);
    enterFromStart({u"Ω"_s});
    EXPECT_EQ(layout(), u"·NΩ_·N"_s);
    EXPECT_FLOAT_EQ(at(1).spacing, -kPt * (kNeumePx + P) / 2);
    EXPECT_FLOAT_EQ(at(2).spacing, kPt * (kNeumePx - P) / 2 + 5 * 1 / 10.0f);
    EXPECT_FLOAT_EQ(at(3).spacing, kPt * (P - kNeumePx) / 2);
}

TEST_F(Spacing, TwoLettersWiderThanTheNeumeStandAroundIt)
{
    neumes(2);
    enterFromStart({u"Κύ"_s});
    EXPECT_EQ(layout(), u"·ΚNύ_·N"_s);
    const float M = kNeumePx, Pafter = kLetterPx, W = kLetterPx;
    const Char leading = at(1);
    EXPECT_EQ(leading.font, session.settings().keimeno);
    EXPECT_EQ(leading.size, 12.0f);
    EXPECT_EQ(leading.position, -8);
    EXPECT_FALSE(leading.shadow);
    EXPECT_FLOAT_EQ(leading.spacing, -kPt * (M - Pafter + W) / 2);
    EXPECT_FLOAT_EQ(at(2).spacing, -(kPt * M / 2 + kPt * Pafter / 2 - kPt * W / 2));
    EXPECT_FLOAT_EQ(at(3).spacing, kPt * M / 2 - kPt * Pafter / 2 - kPt * W / 2);
    EXPECT_FLOAT_EQ(at(4).spacing, -(kPt * M / 2 - kPt * Pafter / 2 - kPt * W / 2 - kPt * W / 10));
}

TEST_F(Spacing, ASecondSyllableOnTheSameNeumeReplacesTheFirstAndItsLeadingLetter)
{
    neumes(2);
    enterFromStart({u"Κύ"_s});
    lyrics::navigate(session, lyrics::Direction::Backward, 1);
    EXPECT_EQ(window().Edit1.text, u"Κύ"_s);  // read back with its leading letter
    enter(u"ρι"_s);
    EXPECT_EQ(layout(), u"·ρNι_·N"_s);
    lyrics::navigateToFirst(session);
    enter(u"α"_s);
    EXPECT_EQ(layout(), u"·Nα_·N"_s);
}

TEST_F(Spacing, AnEmptySyllableErasesTheOldOneAndKeepsTheSeparator)
{
    neumes(2);
    enterFromStart({u"Κύ"_s});
    lyrics::navigateToFirst(session);
    enter(u""_s);
    EXPECT_EQ(layout(), u"·N_·N"_s);
    // The separator follows the neume, so nothing after it moves the line: spacing 0.
    EXPECT_EQ(at(1).spacing, 0.0f);
    EXPECT_EQ(at(2).spacing, 0.0f);
}

TEST_F(Spacing, WhatTheFollowingCharactersMoveIsTakenBack)
{
    // Neumes typed with no blank between them, the next two already spaced.
    const QString& font = session.settings().normal;
    raw(font, u'l');
    raw(font, u'l');
    raw(font, u'l');
    doc().setRange(1, 2);
    Font f;
    f.spacing = -1.5f;
    doc().setSelectionFont(f);
    doc().setRange(2, 3);
    f.spacing = -2.0f;
    doc().setSelectionFont(f);

    enterFromStart({u"α"_s});
    EXPECT_EQ(layout(), u"Nα_NN"_s);
    const float I = -1.5f + -2.0f;
    EXPECT_FLOAT_EQ(at(1).spacing, kPt * (kNeumePx - kLetterPx) / 2 - I);
    EXPECT_EQ(at(2).spacing, 0.0f);  // the separator, before the next neume
}

TEST_F(Spacing, EnteringTwiceAddsNoSecondSeparator)
{
    neumes(3);
    enterFromStart({u"α"_s, u"Κύ"_s});
    lyrics::navigateToFirst(session);
    enter(u"α"_s);
    enter(u"Κύ"_s);
    EXPECT_EQ(layout(), u"·Nα_·ΚNύ_·N"_s);
}

} // namespace
} // namespace qz::test
