/*
 * Keeps the list of document windows and which one is active, and turns the activation and closing
 * the windows report into the activeDocumentChanged signal and the onWindowActivate and onQuit
 * callbacks. Documents arrive through newDocument, openDocument or adopt, and each ends in adopt.
 * adopt applies the symbol fonts, creates the window, shows it and makes it active at once. When
 * the active window closes, the last window left in the list becomes active. A recent-files list
 * of at most nine absolute paths is kept newest first.
 */
#include "window_host.h"

#include "io/docx_document.h"
#include "document_window.h"

#include "io/docx_error.h"

#include <QFileInfo>

namespace qz::docview {

namespace {
constexpr int kRecentFiles = 9;
const QString kCaption = QStringLiteral("Προσοχή!");
} // namespace

WindowDocumentHost::WindowDocumentHost(Prompts& prompts, QObject* parent) : QObject(parent), prompts_(prompts) {}

WindowDocumentHost::~WindowDocumentHost()
{
    // The windows refer to the host: they go with it.
    const auto windows = windows_;
    windows_.clear();
    active_ = nullptr;
    for (DocumentWindow* w : windows)
        delete w;
}

// Falls back from the active window to the last window in the list, and only with no window at all
// creates a new document.
DocumentPort& WindowDocumentHost::activeDocument()
{
    if (active_)
        return active_->document();
    if (!windows_.empty())
        return windows_.back()->document();
    return newDocument()->document();
}

DocumentPort* WindowDocumentHost::currentDocument() { return active_ ? &active_->document() : nullptr; }

void WindowDocumentHost::setSymbolFontSource(std::function<QSet<QString>()> source)
{
    symbolFonts_ = std::move(source);
    refreshSymbolFonts();
}

void WindowDocumentHost::refreshSymbolFonts()
{
    if (!symbolFonts_)
        return;
    const QSet<QString> fonts = symbolFonts_();
    for (DocumentWindow* w : windows_)
        w->document().setSymbolFonts(fonts);
}

QSet<QString> WindowDocumentHost::symbolFonts() const { return symbolFonts_ ? symbolFonts_() : QSet<QString>{}; }

DocumentWindow* WindowDocumentHost::newDocument()
{
    // The counter is shared by every host in the run, so new documents are numbered 1, 2, 3 and so
    // on, and numbers are never reused after a window closes.
    static int made = 0;
    return adopt(std::make_unique<MemoryDocument>(QStringLiteral("Έγγραφο%1").arg(++made)));
}

DocumentWindow* WindowDocumentHost::openDocument(const QString& path)
{
    // canonicalFilePath is empty for a file that does not exist, so such a path never matches an
    // open window and goes straight to the reader.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    for (DocumentWindow* w : windows_)
        if (!canonical.isEmpty() && QFileInfo(w->filePath()).canonicalFilePath() == canonical) {
            w->raise();
            w->activateWindow();
            windowActivated(w);
            return w;
        }
    std::unique_ptr<MemoryDocument> document;
    try {
        document = openDocxDocument(path, symbolFonts());
    } catch (const DocxError& e) {
        prompts_.message(kCaption, QString::fromStdString(e.what()), Severity::Error);
        return nullptr;
    }
    // The path joins the recent list only after a successful read.
    noteRecentFile(path);
    return adopt(std::move(document), path);
}

DocumentWindow* WindowDocumentHost::adopt(std::unique_ptr<MemoryDocument> document, const QString& path)
{
    if (symbolFonts_)
        document->setSymbolFonts(symbolFonts_());
    auto* window = new DocumentWindow(*this, std::move(document), path);
    windows_.push_back(window);
    if (show_) {
        window->show();
        window->raise();
        window->activateWindow();
    }
    // The new document is the active one at once, before the window system says so.
    windowActivated(window);
    return window;
}

void WindowDocumentHost::setRecentFiles(const QStringList& files)
{
    // Anything past the ninth entry is dropped.
    recent_ = files.mid(0, kRecentFiles);
    Q_EMIT recentFilesChanged(recent_);
}

void WindowDocumentHost::noteRecentFile(const QString& path)
{
    QStringList files = recent_;
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // Reopening the third file, for example, moves its path to the front while the list keeps its
    // length.
    files.removeAll(absolute);
    files.prepend(absolute);
    setRecentFiles(files);
}

void WindowDocumentHost::windowActivated(DocumentWindow* window)
{
    // The change is measured before assigning: onWindowActivate runs on every activation, the
    // signal only when the active window differs.
    const bool changed = active_ != window;
    active_ = window;
    if (onWindowActivate)
        onWindowActivate();
    if (changed)
        Q_EMIT activeDocumentChanged(&window->document());
}

void WindowDocumentHost::windowClosed(DocumentWindow* window)
{
    std::erase(windows_, window);
    // Closing a window that is not active leaves the active one as it is.
    if (active_ != window)
        return;
    active_ = nullptr;
    if (windows_.empty()) {
        if (onQuit)
            onQuit();
        Q_EMIT activeDocumentChanged(nullptr);
        return;
    }
    windowActivated(windows_.back());
}

} // namespace qz::docview
