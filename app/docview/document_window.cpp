/*
 * A main window that owns one memory document and the view of it, and sends file commands either
 * to its own save, export and print code or to the host that manages all windows. Menus pass edit
 * and zoom actions to the view and new, open and recent files to the host. The modified flag is
 * raised by the view's contentsChanged and cleared by a successful save or markUnchanged; it
 * drives the title's mark and the question asked on close. An accepted close tells the host at
 * once, and the destructor tells it only when that never happened.
 */
#include "document_window.h"

#include "io/docx_document.h"
#include "pdf_export.h"
#include "window_host.h"

#include "io/docx_error.h"

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenuBar>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>

namespace qz::docview {

namespace {

const QString kProgram = QStringLiteral("Νευμοθέτης - QZ");
const QString kCaption = QStringLiteral("Προσοχή!");
const QString kDocxFilter = QStringLiteral("Έγγραφα Word (*.docx)");
const QString kPdfFilter = QStringLiteral("Έγγραφα PDF (*.pdf)");

// Only local files ending in .docx, in any case, count; other dropped URLs are ignored.
bool isDocx(const QUrl& url) { return url.isLocalFile() && url.toLocalFile().endsWith(QStringLiteral(".docx"), Qt::CaseInsensitive); }

} // namespace

DocumentWindow::DocumentWindow(WindowDocumentHost& host, std::unique_ptr<MemoryDocument> document, const QString& path)
    : host_(host), document_(std::move(document)), path_(path)
{
    // An accepted close then deletes the window, which runs the destructor below.
    setAttribute(Qt::WA_DeleteOnClose);
    setAcceptDrops(true);
    // The view is a child of the window, but the destructor deletes it by hand before document_
    // goes.
    view_ = new DocumentView(*document_, this);
    setCentralWidget(view_);
    // Every content change marks the window modified; setModified ignores repeats.
    connect(view_, &DocumentView::contentsChanged, this, [this] { setModified(true); });
    buildMenus();
    updateTitle();
    resize(900, 1000);
    // Focus goes to the view so typing reaches the document at once.
    view_->setFocus();
}

DocumentWindow::~DocumentWindow()
{
    // The view watches the document: it goes first.
    delete view_;
    view_ = nullptr;
    // A closed window left the host when it closed; the host may be gone by the time
    // the window itself is deleted.
    if (!closed_)
        host_.windowClosed(this);
}

void DocumentWindow::buildMenus()
{
    // A shortcut is set only for a non-empty key sequence, so the PDF export has none.
    auto add = [this](QMenu* menu, const QString& text, QKeySequence keys, auto slot) {
        QAction* action = menu->addAction(text);
        if (!keys.isEmpty())
            action->setShortcut(keys);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    QMenu* file = menuBar()->addMenu(QStringLiteral("&Αρχείο"));
    add(file, QStringLiteral("&Νέο"), QKeySequence::New, [this] { host_.newDocument(); });
    add(file, QStringLiteral("Ά&νοιγμα..."), QKeySequence::Open, [this] {
        // The dialog starts in the folder of this window's file.
        const QString path = host_.prompts().openFileName(QStringLiteral("Άνοιγμα"), QFileInfo(path_).absolutePath(),
                                                          kDocxFilter);
        if (!path.isEmpty())
            host_.openDocument(path);
    });
    recentMenu_ = file->addMenu(QStringLiteral("Πρόσ&φατα αρχεία"));
    // The list is rebuilt from the host each time the menu opens, so it shows files opened or
    // saved since.
    connect(recentMenu_, &QMenu::aboutToShow, this, &DocumentWindow::fillRecentMenu);
    file->addSeparator();
    add(file, QStringLiteral("&Αποθήκευση"), QKeySequence::Save, [this] { save(); });
    add(file, QStringLiteral("Αποθήκευση &ως..."), QKeySequence::SaveAs, [this] { saveAs(); });
    file->addSeparator();
    add(file, QStringLiteral("Εξαγωγή σε &PDF..."), QKeySequence(), [this] { exportPdf(); });
    add(file, QStringLiteral("&Εκτύπωση..."), QKeySequence::Print, [this] { print(); });
    file->addSeparator();
    add(file, QStringLiteral("&Κλείσιμο"), QKeySequence::Close, [this] { close(); });

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Επεξεργασία"));
    add(edit, QStringLiteral("&Αναίρεση"), QKeySequence::Undo, [this] { view_->undo(); });
    add(edit, QStringLiteral("Α&κύρωση αναίρεσης"), QKeySequence(Qt::CTRL | Qt::Key_Y), [this] { view_->redo(); });
    edit->addSeparator();
    add(edit, QStringLiteral("Απο&κοπή"), QKeySequence::Cut, [this] { view_->cut(); });
    add(edit, QStringLiteral("Αντι&γραφή"), QKeySequence::Copy, [this] { view_->copy(); });
    add(edit, QStringLiteral("Επι&κόλληση"), QKeySequence::Paste, [this] { view_->paste(); });
    edit->addSeparator();
    add(edit, QStringLiteral("Επιλογή ό&λων"), QKeySequence::SelectAll, [this] { view_->selectAll(); });

    QMenu* viewMenu = menuBar()->addMenu(QStringLiteral("&Προβολή"));
    add(viewMenu, QStringLiteral("Μεγέ&θυνση"), QKeySequence::ZoomIn, [this] { view_->zoomIn(); });
    add(viewMenu, QStringLiteral("Σμί&κρυνση"), QKeySequence::ZoomOut, [this] { view_->zoomOut(); });
    add(viewMenu, QStringLiteral("Πραγματικό μέγεθος"), QKeySequence(Qt::CTRL | Qt::Key_0), [this] { view_->setZoom(1.0); });
}

void DocumentWindow::fillRecentMenu()
{
    recentMenu_->clear();
    for (const QString& path : host_.recentFiles()) {
        QAction* action = recentMenu_->addAction(QFileInfo(path).fileName());
        action->setToolTip(path);
        // path is captured by value because the loop variable is gone when the action fires.
        connect(action, &QAction::triggered, this, [this, path] { host_.openDocument(path); });
    }
    recentMenu_->setEnabled(!host_.recentFiles().isEmpty());
}

void DocumentWindow::updateTitle()
{
    // setWindowModified shows or hides the text in place of the [*] placeholder.
    setWindowTitle(document_->name() + QStringLiteral("[*] - ") + kProgram);
    setWindowModified(modified_);
}

void DocumentWindow::setModified(bool modified)
{
    // A repeated value changes nothing and emits nothing.
    if (modified == modified_)
        return;
    modified_ = modified;
    updateTitle();
    Q_EMIT modifiedChanged(modified);
}

bool DocumentWindow::save()
{
    // A document never saved has no path and goes through the save dialog.
    if (path_.isEmpty())
        return saveAs();
    return saveTo(path_);
}

bool DocumentWindow::saveAs()
{
    // Suggests the current path, or the document name plus .docx for a new document.
    QString path = host_.prompts().saveFileName(QStringLiteral("Αποθήκευση ως"),
                                                path_.isEmpty() ? document_->name() + QStringLiteral(".docx") : path_,
                                                kDocxFilter);
    if (path.isEmpty())
        return false;
    // Adds the extension when missing: Letter becomes Letter.docx, while Letter.DOCX stays.
    if (!path.endsWith(QStringLiteral(".docx"), Qt::CaseInsensitive))
        path += QStringLiteral(".docx");
    return saveTo(path);
}

bool DocumentWindow::saveTo(const QString& path)
{
    // Only DocxError is caught and shown; path, name, recent list and modified flag change only
    // after a write that did not throw.
    try {
        saveDocxDocument(*document_, path);
    } catch (const DocxError& e) {
        host_.prompts().message(kCaption, QString::fromStdString(e.what()), Severity::Error);
        return false;
    }
    path_ = path;
    document_->setName(QFileInfo(path).fileName());
    host_.noteRecentFile(path);
    // Forcing the flag on means setModified(false) never returns early: it always clears the flag,
    // emits modifiedChanged(false) and refreshes the title.
    modified_ = true;  // the title changes either way
    setModified(false);
    updateTitle();
    if (host_.activeWindow() == this && host_.onWindowActivate)
        host_.onWindowActivate();  // the palette titles show the new name
    return true;
}

bool DocumentWindow::exportPdfTo(const QString& path)
{
    // Exports from the view's layout, the same one the screen is drawn from.
    if (docview::exportPdf(view_->layout(), path, document_->name()))
        return true;
    host_.prompts().message(kCaption, QStringLiteral("Δεν ήταν δυνατή η εγγραφή του αρχείου %1").arg(path),
                            Severity::Error);
    return false;
}

void DocumentWindow::exportPdf()
{
    // The suggestion keeps the file's base name: report.docx gives report.pdf.
    const QString base = path_.isEmpty() ? document_->name() : path_;
    QString path = host_.prompts().saveFileName(QStringLiteral("Εξαγωγή σε PDF"),
                                                QFileInfo(base).completeBaseName() + QStringLiteral(".pdf"), kPdfFilter);
    if (path.isEmpty())
        return;
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    exportPdfTo(path);
}

void DocumentWindow::print()
{
    // HighResolution with full page places the origin at the paper's corner so renderPages can
    // cover the whole sheet.
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setDocName(document_->name());
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!renderPages(view_->layout(), printer))
        host_.prompts().message(kCaption, QStringLiteral("Η εκτύπωση απέτυχε"), Severity::Error);
}

bool DocumentWindow::maySave()
{
    // An unchanged document closes without a question.
    if (!modified_)
        return true;
    const Answer answer =
        host_.prompts().question(kProgram, QStringLiteral("Να αποθηκευτούν οι αλλαγές στο έγγραφο «%1»;").arg(document_->name()),
                                 Buttons::YesNoCancel);
    if (answer == Answer::Cancel)
        return false;
    // Yes lets the close go on only if the save worked; a cancelled Save As returns false and
    // keeps the window open, while No discards the changes.
    if (answer == Answer::Yes)
        return save();
    return true;
}

void DocumentWindow::closeEvent(QCloseEvent* event)
{
    if (!maySave()) {
        event->ignore();
        return;
    }
    event->accept();
    // The document stops being a document of the host now, not when the window is deleted.
    closed_ = true;
    host_.windowClosed(this);
}

void DocumentWindow::changeEvent(QEvent* event)
{
    // Only gaining activation is reported; losing it is not.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        host_.windowActivated(this);
    QMainWindow::changeEvent(event);
}

void DocumentWindow::dragEnterEvent(QDragEnterEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    // The drag is accepted if any URL is a local .docx file; the drop then opens each such file
    // and skips the rest.
    if (std::any_of(urls.begin(), urls.end(), isDocx))
        event->acceptProposedAction();
}

void DocumentWindow::dropEvent(QDropEvent* event)
{
    for (const QUrl& url : event->mimeData()->urls())
        if (isDocx(url))
            host_.openDocument(url.toLocalFile());
    event->acceptProposedAction();
}

} // namespace qz::docview
