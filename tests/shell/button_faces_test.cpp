// A sign button's face is what its command types under the current settings;
// the buttons of the old-sign face table follow the mode in their fixed fonts.
#include "tests/support/session_fixture.h"

#include "shell/button_faces.h"

namespace qz::test {
namespace {

using namespace Qt::StringLiterals;

TEST_F(SessionTest, AFaceIsTheGlyphItsCommandTypesInItsRoleAndColour)
{
    FaceRehearsal faces(registry);
    Settings s = session.settings();
    s.normal = u"DejaVu Sans"_s;
    s.loipa = u"DejaVu Serif"_s;
    s.xnormal = 0x0000FF;  // red in 0x00BBGGRR
    const struct {
        const char16_t* command;
        const char16_t* text;
        QString font;
    } cases[] = {
        {u"a1Click", u"s", s.normal},
        {u"a19Click", u"s", s.loipa},   // the same character in another role is another sign
        {u"a6Click", u"\u00A2", s.normal},  // a symbol-font code drawn as its low byte
    };
    for (const auto& c : cases) {
        const ButtonFace face = faces.rehearse(QString::fromUtf16(c.command), s);
        EXPECT_EQ(face.text, QString::fromUtf16(c.text)) << QString::fromUtf16(c.command).toStdString();
        EXPECT_EQ(face.font, c.font) << QString::fromUtf16(c.command).toStdString();
        EXPECT_EQ(face.colour, 0x0000FF) << QString::fromUtf16(c.command).toStdString();
    }
}

TEST_F(SessionTest, RehearsingLeavesTheChantersDocumentAndStateAlone)
{
    FaceRehearsal faces(registry);
    raw(u"BZ Byzantina"_s, u's');
    const auto before = chars();
    faces.faceOf(u"a1Click"_s, u"a1"_s, session.settings(), false);
    faces.faceOf(u"SpeedButton1Click"_s, u"SpeedButton1"_s, session.settings(), false);
    EXPECT_EQ(chars().size(), before.size());
    EXPECT_FALSE(session.oldSignMode());
}

TEST_F(SessionTest, FaceTableButtonsFollowTheOldSignMode)
{
    FaceRehearsal faces(registry);
    const Settings& s = session.settings();
    const struct {
        const char16_t* command;
        const char16_t* button;
        bool mode;
        const char16_t* text;
        const char16_t* font;
    } cases[] = {
        {u"e3Click", u"e3", true, u"J", u"BZ Palaia"},
        {u"e3Click", u"e3", false, u"-", u"BZ Byzantina"},
        {u"b1Click", u"b1", true, u"z", u"BZ Palaia"},
        {u"b1Click", u"b1", false, u"a", u"BZ Loipa"},
    };
    for (const auto& c : cases) {
        const ButtonFace face = faces.faceOf(QString::fromUtf16(c.command), QString::fromUtf16(c.button), s, c.mode);
        EXPECT_EQ(face.text, QString::fromUtf16(c.text)) << QString::fromUtf16(c.button).toStdString() << " " << c.mode;
        EXPECT_EQ(face.font, QString::fromUtf16(c.font)) << QString::fromUtf16(c.button).toStdString() << " " << c.mode;
    }
    // A button outside the table keeps the glyph its command types in both modes.
    EXPECT_EQ(faces.faceOf(u"c1Click"_s, u"c1"_s, s, true), faces.faceOf(u"c1Click"_s, u"c1"_s, s, false));
}

} // namespace
} // namespace qz::test
