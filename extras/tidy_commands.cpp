#include "tidy_commands.h"

#include "tidy_state.h"

#include "core/command_names.h"
#include "core/command_registry.h"
#include "core/document_port.h"
#include "core/format_each.h"
#include "core/font_roles.h"
#include "core/messages.h"
#include "core/session.h"

#include "settings/number.h"

#include <exception>

namespace qz {

namespace {

using namespace Qt::StringLiterals;

constexpr int kFurtherSteps = 50;  // characters stepped over beyond the first
constexpr float kSmallSizeLimitCondense = 11.0f;
constexpr float kSmallSizeLimitWiden = 10.0f;
constexpr float kSizeStep = 0.5f;
constexpr int kSpaceUndoSteps = 6;
const QString kFourSpaces = u"    "_s;

template <typename F>
void guarded(Session& session, F&& work)
{
    try {
        work(session.document());
    } catch (const std::exception&) {
        session.prompts().message(messages::kAttention, messages::kNoActiveDocument);
    }
}

// Characters the selection steps over: the lyrics, text typed in Tahoma and the
// small signs (separators and the like), which are never what one wants to nudge.
bool steppedOver(Session& session, const Font& font)
{
    if (!font.name)
        return false;
    const QString& name = *font.name;
    return name == session.settings().keimeno || name == u"Tahoma"_s || isQzFont(name, session.roleFonts());
}

void showSelected(Session& session, DocumentPort& document)
{
    TidyState& state = tidyState(session);
    state.showPreview(TidyPreview{document.selectionText(), document.selectionFont().name.value_or(QString())});
    state.requestTidyFieldFocus();
}

// The selection [start, end) stays as it was; a caret is set again, so that it takes the
// format of the character before it as a caret set anew does.
void keepSelection(DocumentPort& document, int start, int end)
{
    if (start == end)
        document.setRange(start, end);
}

// Each character of the selection (the one after a caret) gets its position
// moved by delta points; the selection stays.
void nudgePosition(DocumentPort& document, int delta)
{
    const int start = document.selectionStart();
    const int end = document.selectionEnd();
    const int last = start == end ? start + 1 : end;
    formatEach(document, start, last, [&](const RangeRead& c) {
        Font f;
        f.position = c.font.position.value_or(0) + delta;
        return std::optional<Font>(f);
    });
    keepSelection(document, start, end);
}

void addSpacing(DocumentPort& document, int start, float delta)
{
    Font f;
    f.spacing = document.readRange(start, start + 1).font.spacing.value_or(0.0f) + delta;
    document.formatRange(start, start + 1, f);
}

// Moves the selected character (or the one before a caret) by delta points: the
// character before it gets delta more spacing and it gets delta less, so what
// follows stays in place. The moved character ends selected.
void nudgeHorizontally(DocumentPort& document, float delta)
{
    const int start = document.selectionStart();
    const int end = document.selectionEnd();
    // A step left collapses a selection to its start, or moves a caret back one.
    const int at = start == end ? start - 1 : start;
    if (at < 0)
        return;
    if (at > 0)
        addSpacing(document, at - 1, delta);
    addSpacing(document, at, -delta);
    document.setRange(at, at + 1);
}

// Every character of the line of the insertion point whose size passes the test
// gets the step added; the line stays selected.
template <typename Test>
void resizeLine(DocumentPort& document, Test test, float step)
{
    document.homeKey(false);
    document.endKey(true);
    const int start = document.selectionStart();
    const int end = document.selectionEnd();
    formatEach(document, start, end, [&](const RangeRead& c) -> std::optional<Font> {
        const std::optional<float> size = c.font.size;
        if (!size || !test(*size))
            return std::nullopt;
        Font f;
        f.size = *size + step;
        return f;
    });
    keepSelection(document, start, end);
}

void typeSpace(Session& session, DocumentPort& document)
{
    const Settings& s = session.settings();
    const int size = requireInt(s.MMegethos);
    const int end = document.selectionEnd();
    document.insertAfter(kFourSpaces);
    const int after = end + static_cast<int>(kFourSpaces.size());
    document.setRange(end, after);
    Font f;
    f.name = s.qz;
    f.size = static_cast<float>(size);
    document.setSelectionFont(f);
    document.setRange(after, after);
    session.setUndoSteps(kSpaceUndoSteps);
}

void hidePanels(Session& session)
{
    TidyState& state = tidyState(session);
    state.setPanelShown(PaletteKind::Horizontal, false);
    state.setPanelShown(PaletteKind::Vertical, false);
}

// The tidy-up button and menu item: each palette's panel turns over; when one
// comes into view the panels show the character before the insertion point.
void togglePanels(Session& session)
{
    TidyState& state = tidyState(session);
    bool madeVisible = false;
    for (PaletteKind palette : {PaletteKind::Horizontal, PaletteKind::Vertical}) {
        const bool shown = !state.panelShown(palette);
        state.setPanelShown(palette, shown);
        madeVisible = madeVisible || shown;
    }
    if (madeVisible)
        session.run(cmd::SpeedButton25Click);
}

void foldPalettes(Session& session)
{
    TidyState& state = tidyState(session);
    for (PaletteKind palette : {PaletteKind::Horizontal, PaletteKind::Vertical}) {
        std::optional<PaletteFrame>& frame = state.frame(palette);
        if (frame)
            frame = foldOrUnfold(palette, *frame, state.unfoldedFrame(palette), state.screenLeft);
    }
    state.announceFrames();
}

} // namespace

void selectPreviousCharacter(Session& session)
{
    try {
        DocumentPort& document = session.document();
        int p = document.selectionStart();
        document.setRange(p - 1, p);
        for (int step = 0; step < kFurtherSteps && p > 1 && steppedOver(session, document.selectionFont()); ++step) {
            --p;
            document.setRange(p - 1, p);
        }
        showSelected(session, document);
    } catch (const std::exception&) {
        // The selection commands stay silent.
    }
}

void selectNextCharacter(Session& session)
{
    try {
        DocumentPort& document = session.document();
        int p = document.selectionEnd();
        document.setRange(p, p + 1);
        for (int step = 0; step < kFurtherSteps && p + 2 < document.charactersCount()
                           && steppedOver(session, document.selectionFont());
             ++step) {
            ++p;
            document.setRange(p, p + 1);
        }
        showSelected(session, document);
    } catch (const std::exception&) {
    }
}

void registerTidyCommands(CommandRegistry& registry)
{
    registry.add(cmd::SpeedButton25Click, selectPreviousCharacter);
    registry.add(cmd::SpeedButton31Click, selectNextCharacter);
    registry.add(cmd::SpeedButton7Click,
                 [](Session& s) { guarded(s, [](DocumentPort& d) { nudgePosition(d, +1); }); });
    registry.add(cmd::SpeedButton9Click,
                 [](Session& s) { guarded(s, [](DocumentPort& d) { nudgePosition(d, -1); }); });
    registry.add(cmd::SpeedButton8Click,
                 [](Session& s) { guarded(s, [](DocumentPort& d) { nudgeHorizontally(d, +1.0f); }); });
    registry.add(cmd::SpeedButton10Click,
                 [](Session& s) { guarded(s, [](DocumentPort& d) { nudgeHorizontally(d, -1.0f); }); });
    registry.add(cmd::SpeedButton5Click, [](Session& s) {
        guarded(s, [](DocumentPort& d) {
            resizeLine(d, [](float size) { return size < kSmallSizeLimitCondense && size > 1.0f; }, -kSizeStep);
        });
    });
    registry.add(cmd::SpeedButton6Click, [](Session& s) {
        guarded(s, [](DocumentPort& d) {
            resizeLine(d, [](float size) { return size < kSmallSizeLimitWiden; }, kSizeStep);
        });
    });
    registry.add(cmd::SpeedButton15Click,
                 [](Session& s) { guarded(s, [&s](DocumentPort& d) { typeSpace(s, d); }); });
    registry.add(cmd::SpeedButton35Click, [](Session& s) {
        guarded(s, [](DocumentPort& d) {
            const int end = d.selectionEnd();
            d.setRange(end, end);
            d.typeBackspace();
        });
    });
    registry.add(cmd::SpeedButton3Click, [](Session& s) {
        hidePanels(s);
        guarded(s, [](DocumentPort& d) {
            Font f;
            f.animation = 0;
            d.setSelectionFont(f);
        });
    });
    registry.add(cmd::Button2Click, [](Session& s) {
        hidePanels(s);
        tidyState(s).requestCaptureFocus();
    });
    registry.add(cmd::SpeedButton32Click, foldPalettes);
    registry.add(cmd::SpeedButton33Click, foldPalettes);
    registry.add(cmd::N8Click, togglePanels);
    registry.add(cmd::SpeedButton18Click, togglePanels);
    registry.add(cmd::move_clientClick, [](Session& s) {
        TidyState& state = tidyState(s);
        state.setWindowShown(!state.windowShown());
    });
}

} // namespace qz
