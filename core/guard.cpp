/*
 * Runs work and swallows FailureShown silently. Any other std::exception becomes the
 * no-active-document message.
 */
#include "guard.h"

#include "messages.h"
#include "session.h"

namespace qz {

void runGuarded(Session& session, const std::function<void()>& work)
{
    try {
        work();
    } catch (const FailureShown&) {
    } catch (const std::exception&) {
        session.prompts().message(messages::kAttention, messages::kNoActiveDocument);
    }
}

} // namespace qz
