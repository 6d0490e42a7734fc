// A session with the tidy-up and utility commands.
#pragma once

#include "tests/support/session_fixture.h"

#include "extras/tidy_state.h"
#include "extras/utility_commands.h"

namespace qz::test {

class TidyUtilityTest : public SessionTest {
protected:
    TidyUtilityTest()
    {
        doc();  // there before the first command, so each command is one undo step
    }

    TidyState& tidy() { return tidyState(session); }

    // Sets the format of the character at p.
    void format(int p, const Font& f)
    {
        const int s = doc().selectionStart(), e = doc().selectionEnd();
        doc().setRange(p, p + 1);
        doc().setSelectionFont(f);
        doc().setRange(s, e);
    }

    void text(const QString& font, const QString& letters, float size = 12.0f)
    {
        for (QChar c : letters)
            raw(font, c.unicode(), size);
    }

    std::pair<int, int> selection() { return {doc().selectionStart(), doc().selectionEnd()}; }
};

} // namespace qz::test
