// "Περί της Εφαρμογής": the version label, OK, and two labels that open the
// user guide and the online library. Closing it the first time lets the
// palettes start work.
#pragma once

#include <QDialog>

class QLabel;

namespace qz::app {

class Desktop;

class AboutWindow : public QDialog {
    Q_OBJECT
public:
    explicit AboutWindow(Desktop& desktop);
    QLabel* versionLabel() const { return version_; }

protected:
    void done(int result) override;

private:
    Desktop& desktop_;
    QLabel* version_ = nullptr;
};

} // namespace qz::app
