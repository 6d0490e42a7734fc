/*
 * Gives access to the lyrics window state held by the session and creates its continuous-entry
 * timer on first access. It also holds the small helpers for the bracket keys, the Micro limit and
 * the mass-entry panel's geometry.
 */
#include "lyrics_window.h"

#include "lyrics_commands.h"

#include "core/session.h"
#include "settings/number.h"

namespace qz::lyrics {

namespace {

// The bracket keys of the syllable field, one row per key.
struct KeySign {
    char16_t key;
    char16_t sign;
};
constexpr KeySign kKeySigns[] = {
    {u'[', u'u'},
    {u']', u's'},
    {u'{', u'n'},
    {u'}', u'z'},
};

constexpr int kMicroLimit = 100;
constexpr int kPanelHeight = 145;
constexpr int kSmallWindowHeight = 250;
constexpr int kEntryPanelTopWithText = 144;

} // namespace

LyricsWindow& lyricsWindow(Session& session)
{
    LyricsWindow& window = session.state<LyricsWindow>();
    // Made on first access only; the callback dispatches the Timer1Timer command by name rather
    // than calling the tick, and it holds session by reference.
    if (!window.Timer1)
        window.Timer1 = session.timers().makeTimer([&session] { session.run(lyricsCommand(QStringLiteral("Timer1Timer"))); });
    return window;
}

QChar mapSyllableKey(QChar key)
{
    for (const KeySign& k : kKeySigns)
        if (key == QChar(k.key))
            return QChar(k.sign);
    return key;
}

QString clampMicro(const QString& text)
{
    const std::optional<int> value = toInt(text);
    if (!value)
        return QStringLiteral("0");
    if (*value > kMicroLimit)
        return QString::number(kMicroLimit);
    if (*value < -kMicroLimit)
        return QString::number(-kMicroLimit);
    return text;
}

void toggleMassPanel(LyricsWindow& window)
{
    window.PanelRich = !window.PanelRich;
    window.Edit6Visible = window.PanelRich;
    // Height alone picks the direction: at 250 or less the window grows by 145 and moves up 145,
    // which keeps its bottom edge in place; above 250 it shrinks back. PanelRich flips whatever
    // the height.
    if (window.height <= kSmallWindowHeight) {
        window.height += kPanelHeight;
        window.top -= kPanelHeight;
        window.entryPanelTop = kEntryPanelTopWithText;
    } else {
        window.height -= kPanelHeight;
        window.top += kPanelHeight;
        window.entryPanelTop = 0;
    }
}

} // namespace qz::lyrics
