/*
 * Holds twelve buttons and copies formatted characters between them and a DocumentPort.
 * recordMacro reads the whole document one character at a time, playMacro types the characters
 * back after the selection and reapplies each one's format, and the Session overloads pick button
 * n of the session's store.
 */
#include "macro_store.h"

#include "core/document_port.h"
#include "core/session.h"

#include <algorithm>

namespace qz {

MacroStore::MacroStore()
{
    for (int n = 1; n <= kButtons; ++n)
        button(n).name = QStringLiteral("Macro%1").arg(n);
}

void recordMacro(DocumentPort& document, MacroButton& button)
{
    document.wholeStory();
    const int start = document.selectionStart();
    const int end = document.selectionEnd();
    // The final paragraph mark is not part of the group.
    const int count = std::clamp(end - 1 - start, 0, MacroButton::kMaxRecorded);
    for (int i = 0; i < count; ++i) {
        const int p = start + i;
        document.setRange(p, p + 1);
        const Font f = document.selectionFont();
        MacroChar& slot = button.chars[static_cast<std::size_t>(i)];
        slot.text = document.selectionText();
        slot.font = f.name.value_or(QString());
        slot.position = f.position.value_or(0);
        slot.spacing = f.spacing.value_or(0.0f);
        slot.color = f.color.value_or(0);
        slot.size = f.size.value_or(0.0f);
        // An attribute the document does not report is stored as zero or empty; bold is kept as -1
        // or 0.
        slot.bold = f.bold.value_or(false) ? -1 : 0;
    }
    button.count = count;
}

void playMacro(DocumentPort& document, const MacroButton& button)
{
    // Replay starts at the end of the selection, which is collapsed there so nothing selected is
    // replaced.
    const int after = document.selectionEnd();
    document.setRange(after, after);
    const int count = std::clamp(button.count, 0, MacroButton::kMaxRecorded);
    for (int i = 0; i < count; ++i) {
        const MacroChar& c = button.chars[static_cast<std::size_t>(i)];
        Font typing;
        typing.name = QStringLiteral("qz");
        document.setSelectionFont(typing);
        document.typeText(c.text.isEmpty() ? QStringLiteral(" ") : c.text);
        const int end = document.selectionEnd();
        // Selects the character just typed so that the attributes below apply to it alone.
        document.setRange(end - 1, end);
        // One attribute at a time, in this order, so a refused value leaves the
        // ones before it applied.
        Font f;
        f.name = c.font;
        document.setSelectionFont(f);
        f = {};
        f.position = c.position;
        document.setSelectionFont(f);
        f = {};
        f.spacing = c.spacing;
        document.setSelectionFont(f);
        f = {};
        f.size = c.size;
        document.setSelectionFont(f);
        f = {};
        f.color = c.color;
        document.setSelectionFont(f);
        f = {};
        f.bold = c.bold != 0;
        document.setSelectionFont(f);
        document.setRange(end, end);
    }
}

MacroStore& macroStore(Session& session) { return session.state<MacroStore>(); }

void recordMacro(Session& session, int n)
{
    // Checked here because button() uses std::array::at, which throws for 0 or 13.
    if (!MacroStore::validButton(n))
        return;
    recordMacro(session.document(), macroStore(session).button(n));
}

void playMacro(Session& session, int n)
{
    if (!MacroStore::validButton(n))
        return;
    playMacro(session.document(), macroStore(session).button(n));
}

} // namespace qz
