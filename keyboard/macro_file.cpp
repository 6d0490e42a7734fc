/*
 * Moves the twelve programmable buttons between a MacroStore and macro.ini. readMacros and
 * writeMacros walk buttons 1 to 12 through one section per button, and loadMacroFile and
 * saveMacroFile tie them to the path that the session's KeyboardFiles gives.
 */
#include "macro_file.h"

#include "keyboard_state.h"

#include "settings/ini_file.h"
#include "settings/number.h"

#include "core/session.h"

#include <algorithm>
#include <cmath>

namespace qz {

namespace {

// Button 3 gives "ch3", and key("size", 7) gives "size7".
QString section(int n) { return QStringLiteral("ch%1").arg(n); }
QString key(const char* name, int j) { return QLatin1String(name) + QString::number(j); }

std::optional<int> readInt(const IniFile& ini, const QString& sec, const QString& k)
{
    const auto v = ini.value(sec, k);
    // Empty for a missing key or when toInt yields no number, so each caller falls back to the
    // value it already has.
    return v ? toInt(*v) : std::nullopt;
}

// Files written where the decimal separator is a comma hold "22,5".
std::optional<float> readFloat(const IniFile& ini, const QString& sec, const QString& k)
{
    const auto v = ini.value(sec, k);
    if (!v)
        return std::nullopt;
    QString text = *v;
    text.replace(u',', u'.');
    bool ok = false;
    // "22,5" becomes "22.5" and reads as 22.5; text that does not parse, or parses to an infinity
    // or NaN, counts as missing.
    const float f = text.toFloat(&ok);
    if (!ok || !std::isfinite(f))
        return std::nullopt;
    return f;
}

// Nine significant digits let every float read back as the same value, and QString::number always
// writes a point, never a comma.
QString floatText(float f) { return QString::number(static_cast<double>(f), 'g', 9); }

void readButton(const IniFile& ini, int n, MacroButton& b)
{
    const QString sec = section(n);
    b.name = ini.readString(sec, QStringLiteral("ButtonName"), b.name);
    // A missing or non-numeric plithos means nothing is recorded; a count of 150 is cut to 100, so
    // the loop below never reaches past the slots that can be recorded.
    if (const auto count = readInt(ini, sec, QStringLiteral("plithos")))
        b.count = std::clamp(*count, 0, MacroButton::kMaxRecorded);
    else
        b.count = 0;

    std::optional<char16_t> previousCode;
    for (int j = 1; j <= b.count; ++j) {
        MacroChar& c = b.chars[static_cast<std::size_t>(j - 1)];
        const auto code = readInt(ini, sec, key("char", j));
        // A code outside 1 .. 0xFFFF counts like a missing key and keeps the previous code; until
        // a first valid code turns up, the slot's text stays as it was.
        if (code && *code > 0 && *code <= 0xFFFF)
            previousCode = static_cast<char16_t>(*code);
        if (previousCode)
            c.text = QString(QChar(*previousCode));
        c.font = ini.readString(sec, key("font", j), c.font);
        // Each of these attributes that the file lacks keeps the slot's current value.
        c.position = readInt(ini, sec, key("position", j)).value_or(c.position);
        c.spacing = readFloat(ini, sec, key("spacing", j)).value_or(c.spacing);
        c.size = readFloat(ini, sec, key("size", j)).value_or(c.size);
        c.color = readInt(ini, sec, key("color", j)).value_or(c.color);
        c.bold = readInt(ini, sec, key("bold", j)).value_or(c.bold);
    }
}

} // namespace

void readMacros(const IniFile& ini, MacroStore& store)
{
    for (int n = 1; n <= MacroStore::kButtons; ++n)
        readButton(ini, n, store.button(n));
}

void writeMacros(const MacroStore& store, IniFile& ini)
{
    for (int n = 1; n <= MacroStore::kButtons; ++n) {
        const MacroButton& b = store.button(n);
        const QString sec = section(n);
        const int count = std::clamp(b.count, 0, MacroButton::kMaxRecorded);
        ini.writeString(sec, QStringLiteral("ButtonName"), b.name);
        ini.writeInteger(sec, QStringLiteral("plithos"), count);
        for (int j = 1; j <= count; ++j) {
            const MacroChar& c = b.chars[static_cast<std::size_t>(j - 1)];
            // An empty text writes no char key, so a later read gives this slot the code of the
            // character before it.
            if (!c.text.isEmpty())
                ini.writeInteger(sec, key("char", j), c.text.at(0).unicode());
            ini.writeString(sec, key("font", j), c.font);
            ini.writeString(sec, key("spacing", j), floatText(c.spacing));
            ini.writeInteger(sec, key("position", j), c.position);
            ini.writeString(sec, key("size", j), floatText(c.size));
            ini.writeInteger(sec, key("color", j), c.color);
            ini.writeInteger(sec, key("bold", j), c.bold);
        }
    }
}

void loadMacroFile(Session& session)
{
    const QString path = keyboardFiles(session).macroIni();
    if (path.isEmpty())
        return;
    const IniFile ini = IniFile::load(path);
    if (!ini.existed() || ini.unreadable())
        return;
    readMacros(ini, macroStore(session));
}

void saveMacroFile(Session& session)
{
    IniFile ini = IniFile::load(keyboardFiles(session).macroIni());
    writeMacros(macroStore(session), ini);
    ini.save();
}

} // namespace qz

