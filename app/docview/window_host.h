// The document host of the desktop program when it keeps its documents in
// memory: every document lives in a window of its own, and the active window's
// document is the active document every command acts on. Activating a window
// raises WindowActivate (the palette titles follow); closing the last one
// raises Quit (the titles say that no document is active).
#pragma once

#include "core/document_host.h"
#include "core/memory_document.h"
#include "core/prompts.h"

#include <QObject>
#include <QStringList>

#include <memory>
#include <vector>

namespace qz::docview {

class DocumentWindow;

class WindowDocumentHost : public QObject, public DocumentHost {
    Q_OBJECT
public:
    explicit WindowDocumentHost(Prompts& prompts, QObject* parent = nullptr);
    ~WindowDocumentHost() override;

    // DocumentHost: with no window, activeDocument() opens a new empty one (Documents.Add).
    DocumentPort& activeDocument() override;
    DocumentPort* currentDocument() override;
    void disconnect() override {}
    void setSymbolFontSource(std::function<QSet<QString>()> source) override;
    void refreshSymbolFonts() override;

    // A new empty document in a window of its own, shown.
    DocumentWindow* newDocument();
    // The file in a new window, shown; or the window that has it already. Null, after the
    // reader's message, when the file cannot be read.
    DocumentWindow* openDocument(const QString& path);
    // A document made elsewhere (for tests and tools), in a window, shown.
    DocumentWindow* adopt(std::unique_ptr<MemoryDocument> document, const QString& path = {});

    const std::vector<DocumentWindow*>& windows() const { return windows_; }
    DocumentWindow* activeWindow() const { return active_; }
    Prompts& prompts() { return prompts_; }

    // The last opened or saved files, newest first (the program keeps them between runs).
    QStringList recentFiles() const { return recent_; }
    void setRecentFiles(const QStringList& files);
    void noteRecentFile(const QString& path);

    // Whether new windows are shown (off for tests that look at windows without a screen).
    void setShowWindows(bool show) { show_ = show; }

Q_SIGNALS:
    void activeDocumentChanged(qz::MemoryDocument* document);  // null when the last window closed
    void recentFilesChanged(const QStringList& files);

private:
    friend class DocumentWindow;
    void windowActivated(DocumentWindow* window);
    void windowClosed(DocumentWindow* window);
    QSet<QString> symbolFonts() const;

    Prompts& prompts_;
    std::vector<DocumentWindow*> windows_;
    DocumentWindow* active_ = nullptr;
    std::function<QSet<QString>()> symbolFonts_;
    QStringList recent_;
    bool show_ = true;
};

} // namespace qz::docview
