// The discovery responder on loopback: the answer goes to a socket of the test,
// never to the broadcast address.
#include "remote_test_support.h"

#include <gtest/gtest.h>

#include <QNetworkDatagram>

namespace {

using qz::test::spinUntil;

class DiscoveryTest : public qz::test::RemoteServerTest {
protected:
    DiscoveryTest() { EXPECT_TRUE(listener.bind(QHostAddress::LocalHost, 0)); }

    qz::remote::RemoteServerConfig config()
    {
        auto c = qz::test::loopbackConfig();
        c.answerPort = listener.localPort();
        return c;
    }

    void probe(const QByteArray& bytes) { sender.writeDatagram(bytes, QHostAddress::LocalHost, server->udpPort()); }

    // Waits for the next answer, then takes everything that arrived with it.
    QList<QByteArray> answers()
    {
        QList<QByteArray> out;
        if (!spinUntil([&] { return listener.hasPendingDatagrams(); }))
            return out;
        while (listener.hasPendingDatagrams())
            out << listener.receiveDatagram().data();
        return out;
    }

    QUdpSocket listener;  // stands for the broadcast the client hears
    QUdpSocket sender;
};

TEST_F(DiscoveryTest, QzIsAnsweredWithAddressMPort)
{
    const quint16 port = qz::test::freeLoopbackPort();
    session.values().serverPort = QString::number(port);
    startServer(config());
    ASSERT_TRUE(server->isRunning());
    probe("qz");
    EXPECT_EQ(answers(), QList<QByteArray>{"127.0.0.1m" + QByteArray::number(port)});
}

// The responder reads all waiting datagrams in one go and answers in order, so by the time
// the answer to the trailing "qz" arrives, an answer to the datagram before it would have too.
TEST_F(DiscoveryTest, AnythingButTheTwoBytesQzGoesUnanswered)
{
    startServer(config());
    const QByteArray expected = "127.0.0.1m" + QByteArray::number(server->tcpPort());
    for (const QByteArray& other : {QByteArray("q"), QByteArray("qzz"), QByteArray("QZ"), QByteArray(""),
                                    QByteArray("z"), QByteArray(1000, 'q')}) {
        probe(other);
        probe("qz");
        EXPECT_EQ(answers(), QList<QByteArray>{expected}) << other.left(10).toStdString();
    }
}

TEST_F(DiscoveryTest, ProbesFromOutsideTheLocalNetworkAreIgnored)
{
    auto c = config();
    int judged = 0;
    c.acceptPeer = [&](const QHostAddress&) {
        ++judged;
        return false;
    };
    startServer(c);
    probe("qz");
    ASSERT_TRUE(spinUntil([&] { return judged == 1; }));
    EXPECT_FALSE(listener.hasPendingDatagrams());
}

TEST_F(DiscoveryTest, StoppedMeansNoResponder)
{
    startServer(config());
    const quint16 udp = server->udpPort();
    ASSERT_NE(udp, 0);
    server->setEnabled(false);
    EXPECT_EQ(server->udpPort(), 0);
    // The port is free again.
    QUdpSocket again;
    EXPECT_TRUE(again.bind(QHostAddress::LocalHost, udp));
}

} // namespace
