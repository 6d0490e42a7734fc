// A session with the lyrics window's commands and a line of neumes typed as
// the palette types them (each neume after a one-point blank in the small-
// sign font). With the fixed measure at the default sizes a neume is 18 px
// wide, a lyric letter 10 px, and a pixel is 0.75 pt.
#pragma once

#include "tests/support/session_fixture.h"

#include "core/insertion.h"
#include "lyrics/lyric_layout.h"
#include "lyrics/lyrics_actions.h"
#include "lyrics/lyrics_commands.h"
#include "lyrics/lyrics_texts.h"
#include "lyrics/lyrics_window.h"

#include <QStringList>

#include <ostream>

// Readable texts in failure reports.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace qz::test {

using namespace Qt::StringLiterals;

inline constexpr float kPt = 0.75f;        // points per pixel at 96 dpi
inline constexpr int kNeumePx = 18;        // a neume at 22 pt
inline constexpr int kLetterPx = 10;       // a lyric letter at 12 pt
inline constexpr char16_t kNeume = 0xF06C; // "l" in the neume font, a step down (category 1)

class LyricsTest : public SessionTest {
protected:
    lyrics::LyricsWindow& window() { return lyrics::lyricsWindow(session); }

    // Types n neumes through the palette's insertion.
    void neumes(int n, char16_t ch = u'l')
    {
        const Settings& s = session.settings();
        for (int i = 0; i < n; ++i)
            eisagogi(session, QString(QChar(ch)), s.normal, s.xnormal, false, s.bkanonika);
    }

    // The position of every neume (category 1 to 5) in the document.
    std::vector<int> neumePositions()
    {
        std::vector<int> out;
        const auto all = chars();
        for (std::size_t i = 0; i < all.size(); ++i) {
            const int category = charCategory(QString(QChar(all[i].code)), all[i].font, session.roleFonts());
            if (category >= 1 && category <= 5)
                out.push_back(static_cast<int>(i));
        }
        return out;
    }

    // The document as text: neumes as "N", the blank separators as "·", the rest as typed.
    QString layout()
    {
        QString out;
        for (const Char& c : chars()) {
            const int category = charCategory(QString(QChar(c.code)), c.font, session.roleFonts());
            if (category >= 1 && category <= 5)
                out += u'N';
            else if (c.code == u' ' && c.font == session.settings().qz)
                out += u'·';
            else
                out += QChar(c.code);
        }
        return out;
    }

    // Selects the first neume as the window does, then enters the syllables one by one.
    void enterFromStart(const QStringList& syllables)
    {
        lyrics::navigateToFirst(session);
        for (const QString& s : syllables)
            enter(s);
    }

    void enter(const QString& syllable)
    {
        window().Edit1.setText(syllable);
        lyrics::enterSyllable(session);
    }

    Char at(int position) { return chars().at(static_cast<std::size_t>(position)); }

    int count(char16_t code)
    {
        int n = 0;
        for (const Char& c : chars())
            n += c.code == code;
        return n;
    }
};

} // namespace qz::test
