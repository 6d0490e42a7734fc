/*
 * Builds the modal, always-on-top about dialog: a large bold title, a subtitle, the version row,
 * two link labels and an OK button. Each link label runs its command through the Desktop it was
 * given. Closing the dialog by any route passes through done, which hands control back to
 * Desktop::aboutClosed.
 */
#include "about_window.h"

#include "desktop.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qz::app {

using namespace Qt::StringLiterals;

AboutWindow::AboutWindow(Desktop& desktop) : desktop_(desktop)
{
    setObjectName(u"AboutBox"_s);
    setWindowTitle(u"Περί της Εφαρμογής"_s);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setModal(true);
    auto* column = new QVBoxLayout(this);
    auto* title = new QLabel(u"Νευμοθέτης - QZ"_s, this);
    QFont big = title->font();
    big.setPointSize(big.pointSize() + 8);
    big.setBold(true);
    title->setFont(big);
    title->setAlignment(Qt::AlignCenter);
    column->addWidget(title);
    auto* line = new QLabel(u"Πληκτρολόγηση βυζαντινής μουσικής σημειογραφίας"_s, this);
    line->setAlignment(Qt::AlignCenter);
    column->addWidget(line);
    auto* versionRow = new QHBoxLayout;
    versionRow->addStretch();
    versionRow->addWidget(new QLabel(u"Έκδοση"_s, this));
    // The version text is kVersionLabel, the same value Desktop puts in the palette titles, and
    // the object name lets the label be looked up by name.
    version_ = new QLabel(kVersionLabel, this);
    version_->setObjectName(u"Label2"_s);
    versionRow->addWidget(version_);
    versionRow->addStretch();
    column->addLayout(versionRow);

    for (const auto& [text, command] : {std::pair{u"Οδηγίες Χρήσης"_s, u"N10Click"_s},
                                        std::pair{u"Διαδικτυακή Βιβλιοθήκη"_s, u"N19Click"_s}}) {
        auto* link = new QLabel(u"<a href=\"#\">"_s + text + u"</a>"_s, this);
        link->setAlignment(Qt::AlignCenter);
        // The command is captured by value because the initializer list is gone once the
        // constructor returns; the "#" link never navigates anywhere, it only triggers this
        // command.
        connect(link, &QLabel::linkActivated, this, [this, command] { desktop_.run(command); });
        column->addWidget(link);
    }
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(u"OK"_s, QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    column->addWidget(buttons);
    setMinimumWidth(360);
}

void AboutWindow::done(int result)
{
    // OK, Esc and the frame's close button all end here through accept or reject; the base call
    // hides the dialog before aboutClosed re-enables the palettes.
    QDialog::done(result);
    desktop_.aboutClosed();
}

} // namespace qz::app
