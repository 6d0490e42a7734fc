// One document's window: the view of its pages and the menus that make,
// open, save, print and export it. Its title shows the file name and a mark
// while there are unsaved changes; closing a changed document asks whether
// to save it.
#pragma once

#include "document_view.h"

#include <QMainWindow>

#include <memory>

class QMenu;

namespace qz::docview {

class WindowDocumentHost;

class DocumentWindow : public QMainWindow {
    Q_OBJECT
public:
    // Made by the host (newDocument, openDocument, adopt). path: the file the document
    // came from, empty for a new one.
    DocumentWindow(WindowDocumentHost& host, std::unique_ptr<MemoryDocument> document, const QString& path = {});
    ~DocumentWindow() override;

    MemoryDocument& document() { return *document_; }
    DocumentView& view() { return *view_; }
    QString filePath() const { return path_; }
    bool isModified() const { return modified_; }
    // What the document holds now counts as unchanged (a new document after the
    // formatting it starts with): closing it asks nothing.
    void markUnchanged() { setModified(false); }

    // Saves to the document's file, or asks for one; false when nothing was saved.
    bool save();
    bool saveAs();                          // asks for the file
    bool saveTo(const QString& path);       // shows the writer's message when it fails
    bool exportPdfTo(const QString& path);
    void exportPdf();                       // asks for the file
    void print();                           // the print dialog

Q_SIGNALS:
    void activated(qz::docview::DocumentWindow* window);
    void modifiedChanged(bool modified);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildMenus();
    void updateTitle();
    void setModified(bool modified);
    void fillRecentMenu();
    // Asks whether to save a changed document; false when the user cancels.
    bool maySave();

    WindowDocumentHost& host_;
    bool closed_ = false;  // closed, waiting to be deleted
    std::unique_ptr<MemoryDocument> document_;
    DocumentView* view_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    QString path_;
    bool modified_ = false;
};

} // namespace qz::docview
