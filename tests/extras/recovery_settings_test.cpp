// The settings recovery: the fonts, sizes and colours of a document written
// earlier go into the settings; only real changes raise the flag.
#include "convert_fixture.h"

#include "core/command_names.h"

#include "extras/recovery.h"

namespace qz::test {
namespace {

using namespace Qt::StringLiterals;

class RecoveryTest : public PassTest {
protected:
    // The flag recovery leaves behind, checked after each run.
    bool flag() { return recoveredSettingsFlag(session); }
};

TEST_F(RecoveryTest, AFactoryDocumentChangesNothingAndRaisesNoFlag)
{
    // Written as the factory settings type: neumes black at 22, phthorai red, ison
    // green, lyrics bold italic at 12 lowered by 8, small signs at 12.
    put(u"BZ Byzantina"_s, u'a', {22.0f, 0, false, false, 0});
    put(u"Palatino Linotype"_s, u'Κ', {12.0f, 0, true, false, -8});
    put(u"BZ Fthores"_s, u'q', {22.0f, 255, false, false, 0});
    put(u"BZ ison"_s, u'a', {22.0f, 32768, false, false, 0});
    put(u"QZ"_s, u'u', {12.0f, 0, false, false, 0});
    put(u"QZ"_s, u'n', {12.0f, 255, false, false, 0});
    put(u"BZ Byzantina"_s, u'o', {22.0f, 255, false, false, 0});
    put(u"BZ Byzantina"_s, u'q', {22.0f, 0, false, false, 0});
    // The lyrics character at index 1 is made italic through the selection. Together with the bold
    // it was written with, it matches the factory's bold italic lyrics.
    doc().setRange(1, 2);
    doc().setSelectionFont([] { Font f; f.italic = true; return f; }());
    // A copy of every setting, compared whole afterwards, so a change to any field would show.
    const Settings before = session.settings();

    recoverSettings(session);

    EXPECT_EQ(session.settings(), before);
    EXPECT_FALSE(flag());
}

TEST_F(RecoveryTest, ADocumentInAnotherFamilyAndColourIsTakenOver)
{
    // Every family and colour differs from the factory here. The QZByzantine 'a' gives normal,
    // xnormal 255, MMegethos 24 and bkanonika, and Times New Roman gives keimeno at 14 lowered by
    // 6.
    put(u"QZByzantine"_s, u'a', {24.0f, 255, true, false, 0});
    put(u"Times New Roman"_s, u'Κ', {14.0f, 0, false, false, -6});
    put(u"QZFthores"_s, u'q', {24.0f, 0x00AA00, true, true, 0});
    put(u"QZLoipa"_s, u'S', {24.0f, 0, false, false, 0});
    put(u"QZ Palaia"_s, u'A', {24.0f, 0, false, false, 0});
    put(u"QZ Ison"_s, u'a', {24.0f, 0x0000AA, false, true, 0});
    // In QZ2015, 'u' gives usMegethos 10, and 'z' gives gorMegethos 9 and xgorthmiko.
    put(u"QZ2015"_s, u'u', {10.0f, 0, false, false, 0});
    put(u"QZ2015"_s, u'z', {9.0f, 0x00BB00, false, false, 0});
    put(u"QZXronos"_s, u's', {24.0f, 0x0C0C0C, true, false, 0});
    put(u"QZByzantine"_s, u'1', {24.0f, 0x0D0D0D, false, true, 0});
    put(u"QZByzantine"_s, u'o', {24.0f, 0x0E0E0E, true, true, 0});
    put(u"QZLoipa"_s, u'M', {24.0f, 0x0F0F0F, true, false, 0});
    put(u"QZ Palaia"_s, u'_', {24.0f, 0x101010, true, false, 0});
    put(u"QZ Ison"_s, 0x82, {24.0f, 0x111111, true, true, 0});
    put(u"QZByzantine"_s, u'.', {24.0f, 0x121212, true, false, 0});

    recoverSettings(session);

    const Settings& s = session.settings();
    EXPECT_TRUE(flag());
    EXPECT_EQ(s.normal, u"QZByzantine"_s);
    EXPECT_EQ(s.xnormal, 255);
    EXPECT_EQ(s.MMegethos, u"24"_s);
    EXPECT_TRUE(s.bkanonika);
    EXPECT_EQ(s.keimeno, u"Times New Roman"_s);
    EXPECT_EQ(s.Pmegethos, u"14"_s);
    EXPECT_EQ(s.apostash, u"-6"_s);
    EXPECT_FALSE(s.entona);
    EXPECT_FALSE(s.plagia);
    EXPECT_EQ(s.fthores, u"QZFthores"_s);
    EXPECT_EQ(s.xfthores, 0x00AA00);
    EXPECT_TRUE(s.bfthores);
    EXPECT_TRUE(s.Sfthores);
    EXPECT_EQ(s.loipa, u"QZLoipa"_s);
    EXPECT_EQ(s.palaia, u"QZ Palaia"_s);
    EXPECT_EQ(s.ison, u"QZ Ison"_s);
    EXPECT_EQ(s.xison, 0x0000AA);
    EXPECT_TRUE(s.Sison);
    EXPECT_EQ(s.qz, u"QZ2015"_s);
    EXPECT_EQ(s.usMegethos, u"10"_s);
    EXPECT_EQ(s.gorMegethos, u"9"_s);
    EXPECT_EQ(s.xgorthmiko, 0x00BB00);
    EXPECT_EQ(s.xronos, u"QZXronos"_s);
    EXPECT_EQ(s.xxronos, 0x0C0C0C);
    EXPECT_TRUE(s.bxronos);
    EXPECT_EQ(s.xmartyries, 0x0D0D0D);
    EXPECT_TRUE(s.Smartyries);
    EXPECT_EQ(s.xmetra, 0x0E0E0E);
    EXPECT_EQ(s.xgorgo, 0x0F0F0F) << "no gorgon in the basic font: the further signs' one";
    EXPECT_EQ(s.xsyndesmos, 0x101010) << "found in the old signs' font, the last else";
    EXPECT_EQ(s.xentash, 0x111111);
    EXPECT_TRUE(s.Sentash);
    EXPECT_EQ(s.xPalaia, 0x121212);
    EXPECT_TRUE(s.Bpalaia);
}

TEST_F(RecoveryTest, SmallSignsUAndSNameTheSmallSignFontBeforeNAndZ)
{
    session.settings().qz = u"Other"_s;
    // Both 'u' in QZ2015 and 'n' in QZ are present. qz is taken from 'u', while 'n' still sets
    // gorMegethos to 13.
    put(u"QZ2015"_s, u'u', {11.0f});
    put(u"QZ"_s, u'n', {13.0f});
    recoverSettings(session);
    EXPECT_EQ(session.settings().qz, u"QZ2015"_s);
    EXPECT_EQ(session.settings().gorMegethos, u"13"_s);
}

TEST_F(RecoveryTest, TheLyricsSearchStepsOverSpacingCharactersAtMostElevenTimes)
{
    struct Case {
        int spacedNeumes;
        const char16_t* keimeno;
    };
    // Neumes each followed by a spacing character in Tahoma, then a neume with lyrics.
    for (const Case c : {Case{0, u"Courier New"}, Case{10, u"Courier New"}, Case{11, u"Palatino Linotype"}}) {
        SCOPED_TRACE(c.spacedNeumes);
        doc().wholeStory();
        doc().typeBackspace();
        // The settings are reset for each case, so keimeno starts from the factory value every
        // time.
        session.settings() = Settings();
        for (int i = 0; i < c.spacedNeumes; ++i) {
            put(u"BZ Byzantina"_s, u'a', {22.0f, 0, false, false, 0});
            // Half the spacing characters are in lower-case tahoma. Both spellings are stepped
            // over as spacing characters.
            put(i % 2 ? u"Tahoma"_s : u"tahoma"_s, u' ', {12.0f});
        }
        put(u"BZ Byzantina"_s, u'a', {22.0f, 0, false, false, 0});
        put(u"Courier New"_s, u'Κ', {12.0f});
        recoverSettings(session);
        EXPECT_EQ(session.settings().keimeno, QString::fromUtf16(c.keimeno));
    }
}

TEST_F(RecoveryTest, TheOnDemandQuestionRecoversOnlyOnYes)
{
    put(u"QZByzantine"_s, u'a', {24.0f, 255, false, false, 0});
    // The command asks before recovering. No leaves normal at BZ Byzantina and the flag down, and
    // Yes recovers and raises it. The command counts as handled either way.
    prompts.answer = Answer::No;
    EXPECT_TRUE(run(cmd::RecoverSettingsClick));
    EXPECT_EQ(prompts.messages(), QStringList{recoveryCaption() + u": "_s + recoveryOnDemandQuestion()});
    EXPECT_EQ(session.settings().normal, u"BZ Byzantina"_s);
    EXPECT_FALSE(flag());

    prompts.answer = Answer::Yes;
    EXPECT_TRUE(run(cmd::RecoverSettingsClick));
    EXPECT_EQ(session.settings().normal, u"QZByzantine"_s);
    EXPECT_TRUE(flag());
}

TEST_F(RecoveryTest, CancellingTheOfferSwitchesItOff)
{
    put(u"QZByzantine"_s, u'a', {24.0f, 255, false, false, 0});
    // Cancel turns format_auto off and recovers nothing, and the offer's default button is No.
    // Answering No later keeps format_auto as it was.
    prompts.answer = Answer::Cancel;
    EXPECT_EQ(offerRecovery(session), Answer::Cancel);
    EXPECT_FALSE(session.settings().format_auto);
    EXPECT_EQ(session.settings().normal, u"BZ Byzantina"_s);
    EXPECT_TRUE(prompts.messages().first().endsWith(u"πάτησε Άκυρο. "_s));
    EXPECT_EQ(prompts.lastDefaultButton, Answer::No);  // Enter keeps the settings as they are

    session.settings().format_auto = true;
    prompts.answer = Answer::No;
    EXPECT_EQ(offerRecovery(session), Answer::No);
    EXPECT_TRUE(session.settings().format_auto);
    EXPECT_FALSE(flag());
}

TEST_F(RecoveryTest, AFailureEndsTheRecoveryAndGoesUp)
{
    put(u"QZByzantine"_s, u'a', {24.0f, 255, false, false, 0});
    // A failing document makes recoverSettings throw PortError. The click command, after Yes,
    // shows it as a plain message.
    doc().setFailing(true);
    EXPECT_THROW(recoverSettings(session), PortError);
    prompts.answer = Answer::Yes;
    run(cmd::RecoverSettingsClick);
    EXPECT_EQ(prompts.shown().back().kind, RecordingPrompts::Shown::Message) << "the general error report";
}

} // namespace
} // namespace qz::test
