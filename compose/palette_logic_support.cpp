/*
 * Shared helpers for the special commands; openMenu shows the menu through the session's prompts
 * and runs the chosen entry's command itself, so callers only check the returned index.
 */
#include "palette_logic_support.h"

#include "core/guard.h"
#include "core/document_port.h"
#include "core/font_roles.h"
#include "core/insertion.h"
#include "core/messages.h"
#include "core/session.h"

#include "settings/number.h"

#include <exception>

namespace qz::special {

void guarded(Session& session, const std::function<void()>& work) { runGuarded(session, work); }

int musicSize(const Session& session) { return requireInt(session.settings().MMegethos); }

void typeNeume(Session& session, const QString& ch, const QString& font)
{
    const Settings& s = session.settings();
    eisagogiOrStop(session, ch, font, s.xnormal, false, s.bkanonika);
}

void formatLastTyped(DocumentPort& doc, const Font& font)
{
    const int end = doc.selectionEnd();
    // Formats [end-1, end), then collapses the selection at end so typing continues after the
    // formatted character.
    doc.formatRange(end - 1, end, font);
    doc.setRange(end, end);
}

bool isKernedBar(Session& session, const DocChar& c)
{
    return (c.text == sym(0xF04F) || c.text == sym(0xF050) || c.text == sym(0xF07B)) &&
           isByzantinaFont(c.font, session.roleFonts());
}

std::vector<MenuEntry> commandMenu(const QStringList& commands)
{
    std::vector<MenuEntry> out;
    // Each command's name serves as both the text shown and the command run.
    for (const QString& c : commands)
        out.push_back({c, c});
    return out;
}

int openMenu(Session& session, const QString& anchor, const std::vector<MenuEntry>& entries)
{
    QStringList texts;
    for (const MenuEntry& e : entries)
        texts << e.text;
    const int chosen = session.prompts().menu(anchor, texts);
    // An index outside the entries, such as a dismissal, is reported as -1 and runs nothing.
    if (chosen < 0 || chosen >= static_cast<int>(entries.size()))
        return -1;
    if (!entries[chosen].command.isEmpty())
        session.run(entries[chosen].command);
    return chosen;
}

} // namespace qz::special
