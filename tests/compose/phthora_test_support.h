// The room for the ison, measure-bar and phthora cases: the characters before
// the insertion point, the commands pressed, every character after with the
// spacing and position it was given.
#pragma once

#include "tests/support/session_fixture.h"

#include "compose/phthora_commands.h"

#include <cmath>
#include <ostream>
#include <vector>

// A namespace of their own: other test files of this program name similar helpers.
namespace qz::test::imp {

// Fonts as the fixture types them; the roles' own fonts are the factory settings.
inline const QString kByz = QStringLiteral("BZ Byzantina");  // normal role
inline const QString kLoipa = QStringLiteral("BZ Loipa");
inline const QString kPalaia = QStringLiteral("BZ Palaia");
inline const QString kFthores = QStringLiteral("BZ Fthores");  // fthores role
inline const QString kIsonFamily = QStringLiteral("BZ Ison");
inline const QString kIson = QStringLiteral("BZ ison");        // ison role
inline const QString kXronos = QStringLiteral("BZ Xronos");
inline const QString kQz = QStringLiteral("QZ");               // separator marks
inline const QString kText = QStringLiteral("Times New Roman");

struct Given {
    QString font;
    char16_t code;
};

// One character after the command: its code as read back, font, spacing, position.
struct Sign {
    char16_t code;
    QString font;
    float spacing = 0.0f;
    int position = 0;
};

inline bool operator==(const Sign& a, const Sign& b)
{
    return a.code == b.code && a.font == b.font && std::fabs(a.spacing - b.spacing) < 1e-4f &&
           a.position == b.position;
}

inline void PrintTo(const Sign& s, std::ostream* os)
{
    *os << "{U+" << std::hex << static_cast<int>(s.code) << std::dec << " " << s.font.toStdString()
        << " spacing " << s.spacing << " position " << s.position << "}";
}

// size 22, the factory music size: a spacing of k x size.
inline float sp(double k) { return static_cast<float>(k * 22); }

class CompositionTest : public SessionTest {
protected:
    void given(const std::vector<Given>& before)
    {
        for (const Given& g : before)
            raw(g.font, g.code);
    }

    void press(const std::vector<QString>& commands)
    {
        for (const QString& c : commands)
            ASSERT_TRUE(run(c)) << c.toStdString();
    }

    std::vector<Sign> signs()
    {
        std::vector<Sign> out;
        for (const Char& c : chars())
            out.push_back({c.code, c.font, c.spacing, c.position});
        return out;
    }

    int caret() { return doc().selectionEnd(); }
};

} // namespace qz::test::imp
