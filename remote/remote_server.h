// The remote-control services of a session: the command server (one command
// name per line, each answered "ok" and then run) and the discovery responder.
// Lives on the session's thread and works from its event loop: commands of all
// clients run there one at a time, in the order their lines became ready, even
// when a command opens a dialog that spins a nested event loop.
//
// The server window shows what the server announces: its log lines and the
// enabled state of its controls (CheckBox1 "Start/Stop", Edit1 port, ComboBox1
// addresses). The port and the on/off switch are the session's values
// (serverPort, serverEnable).
#pragma once

#include "server_config.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <deque>
#include <vector>

class QTcpServer;

namespace qz {
class Session;
}

namespace qz::remote {

class ClientConnection;
class DiscoveryResponder;

// Which controls of the server window can be used.
struct ServerControls {
    bool checkBox1 = true;  // "Start/Stop"
    bool edit1 = true;      // the port
    bool comboBox1 = true;  // the addresses
    bool operator==(const ServerControls&) const = default;
};

class RemoteServer : public QObject {
    Q_OBJECT
public:
    explicit RemoteServer(Session& session, RemoteServerConfig config = {}, QObject* parent = nullptr);
    ~RemoteServer() override;

    // Start-up: lists the local addresses, then starts both services when the switch
    // (serverEnable) is on and makes sure they are stopped when it is off.
    void startUp();
    // The Start/Stop box: stores the switch, then starts both services on the port of
    // serverPort, or stops both. A port text that is not a port number is reported by the
    // general error report and nothing is started.
    void setEnabled(bool on);
    // Stops and, when the switch is on, starts again on the current port.
    void restart();

    bool isRunning() const;
    // The ports actually listened on (0 when stopped).
    quint16 tcpPort() const;
    quint16 udpPort() const;
    int clientCount() const { return int(clients_.size()); }
    // ComboBox1: the local IPv4 addresses, the first one shown.
    const QStringList& addresses() const { return addresses_; }
    const ServerControls& controls() const { return controls_; }

Q_SIGNALS:
    void logLine(const QString& line);
    void controlsChanged(const qz::remote::ServerControls& controls);
    void runningChanged(bool running);
    // A received command has run (its name with "click").
    void commandRun(const QString& name);

private:
    bool start();
    void stop();
    void report(const QString& text);
    void acceptClients();
    void enqueue(ClientConnection* connection);
    void runQueued();
    void forget(ClientConnection* connection);
    void setControls(ServerControls controls);

    Session& session_;
    RemoteServerConfig config_;
    QTcpServer* tcp_;
    DiscoveryResponder* udp_;
    QStringList addresses_;
    std::vector<ClientConnection*> clients_;
    std::deque<QPointer<ClientConnection>> queue_;
    bool runningCommand_ = false;
    ServerControls controls_;
};

} // namespace qz::remote
