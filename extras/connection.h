// The connection to the word processor's active document (the palette's "W "
// button): connect again, offer the settings recovery, and, when no document is
// open, make a new one already formatted for music.
#pragma once

#include <QObject>
#include <QString>

namespace qz {

class Session;

class ConnectionState : public QObject {
    Q_OBJECT
Q_SIGNALS:
    // After each connection: the palettes show the document's name in their titles
    // and the word processor's window is brought into view.
    void connected(const QString& documentName);
};

ConnectionState& connectionState(Session& session);

// Disconnects, connects to the active document and, when format_auto is set,
// offers the recovery. With no document open (or when connecting or the
// recovery fails) a new document is made and given the paragraph formatting.
void connectToDocument(Session& session);

} // namespace qz
