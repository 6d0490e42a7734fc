// Golden cases for the gorgon composition: the characters before the
// insertion point, one command, the rule it must follow and the characters
// after it (code as read back, font, position, spacing).
#pragma once

#include "tests/support/session_fixture.h"

#include "compose/gorgon.h"
#include "compose/gorgon_commands.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace qz::test {

// Fonts of the default settings and of the family table.
inline constexpr const char* NB = "BZ Byzantina";  // the normal role
inline constexpr const char* LP = "BZ loipa";      // the loipa role
inline constexpr const char* LF = "BZ Loipa";      // a loipa font of the family table
inline constexpr const char* PA = "BZ palaia";     // the palaia role
inline constexpr const char* XR = "BZ xronos";     // the xronos role
inline constexpr const char* QZ = "QZ";            // the small-sign role
inline constexpr const char* TX = "Times New Roman";

// One character. In 'before' it is typed as given (code, font, size 22 or 'size', then the
// position and spacing); in 'after' size and colour are checked only when given.
struct Ch {
    char16_t code;
    const char* font;
    int position = 0;
    float spacing = 0.0f;
    float size = 0.0f;
    int color = -1;
};

struct GorgonCase {
    std::string name;
    std::vector<Ch> before;
    const char* command;
    const char* rule;
    std::vector<Ch> after;
    int undo;
    bool oldSignGorgon = false;           // the flag before the press
    const char* size = "22";              // MMegethos
    std::optional<std::pair<int, int>> selection = {};  // default: collapsed after the last character
};

inline void PrintTo(const GorgonCase& c, std::ostream* os) { *os << c.name << " (" << c.command << ")"; }

// The case tables of the ordinary and the special rules (each rule at least once).
const std::vector<GorgonCase>& ordinaryCases();
const std::vector<GorgonCase>& specialCases();

class GorgonTest : public SessionTest {
protected:
    // A fresh document and the factory state of everything a press reads.
    void reset()
    {
        host.setDocument(std::make_unique<MemoryDocument>());
        prompts.clear();
        session.setUndoSteps(0);
        session.composition().oldSignGorgon = false;
        session.settings().MMegethos = QStringLiteral("22");
    }

    void build(const std::vector<Ch>& chars)
    {
        for (const Ch& c : chars) {
            raw(QString::fromUtf8(c.font), c.code, c.size > 0 ? c.size : 22.0f);
            if (c.position == 0 && c.spacing == 0.0f)
                continue;
            const int end = doc().selectionEnd();
            doc().setRange(end - 1, end);
            Font f;
            f.position = c.position;
            f.spacing = c.spacing;
            doc().setSelectionFont(f);
            doc().setRange(end, end);
        }
    }

    QString lastRule() { return session.state<GorgonTrace>().lastRule; }

    void expectDocument(const std::vector<Ch>& expected)
    {
        const std::vector<Char> got = chars();
        ASSERT_EQ(got.size(), expected.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            SCOPED_TRACE("character " + std::to_string(i));
            const Ch& e = expected[i];
            EXPECT_EQ(got[i].code, e.code) << std::hex << int(got[i].code) << " != " << int(e.code);
            EXPECT_EQ(got[i].font, QString::fromUtf8(e.font));
            EXPECT_EQ(got[i].position, e.position);
            EXPECT_NEAR(got[i].spacing, e.spacing, 1e-4);
            if (e.size > 0) {
                EXPECT_EQ(got[i].size, e.size);
            }
            if (e.color >= 0) {
                EXPECT_EQ(got[i].color, e.color);
            }
        }
    }

    void expectSelection(int start, int end)
    {
        EXPECT_EQ(doc().selectionStart(), start);
        EXPECT_EQ(doc().selectionEnd(), end);
    }

    // Runs one golden case from a fresh document.
    void check(const GorgonCase& c)
    {
        SCOPED_TRACE(c.name + " (" + c.command + ")");
        reset();
        session.settings().MMegethos = QString::fromUtf8(c.size);
        session.composition().oldSignGorgon = c.oldSignGorgon;
        build(c.before);
        ASSERT_TRUE(run(QString::fromUtf8(c.command)));
        EXPECT_EQ(lastRule(), QString::fromUtf8(c.rule));
        expectDocument(c.after);
        EXPECT_EQ(session.undoSteps(), c.undo);
        const int n = static_cast<int>(c.after.size());
        const auto [start, end] = c.selection.value_or(std::pair{n, n});
        expectSelection(start, end);
        EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join(u'\n').toStdString();
    }
};

} // namespace qz::test
