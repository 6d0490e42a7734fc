// Whether the tidy-up window is showing. The remote client opens and closes it;
// the window itself follows showingChanged and reports a close by the user
// through setShowing(false). Kept in the session (Session::state).
#pragma once

#include <QObject>

namespace qz::remote {

class TidyUpWindowState : public QObject {
    Q_OBJECT
public:
    bool showing() const { return showing_; }
    void setShowing(bool showing);
    // Show it when it is not showing, otherwise close it.
    void toggle() { setShowing(!showing_); }

Q_SIGNALS:
    void showingChanged(bool showing);

private:
    bool showing_ = false;
};

} // namespace qz::remote
