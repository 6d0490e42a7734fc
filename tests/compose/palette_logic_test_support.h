// A session with the special commands and the initial-martyria panel
// registered, and small helpers to state "before" and "after" as characters.
#pragma once

#include "tests/support/session_fixture.h"

#include "compose/martyria.h"
#include "compose/palette_logic_commands.h"

#include <QObject>

#include <sstream>
#include <string>
#include <vector>

// A namespace of their own: other test files of this program name similar helpers.
namespace qz::test::spc {

inline const QString kByz = QStringLiteral("BZ Byzantina");
inline const QString kLoipa = QStringLiteral("BZ loipa");
inline const QString kFthores = QStringLiteral("BZ Fthores");
inline const QString kIson = QStringLiteral("BZ ison");
inline const QString kPalaia = QStringLiteral("BZ palaia");
inline const QString kXronos = QStringLiteral("BZ xronos");
inline const QString kQz = QStringLiteral("QZ");
inline const QString kText = QStringLiteral("Times New Roman");
inline const QString kNoDocument =
    QStringLiteral("Προσοχή!: Προσοχή! Δεν υπάρχει ενεργό έγγραφο. Πάτησε το κουμπί -W-");

// A character a case puts before the insertion point.
struct Given {
    QString font;
    char16_t code;
};

class SpecialTest : public SessionTest {
protected:
    SpecialTest()
    {
        // Colours and flags that differ per role, so a test sees which role formatted a sign.
        Settings& s = session.settings();
        s.xnormal = 0x000001;
        s.bkanonika = false;
        s.xgorgo = 0x000002;
        s.Bgorgo = true;
        s.xmartyries = 0x000003;
        s.Bmartyries = true;
        s.Smartyries = true;
        s.xmetra = 0x000004;
        s.Bmetra = true;
        s.Smetra = true;
        s.xendikseis = 0x000005;
        s.bendikseis = true;
        QObject::connect(&session, &Session::undoStepsChanged, [this](int steps) { undoHistory.push_back(steps); });
    }

    void given(const std::vector<Given>& before)
    {
        for (const Given& g : before)
            raw(g.font, g.code);
    }

    // Registers a command under name that only notes that it ran.
    void standIn(const QString& name)
    {
        registry.add(name, [this, name](Session&) { ran.push_back(name); });
    }

    // The characters that are not one-point separators.
    std::vector<Char> signs()
    {
        std::vector<Char> out;
        for (const Char& c : chars())
            if (!(c.font == session.settings().qz && c.size == 1.0f))
                out.push_back(c);
        return out;
    }

    int caret() { return doc().selectionEnd(); }

    std::vector<QString> ran;
    std::vector<int> undoHistory;  // every change of the undo step count, in order
};

// One character in a line a failing test prints readably.
inline std::string describe(const Char& c)
{
    std::ostringstream os;
    os << "U+" << std::hex << std::uppercase << int(c.code) << std::dec << " " << c.font.toStdString() << " size "
       << c.size << " colour " << c.color << (c.bold ? " bold" : "") << (c.shadow ? " shadow" : "") << " pos "
       << c.position << " spacing " << c.spacing;
    return os.str();
}

inline std::vector<std::string> describe(const std::vector<Char>& chars)
{
    std::vector<std::string> out;
    for (const Char& c : chars)
        out.push_back(describe(c));
    return out;
}

} // namespace qz::test::spc
