#include "remote_server.h"

#include "client_connection.h"
#include "discovery_responder.h"
#include "remote_commands.h"
#include "remote_protocol.h"
#include "server_texts.h"

#include "core/messages.h"
#include "core/session.h"
#include "settings/number.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <algorithm>
#include <exception>

namespace qz::remote {

RemoteServer::RemoteServer(Session& session, RemoteServerConfig config, QObject* parent)
    : QObject(parent)
    , session_(session)
    , config_(std::move(config))
    , tcp_(new QTcpServer(this))
    , udp_(new DiscoveryResponder(this))
{
    connect(tcp_, &QTcpServer::newConnection, this, &RemoteServer::acceptClients);
}

RemoteServer::~RemoteServer()
{
    // Nobody listens any more: close quietly.
    blockSignals(true);
    stop();
}

void RemoteServer::startUp()
{
    if (config_.localAddresses)
        addresses_ = config_.localAddresses();
    restart();
}

void RemoteServer::setEnabled(bool on)
{
    session_.values().serverEnable = on;
    restart();
}

void RemoteServer::restart()
{
    if (session_.values().serverEnable)
        start();
    else
        stop();
}

bool RemoteServer::isRunning() const { return tcp_->isListening(); }

quint16 RemoteServer::tcpPort() const { return tcp_->isListening() ? tcp_->serverPort() : 0; }

quint16 RemoteServer::udpPort() const { return udp_->port(); }

// The general error report: the failure's own text under the application's title.
void RemoteServer::report(const QString& text)
{
    session_.prompts().message(messages::kApplicationTitle, text, Severity::Error);
}

bool RemoteServer::start()
{
    stop();
    const QString portText = session_.values().serverPort;
    int port = 0;
    try {
        port = requireInt(portText);
    } catch (const std::exception& e) {
        report(QString::fromUtf8(e.what()));
        return false;
    }
    if (port < 0 || port > 65535) {
        report(texts::kBadPort.arg(portText));
        return false;
    }
    if (!tcp_->listen(config_.tcpAddress, quint16(port))) {
        report(tcp_->errorString());
        return false;
    }
    if (addresses_.isEmpty() && config_.localAddresses)
        addresses_ = config_.localAddresses();
    // The answer carries the port as the user wrote it; a port left to the system is
    // announced as the one it gave.
    const QString announced = port == 0 ? QString::number(tcp_->serverPort()) : portText;
    const QByteArray answer = discoveryAnswer(addresses_.value(0), announced);
    if (!udp_->start(config_.udpAddress, config_.udpPort, answer, config_.answerAddress, config_.answerPort,
                     config_.acceptPeer))
        report(udp_->errorString());  // commands are still served; only discovery is missing
    setControls({controls_.checkBox1, false, false});
    Q_EMIT runningChanged(true);
    return true;
}

void RemoteServer::stop()
{
    const bool wasRunning = tcp_->isListening();
    tcp_->close();
    udp_->stop();
    queue_.clear();
    const auto clients = clients_;
    for (ClientConnection* client : clients)
        client->close();
    setControls({controls_.checkBox1, true, true});
    if (wasRunning)
        Q_EMIT runningChanged(false);
}

void RemoteServer::acceptClients()
{
    while (QTcpSocket* socket = tcp_->nextPendingConnection()) {
        const QHostAddress peer = socket->peerAddress();
        QString refusal;
        if (!config_.acceptPeer || !config_.acceptPeer(peer))
            refusal = texts::kPeerRefused.arg(peer.toString());
        else if (clientCount() >= config_.maxClients)
            refusal = texts::kTooManyClients.arg(peer.toString());
        if (!refusal.isEmpty()) {
            Q_EMIT logLine(refusal);
            socket->abort();
            socket->deleteLater();
            continue;
        }
        auto* client = new ClientConnection(socket, config_, this);
        clients_.push_back(client);
        connect(client, &ClientConnection::lineReady, this, &RemoteServer::enqueue);
        connect(client, &ClientConnection::logLine, this, &RemoteServer::logLine);
        connect(client, &ClientConnection::finished, this, &RemoteServer::forget);
        Q_EMIT logLine(texts::kClientConnected);
        setControls({false, false, false});
        client->pull();  // what arrived with the connection
    }
}

void RemoteServer::enqueue(ClientConnection* connection)
{
    if (connection->queued)
        return;
    connection->queued = true;
    queue_.emplace_back(connection);
    runQueued();
}

// Runs waiting lines one at a time. A command that spins a nested event loop (a dialog)
// may see more lines arrive; they join the queue and run after it, never inside it.
void RemoteServer::runQueued()
{
    if (runningCommand_)
        return;
    runningCommand_ = true;
    while (!queue_.empty()) {
        QPointer<ClientConnection> client = queue_.front();
        queue_.pop_front();
        if (!client || client->isFinished())
            continue;
        client->queued = false;
        const QString name = commandNameForLine(client->takeLine());
        client->reply();  // the client hears "ok" before the command runs
        try {
            if (!runRemoteCommand(session_, name))
                Q_EMIT logLine(texts::kCommandRefused.arg(name));
        } catch (const std::exception& e) {
            report(QString::fromUtf8(e.what()));
        }
        Q_EMIT commandRun(name);
        if (client)
            client->pull();  // its next line goes to the back of the queue
    }
    runningCommand_ = false;
}

void RemoteServer::forget(ClientConnection* connection)
{
    clients_.erase(std::remove(clients_.begin(), clients_.end(), connection), clients_.end());
    connection->deleteLater();
    Q_EMIT logLine(texts::kClientDisconnected);
    setControls({true, controls_.edit1, controls_.comboBox1});
}

void RemoteServer::setControls(ServerControls controls)
{
    if (controls == controls_)
        return;
    controls_ = controls;
    Q_EMIT controlsChanged(controls_);
}

} // namespace qz::remote
