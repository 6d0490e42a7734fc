// The discovery responder: a client on the local network broadcasts the probe
// "qz" and learns from the broadcast answer where the command server is.
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>

#include <functional>

class QUdpSocket;

namespace qz::remote {

class DiscoveryResponder : public QObject {
    Q_OBJECT
public:
    explicit DiscoveryResponder(QObject* parent = nullptr);
    ~DiscoveryResponder() override;

    // Listens on address:port and answers every probe from an accepted sender with
    // answer, sent to answerAddress:answerPort. False, with the reason in errorString(),
    // when the port cannot be had.
    bool start(const QHostAddress& address, quint16 port, const QByteArray& answer, const QHostAddress& answerAddress,
               quint16 answerPort, std::function<bool(const QHostAddress&)> acceptSender);
    void stop();
    bool isListening() const;
    quint16 port() const;
    QString errorString() const { return error_; }

private:
    void readProbes();

    QUdpSocket* socket_ = nullptr;
    QByteArray answer_;
    QHostAddress answerAddress_;
    quint16 answerPort_ = 0;
    std::function<bool(const QHostAddress&)> accept_;
    QString error_;
};

} // namespace qz::remote
