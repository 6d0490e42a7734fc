/*
 * Defines the key, type, macro-record and macro-play tokens. Each check parses the rest with the
 * same parser its run step uses, so the run step reads the parsed value without testing it again.
 * key goes through the application-wide key handler, with a view built from the engine's windows
 * and panels, and its actions are then applied back. type goes to the capture field. The macro
 * tokens work on the document inside an UndoGroup.
 */
#include "keyboard_tokens.h"

#include "keyboard/capture_field.h"
#include "keyboard/key_handler.h"
#include "keyboard/keyboard_state.h"
#include "keyboard/macro_store.h"
#include "keyboard/polytonic_keyboard.h"

#include "extras/tidy_state.h"

#include "core/document_port.h"
#include "core/key_state.h"
#include "core/session.h"

#include <optional>

namespace qz::cli {

namespace {

using namespace Qt::StringLiterals;

struct ParsedKey {
    Key key = Key::Other;
    Modifiers modifiers;
};

// The first part is looked up with keyFromName and the rest are modifiers in any case.
// "Z+ctrl+Alt" gives Z with ctrl and alt, and an unknown key or modifier gives nullopt.
std::optional<ParsedKey> parseKey(const QString& rest)
{
    const QStringList parts = rest.split(u'+');
    const auto key = keyFromName(parts.first());
    if (!key)
        return std::nullopt;
    ParsedKey out{*key, {}};
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString mod = parts[i].toLower();
        if (mod == u"ctrl"_s)
            out.modifiers.ctrl = true;
        else if (mod == u"alt"_s)
            out.modifiers.alt = true;
        else if (mod == u"shift"_s)
            out.modifiers.shift = true;
        else
            return std::nullopt;
    }
    return out;
}

std::optional<QChar> parseTyped(const QString& rest)
{
    // A single character is taken literally before the names are tried, so "e" is the letter and
    // "Enter" in any case is a carriage return.
    if (rest.size() == 1)
        return rest[0];
    if (rest.compare(u"Enter"_s, Qt::CaseInsensitive) == 0)
        return QChar(u'\r');
    if (rest.compare(u"Space"_s, Qt::CaseInsensitive) == 0)
        return QChar(u' ');
    return std::nullopt;
}

std::optional<int> parseButton(const QString& rest)
{
    bool ok = false;
    const int n = rest.toInt(&ok);
    // The number must parse and also pass MacroStore::validButton; "x" and numbers it refuses both
    // give nullopt.
    return ok && MacroStore::validButton(n) ? std::optional<int>(n) : std::nullopt;
}

// What a headless session shows: the windows and panels the engine keeps.
ShellView engineView(Session& session)
{
    // The view is filled only with the tidy-up window and the polytonic, tidy-up and phthora
    // panels; both palettes get the same polytonic and phthora state.
    ShellView view;
    const TidyState& tidy = tidyState(session);
    const bool polytonic = polytonicKeyboard(session).panelOpen();
    const bool phthora = session.phthoraGroupVisible();
    view.setWindow(ToolWindow::TidyUp, tidy.windowShown());
    for (Palette p : {Palette::Horizontal, Palette::Vertical}) {
        // Maps each Palette to the PaletteKind that the tidy state keys its panels by.
        const PaletteKind kind = p == Palette::Horizontal ? PaletteKind::Horizontal : PaletteKind::Vertical;
        view.setPanel(p, PalettePanel::Polytonic, polytonic);
        view.setPanel(p, PalettePanel::TidyUp, tidy.panelShown(kind));
        view.setPanel(p, PalettePanel::PhthoraGroup, phthora);
    }
    return view;
}

// The window side of the actions, as far as a headless session has it.
void applyToEngineWindows(Session& session, const std::vector<KeyAction>& actions)
{
    TidyState& tidy = tidyState(session);
    // Only the two tidy-up close actions matter here. Closing the tidy-up panel hides it on both
    // palettes, and every other action is passed over.
    for (const KeyAction& a : actions) {
        if (a.kind == KeyAction::CloseWindow && a.window == ToolWindow::TidyUp)
            tidy.setWindowShown(false);
        if (a.kind == KeyAction::ClosePanel && a.panel == PalettePanel::TidyUp) {
            tidy.setPanelShown(PaletteKind::Horizontal, false);
            tidy.setPanelShown(PaletteKind::Vertical, false);
        }
    }
}

void runKey(TokenContext& context, const QString& rest)
{
    // validate has already accepted rest, so parseKey yields a value. ctrl and alt held by the
    // ctrl: and alt: tokens are added, while shift comes only from the token itself.
    ParsedKey k = *parseKey(rest);
    k.modifiers.ctrl = k.modifiers.ctrl || context.keys.ctrl;
    k.modifiers.alt = k.modifiers.alt || context.keys.alt;
    const KeyResult result = handleApplicationKey(k.key, k.modifiers, engineView(context.session));
    // The actions returned by applyKeyActions are then given to the engine-side windows.
    applyToEngineWindows(context.session, applyKeyActions(context.session, result));
}

void runType(TokenContext& context, const QString& rest)
{
    Session& session = context.session;
    // The palette became active before the first key: the table is read then.
    if (!keyboardState(session).tableRead)
        reloadKeyboardTable(session);
    captureKeyPress(session, *parseTyped(rest), captureView(session));
}

template <typename F>
void onDocument(TokenContext& context, F&& work)
{
    DocumentPort& document = context.session.document();
    // The group lives until work returns and ends with this function's scope.
    UndoGroup group(&document);
    work(document);
}

} // namespace

std::vector<TokenExtension> keyboardTokenExtensions()
{
    // Each check text names the form it wants and quotes the rejected token back.
    return {
        {u"key"_s,
         [](const QString& rest) {
             return parseKey(rest) ? QString() : u"key wants NAME[+ctrl|+alt|+shift...]: key:"_s + rest;
         },
         runKey},
        {u"type"_s,
         [](const QString& rest) {
             return parseTyped(rest) ? QString() : u"type wants one character, Enter or Space: type:"_s + rest;
         },
         runType},
        {u"macro-record"_s,
         [](const QString& rest) {
             return parseButton(rest) ? QString() : u"macro-record wants a button 1 to 12: macro-record:"_s + rest;
         },
         [](TokenContext& context, const QString& rest) {
             const int n = *parseButton(rest);
             onDocument(context, [&](DocumentPort& d) { recordMacro(d, macroStore(context.session).button(n)); });
         }},
        {u"macro-play"_s,
         [](const QString& rest) {
             return parseButton(rest) ? QString() : u"macro-play wants a button 1 to 12: macro-play:"_s + rest;
         },
         [](TokenContext& context, const QString& rest) {
             const int n = *parseButton(rest);
             onDocument(context, [&](DocumentPort& d) { playMacro(d, macroStore(context.session).button(n)); });
         }},
    };
}

} // namespace qz::cli
