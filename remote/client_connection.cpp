#include "client_connection.h"

#include "server_texts.h"

#include <QTcpSocket>

namespace qz::remote {

namespace {
// How much is taken from the socket at a time: lines beyond it wait in the socket.
constexpr qint64 kReadChunk = 4096;
// What the socket may hold for us before TCP makes the client wait.
constexpr qint64 kSocketReadBuffer = 64 * 1024;
} // namespace

ClientConnection::ClientConnection(QTcpSocket* socket, const RemoteServerConfig& config, QObject* parent)
    : QObject(parent)
    , socket_(socket)
    , framer_(config.maxLineBytes)
    , maxUnsent_(config.maxUnsentReplyBytes)
    , maxLine_(config.maxLineBytes)
{
    socket_->setParent(this);
    socket_->setReadBufferSize(kSocketReadBuffer);
    // One short line each way per command: send at once, and notice a vanished peer.
    socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    socket_->setSocketOption(QAbstractSocket::KeepAliveOption, 1);

    idle_.setSingleShot(true);
    idle_.setInterval(config.idleTimeout);
    connect(&idle_, &QTimer::timeout, this, [this] {
        Q_EMIT logLine(texts::kIdleClosed);
        finish();
    });
    connect(socket_, &QTcpSocket::readyRead, this, [this] {
        idle_.start();
        pull();
    });
    connect(socket_, &QTcpSocket::bytesWritten, this, [this] { pull(); });
    connect(socket_, &QTcpSocket::disconnected, this, &ClientConnection::onDisconnected);
    connect(socket_, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        if (error == QAbstractSocket::RemoteHostClosedError)
            return;  // an ordinary goodbye; disconnected follows
        Q_EMIT logLine(texts::kUnexpectedError);
        finish();
    });
    idle_.start();
}

ClientConnection::~ClientConnection() = default;

bool ClientConnection::ready() const
{
    // Once the client has gone there is nobody to read the replies: its last lines run anyway.
    return !finished_ && framer_.hasLine() && (peerClosed_ || socket_->bytesToWrite() <= maxUnsent_);
}

QByteArray ClientConnection::takeLine()
{
    if (!peerClosed_)
        idle_.start();  // waiting for its turn is not silence
    return framer_.takeLine();
}

void ClientConnection::reply()
{
    if (finished_ || socket_->state() != QAbstractSocket::ConnectedState)
        return;
    socket_->write(kReply.data(), kReply.size());
    socket_->flush();
}

void ClientConnection::pull()
{
    if (finished_ || queued)
        return;
    while (!framer_.hasLine() && !framer_.overflowed() && socket_->bytesAvailable() > 0)
        framer_.append(socket_->read(qMin(socket_->bytesAvailable(), kReadChunk)));
    if (framer_.overflowed()) {
        Q_EMIT logLine(texts::kLineTooLong.arg(maxLine_));
        finish();
        return;
    }
    if (ready()) {
        Q_EMIT lineReady(this);
        return;
    }
    // Gone, and nothing complete is left: an unfinished last line is dropped.
    if (peerClosed_ && !framer_.hasLine())
        finish();
}

void ClientConnection::close() { finish(); }

void ClientConnection::onDisconnected()
{
    peerClosed_ = true;
    idle_.stop();
    pull();  // the lines it sent before leaving still run
}

void ClientConnection::finish()
{
    if (finished_)
        return;
    finished_ = true;
    idle_.stop();
    socket_->disconnect(this);
    socket_->abort();
    Q_EMIT finished(this);
}

} // namespace qz::remote
