// A session with the document-pass commands, a way to write characters with a
// given format, and a progress sink that records what the bars show.
#pragma once

#include "tests/support/session_fixture.h"

#include "extras/convert_commands.h"
#include "extras/convert_progress.h"

#include <QStringList>

#include <utility>
#include <vector>

namespace qz::test {

class RecordingProgress : public PassProgress {
public:
    // "shown", "hidden", or "C,S" for the two bars' positions.
    QStringList events;

    void setShown(bool shown) override { events << (shown ? QStringLiteral("shown") : QStringLiteral("hidden")); }
    void setPositions(int conversionBar, int settingsBar) override
    {
        events << QStringLiteral("%1,%2").arg(conversionBar).arg(settingsBar);
    }
};

// How a fixture character is written before a pass.
struct Look {
    float size = 30.0f;
    int colour = 0x777777;
    bool bold = true;
    bool shadow = true;
    int position = 0;
};

class PassTest : public SessionTest {
protected:
    PassTest()
    {
        doc();  // there before the first command
    }

    // Types code in font with the look given; returns its position.
    int put(const QString& font, char16_t code, const Look& look = {})
    {
        const int at = doc().selectionEnd();
        raw(font, code, look.size);
        Font f;
        f.color = look.colour;
        f.bold = look.bold;
        f.shadow = look.shadow;
        f.position = look.position;
        doc().setRange(at, at + 1);
        doc().setSelectionFont(f);
        doc().setRange(at + 1, at + 1);
        return at;
    }

    const CharFormat& at(int p) { return doc().charFormatAt(p); }

    // The code and format of every character but the final mark.
    std::vector<std::pair<char16_t, CharFormat>> snapshot()
    {
        std::vector<std::pair<char16_t, CharFormat>> out;
        for (int i = 0; i + 1 < doc().charactersCount(); ++i)
            out.emplace_back(doc().storedCode(i), doc().charFormatAt(i));
        return out;
    }
};

} // namespace qz::test
