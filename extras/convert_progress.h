// The progress of a conversion run as the windows draw it: the conversion
// window's bar and the settings window's bar, each from 0 to 24, with the
// label "Παρακαλώ Περιμένετε..." beside each while a run goes on. The GUI
// implements this; a session without one shows nothing.
#pragma once

#include <QString>

namespace qz {

class PassProgress {
public:
    static constexpr int kMaximum = 24;
    static inline const QString kWaitLabel = QStringLiteral("Παρακαλώ Περιμένετε...");

    virtual ~PassProgress() = default;
    // Both bars and both labels shown or hidden.
    virtual void setShown(bool shown) = 0;
    // The positions of the conversion window's bar and the settings window's bar.
    virtual void setPositions(int conversionBar, int settingsBar) = 0;
};

} // namespace qz
