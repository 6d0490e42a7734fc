// A session with the initial-letter commands, a document without text effects,
// and a look at the whole format of one character.
#pragma once

#include "tests/support/session_fixture.h"

#include "extras/initial_commands.h"

namespace qz::test {

using namespace Qt::StringLiterals;

// A word processor whose font object has no TextShadow or Line members.
class NoEffectsDocument : public MemoryDocument {
public:
    void setSelectionFont(const Font& font) override
    {
        if (font.textShadowVisible || font.textShadowType || font.textShadowTransparency || font.textShadowBlur ||
            font.lineVisible || font.lineWeight || font.lineDashStyle || font.lineForeColor)
            throw PortError("Unknown name: TextShadow");
        MemoryDocument::setSelectionFont(font);
    }
};

class InitialTest : public SessionTest {
protected:
    InitialTest()
    {
        doc();
    }

    const CharFormat& at(int p) { return doc().charFormatAt(p); }
    QString text() { return chars().empty() ? QString() : textOf(chars()); }

    static QString textOf(const std::vector<Char>& all)
    {
        QString out;
        for (const Char& c : all)
            out += QChar(c.code);
        return out;
    }

    // Plain text typed in a font at a size, caret after it.
    void type(const QString& font, const QString& s, float size = 12.0f)
    {
        for (QChar c : s)
            raw(font, c.unicode(), size);
    }
};

} // namespace qz::test
