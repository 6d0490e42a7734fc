// Word's Application as far as qz needs it: the connection to the active
// document and the two events the word processor raises.
#pragma once

#include "document_port.h"

#include <QSet>
#include <QString>

#include <functional>

namespace qz {

class DocumentHost {
public:
    virtual ~DocumentHost() = default;

    // ActiveDocument, or Documents.Add when there is none. Throws PortError when the
    // word processor cannot be reached.
    virtual DocumentPort& activeDocument() = 0;
    // The active document, or nullptr when there is none (never creates one).
    virtual DocumentPort* currentDocument() = 0;
    // Releases the connection; the next activeDocument() connects again.
    virtual void disconnect() = 0;

    // Where the names of the symbol-encoded fonts come from (they follow the music roles of
    // the settings). A backend that has to be told applies them to the document it holds
    // and to every document it opens or makes; the default ignores them.
    virtual void setSymbolFontSource(std::function<QSet<QString>()> source) { (void)source; }
    // Applies the source again after the settings changed.
    virtual void refreshSymbolFonts() {}

    // WindowActivate (a document window became active) and Quit (the word processor closed).
    std::function<void()> onWindowActivate;
    std::function<void()> onQuit;
};

} // namespace qz
