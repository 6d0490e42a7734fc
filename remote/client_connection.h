// One connected remote client: cuts what it sends into lines, holds back
// reading while a line waits for its turn (so a fast client is slowed by TCP,
// not by our memory), writes the replies, and closes on an over-long line or
// after a long silence.
#pragma once

#include "remote_protocol.h"
#include "server_config.h"

#include <QObject>
#include <QTimer>

class QTcpSocket;

namespace qz::remote {

class ClientConnection : public QObject {
    Q_OBJECT
public:
    // Takes ownership of the connected socket.
    ClientConnection(QTcpSocket* socket, const RemoteServerConfig& config, QObject* parent = nullptr);
    ~ClientConnection() override;

    // A complete line waits and the client reads its replies.
    bool ready() const;
    QByteArray takeLine();
    // Writes "ok" CR LF now.
    void reply();
    // Reads on when no line is waiting; announces a line, or finishes when the client has gone.
    void pull();
    // Ends the connection (the server is stopping).
    void close();

    bool isFinished() const { return finished_; }
    bool queued = false;  // the server holds it in its queue of lines to run

Q_SIGNALS:
    void lineReady(qz::remote::ClientConnection* connection);
    void logLine(const QString& line);
    // The connection is over; the server forgets it (and deletes it later).
    void finished(qz::remote::ClientConnection* connection);

private:
    void onDisconnected();
    void finish();

    QTcpSocket* socket_;
    LineFramer framer_;
    QTimer idle_;
    qint64 maxUnsent_;
    int maxLine_;
    bool peerClosed_ = false;
    bool finished_ = false;
};

} // namespace qz::remote
