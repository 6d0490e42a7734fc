/*
 * Stores the showing flag and emits showingChanged only when the value actually changes.
 */
#include "tidy_up_window_state.h"

namespace qz::remote {

void TidyUpWindowState::setShowing(bool showing)
{
    if (showing == showing_)
        return;
    showing_ = showing;
    Q_EMIT showingChanged(showing);
}

} // namespace qz::remote
