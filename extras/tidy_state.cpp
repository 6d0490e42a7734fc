/*
 * Holds the tidy-up state and emits a signal only on a real change, so the windows that follow it
 * do not refresh for nothing.
 */
#include "tidy_state.h"

#include "core/session.h"

namespace qz {

TidyState::TidyState()
    : windowPreview_{QString::fromUtf16(kWindowInitialText), QString::fromUtf16(kWindowFont)}
{
}

void TidyState::setPanelShown(PaletteKind palette, bool shown)
{
    bool& panel = panels_[index(palette)];
    // The early return keeps an unchanged value from firing panelsChanged.
    if (panel == shown)
        return;
    panel = shown;
    Q_EMIT panelsChanged();
}

void TidyState::showPreview(const TidyPreview& preview)
{
    palettePreview_ = preview;
    windowPreview_ = preview;
    Q_EMIT previewChanged();
}

void TidyState::setWindowShown(bool shown)
{
    if (shown == windowShown_)
        return;
    windowShown_ = shown;
    // Only closing the window clears its preview; opening it shows whatever preview it held
    // before.
    if (!shown) {
        windowPreview_.text.clear();
        Q_EMIT previewChanged();
    }
    Q_EMIT windowShownChanged(shown);
}

TidyState& tidyState(Session& session) { return session.state<TidyState>(); }

} // namespace qz
