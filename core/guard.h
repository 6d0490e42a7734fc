// The guard most sign commands put around their work: any failure of the
// document ends the command with the no-document message, shown once.
#pragma once

#include <functional>
#include <stdexcept>

namespace qz {

class Session;

// Thrown after the core insertion has already shown its failure, so that the
// composition that called it stops without showing it a second time.
class FailureShown : public std::runtime_error {
public:
    FailureShown() : std::runtime_error("the failure was shown") {}
};

// Runs work; a failure shows "Προσοχή! Δεν υπάρχει ενεργό έγγραφο..." (unless it was
// shown already) and ends the command. What was typed before the failure stays.
void runGuarded(Session& session, const std::function<void()>& work);

} // namespace qz
