/*
 * Implements one press of the toolbar switch. The press either hides every normal command bar
 * after a warning and records which ones were showing, or restores the recorded states. The port
 * adapter passes visibility through to the document port and keeps the shared flag in step.
 */
#include "utility_toolbars.h"

#include "core/document_port.h"
#include "core/messages.h"
#include "core/prompts.h"

namespace qz {

void PortCommandBars::setVisible(int, bool visible)
{
    // visible() answers from this flag alone, so every set must update it as well.
    document_.setCommandBarsVisible(visible);
    shown_ = visible;
}

void toggleToolbars(CommandBars& bars, Prompts& prompts, ToolbarSwitch& state)
{
    const int count = bars.count();
    if (count <= 0)
        return;
    if (state.hideNext) {
        prompts.message(messages::kAttention, kToolbarWarning);
        state.caption = kToolbarMenuShow;
        state.remembered.clear();
        for (int i = 1; i <= count; ++i) {
            if (bars.type(i) != CommandBars::kNormalToolbar)
                continue;
            state.remembered[i] = bars.visible(i);
            bars.setVisible(i, false);
        }
    } else {
        state.caption = kToolbarMenuHideAgain;
        for (int i = 1; i <= count; ++i) {
            if (bars.type(i) != CommandBars::kNormalToolbar)
                continue;
            // A toolbar that came after the hiding has nothing to go back to.
            if (const auto it = state.remembered.find(i); it != state.remembered.end())
                bars.setVisible(i, it->second);
        }
    }
    // This is reached only when every call above has returned, so a throwing call leaves hideNext
    // as it was and the same press can be repeated.
    state.hideNext = !state.hideNext;
}

} // namespace qz
