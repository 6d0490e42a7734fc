// A session with the quality-character and time-sign commands, and a short
// notation for the music before and after a command.
//
// A character is ROLE:HHHH, the role being the font it stands in
//   N normal, L loipa, P palaia, I ison, F fthores, X xronos, Q the small-sign font,
//   T a text font; n, l, p: "BZ Byzantina2", "BZ Loipa", "BZ Palaia" (family fonts
//   that differ from the current settings),
// and HHHH its code as the document reports it (U+F000 + code for the music fonts).
// Formatting that differs from what a fixture character has follows the code:
//   @n position, ~x spacing, %n scaling, #n size, !w white.
// "|" is the caret; "[" and "]" enclose a selection. Without a caret in the text
// given to put(), the caret goes to the end.
#pragma once

#include "tests/support/session_fixture.h"

#include "compose/quality_commands.h"
#include "core/memory_document.h"

#include <QRegularExpression>
#include <QStringList>

#include <ostream>

namespace qz::test {

class QualityTest : public SessionTest {
protected:
    QString fontOfRole(QChar role) const
    {
        const Settings& s = session.settings();
        switch (role.unicode()) {
        case 'N': return s.normal;
        case 'L': return s.loipa;
        case 'P': return s.palaia;
        case 'I': return s.ison;
        case 'F': return s.fthores;
        case 'X': return s.xronos;
        case 'Q': return s.qz;
        case 'n': return QStringLiteral("BZ Byzantina2");  // family fonts that are not the current ones
        case 'l': return QStringLiteral("BZ Loipa");
        case 'p': return QStringLiteral("BZ Palaia");
        default: return QStringLiteral("Times New Roman");
        }
    }

    QChar roleOfFont(const QString& font) const
    {
        for (QChar role : QStringLiteral("NLPIFXQnlp"))
            if (fontOfRole(role) == font)
                return role;
        return QChar(u'T');
    }

    // Types the characters of the notation as fixtures.
    void put(const QString& notation)
    {
        int caret = -1;
        for (const QString& token : notation.split(u' ', Qt::SkipEmptyParts)) {
            if (token == u"|") {
                caret = doc().selectionEnd();
                continue;
            }
            const int at = doc().selectionEnd();
            raw(fontOfRole(token[0]), static_cast<char16_t>(token.mid(2, 4).toUInt(nullptr, 16)));
            Font extra;
            for (const QString& part : token.mid(6).split(QRegularExpression(QStringLiteral("(?=[@~%#])")), Qt::SkipEmptyParts)) {
                if (part[0] == u'@')
                    extra.position = part.mid(1).toInt();
                else if (part[0] == u'~')
                    extra.spacing = part.mid(1).toFloat();
                else if (part[0] == u'%')
                    extra.scaling = part.mid(1).toInt();
                else if (part[0] == u'#')
                    extra.size = part.mid(1).toFloat();
            }
            doc().setRange(at, at + 1);
            doc().setSelectionFont(extra);
            doc().setRange(at + 1, at + 1);
        }
        if (caret >= 0)
            doc().setRange(caret, caret);
    }

    // The whole text in the notation, the caret or selection marked.
    QString text()
    {
        MemoryDocument& d = doc();
        const int start = d.selectionStart(), end = d.selectionEnd();
        QStringList out;
        for (int i = 0; i + 1 < d.charactersCount(); ++i) {
            if (i == start)
                out << (start == end ? QStringLiteral("|") : QStringLiteral("["));
            if (i == end && start != end)
                out << QStringLiteral("]");
            d.setRange(i, i + 1);
            const QString code = QString::number(d.selectionText()[0].unicode(), 16).toUpper().rightJustified(4, u'0');
            const CharFormat& f = d.charFormatAt(i);
            QString token = roleOfFont(f.name) + QStringLiteral(":") + code;
            if (f.position != 0)
                token += QStringLiteral("@") + QString::number(f.position);
            if (f.spacing != 0.0f)
                token += QStringLiteral("~") + QString::number(f.spacing);
            if (f.scaling != 100)
                token += QStringLiteral("%") + QString::number(f.scaling);
            if (f.size != 22.0f)
                token += QStringLiteral("#") + QString::number(f.size);
            if (f.color == kColorWhite)
                token += QStringLiteral("!w");
            out << token;
        }
        const int last = d.charactersCount() - 1;
        if (start == last)
            out << (start == end ? QStringLiteral("|") : QStringLiteral("["));
        if (end == last && start != end)
            out << QStringLiteral("]");
        d.setRange(start, end);
        return out.join(u' ');
    }

    // Runs the commands named in a space-separated list ("g4 g4" runs g4Click twice).
    void press(const QString& commands)
    {
        for (const QString& name : commands.split(u' ', Qt::SkipEmptyParts))
            ASSERT_TRUE(run(name + QStringLiteral("Click"))) << name.toStdString();
    }

    // The character at a position, as stored.
    const CharFormat& formatAt(int i) { return doc().charFormatAt(i); }
};

// One golden case: the music before, the commands pressed, the music after and the
// undo step count they leave (0: not looked at).
struct QualityCase {
    const char* name;
    const char* before;
    const char* commands;
    const char* after;
    int undo = 0;
};

inline void PrintTo(const QualityCase& g, std::ostream* os) { *os << g.name; }

// A golden case's name as a test name.
inline std::string qualityCaseName(const ::testing::TestParamInfo<QualityCase>& info) { return info.param.name; }

class QualityCaseTest : public QualityTest, public ::testing::WithParamInterface<QualityCase> {
protected:
    void check()
    {
        const QualityCase& g = GetParam();
        put(QString::fromUtf8(g.before));
        press(QString::fromUtf8(g.commands));
        EXPECT_EQ(text().toStdString(), g.after);
        if (g.undo) {
            EXPECT_EQ(session.undoSteps(), g.undo);
        }
        EXPECT_EQ(prompts.messages().join(u'\n').toStdString(), "");
    }
};

} // namespace qz::test
