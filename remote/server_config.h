// Where the remote-control services listen and answer, and their limits.
// The defaults are those of the running program; tests put every address on
// loopback and every port on an ephemeral one.
#pragma once

#include "peer_policy.h"
#include "remote_protocol.h"

#include <QHostAddress>
#include <QStringList>

#include <chrono>
#include <functional>

namespace qz::remote {

struct RemoteServerConfig {
    // The command server listens here, on the port of the settings.
    QHostAddress tcpAddress{QHostAddress::AnyIPv4};
    // The discovery responder listens here and broadcasts its answer there.
    QHostAddress udpAddress{QHostAddress::AnyIPv4};
    quint16 udpPort = 8090;
    QHostAddress answerAddress{QHostAddress::Broadcast};
    quint16 answerPort = 8091;
    // The addresses the server window lists; the first one goes into the discovery answer.
    std::function<QStringList()> localAddresses = localIPv4Addresses;
    // Clients and probes from other addresses are turned away.
    std::function<bool(const QHostAddress&)> acceptPeer = isLocalNetworkAddress;
    // Connections beyond this many are refused.
    int maxClients = 16;
    int maxLineBytes = kMaxLineBytes;
    // A connection that sends nothing for this long is closed. The client program keeps its
    // connection open while the user works, so this is generous.
    std::chrono::milliseconds idleTimeout = std::chrono::minutes(30);
    // A client that does not read its replies stops being served until it does.
    qint64 maxUnsentReplyBytes = 64 * 1024;
};

} // namespace qz::remote
