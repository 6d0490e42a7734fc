#include "discovery_responder.h"

#include "remote_protocol.h"

#include <QNetworkDatagram>
#include <QUdpSocket>

namespace qz::remote {

DiscoveryResponder::DiscoveryResponder(QObject* parent) : QObject(parent) {}

DiscoveryResponder::~DiscoveryResponder() { stop(); }

bool DiscoveryResponder::start(const QHostAddress& address, quint16 port, const QByteArray& answer,
                               const QHostAddress& answerAddress, quint16 answerPort,
                               std::function<bool(const QHostAddress&)> acceptSender)
{
    stop();
    answer_ = answer;
    answerAddress_ = answerAddress;
    answerPort_ = answerPort;
    accept_ = std::move(acceptSender);
    socket_ = new QUdpSocket(this);
    if (!socket_->bind(address, port)) {
        error_ = socket_->errorString();
        stop();
        return false;
    }
    error_.clear();
    connect(socket_, &QUdpSocket::readyRead, this, &DiscoveryResponder::readProbes);
    return true;
}

void DiscoveryResponder::stop()
{
    if (!socket_)
        return;
    socket_->disconnect(this);
    socket_->close();
    socket_->deleteLater();
    socket_ = nullptr;
}

bool DiscoveryResponder::isListening() const { return socket_ && socket_->state() == QAbstractSocket::BoundState; }

quint16 DiscoveryResponder::port() const { return socket_ ? socket_->localPort() : 0; }

void DiscoveryResponder::readProbes()
{
    while (socket_ && socket_->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = socket_->receiveDatagram();
        // Only the exact two-byte probe is answered, and only from the local network.
        if (!isDiscoveryProbe(datagram.data()) || !(accept_ && accept_(datagram.senderAddress())))
            continue;
        socket_->writeDatagram(answer_, answerAddress_, answerPort_);
    }
}

} // namespace qz::remote
