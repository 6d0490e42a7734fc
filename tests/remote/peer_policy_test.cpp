// Which addresses may use the remote-control services.
#include "remote/peer_policy.h"

#include <gtest/gtest.h>

namespace {

// An address as text and whether isLocalNetworkAddress should accept it.
struct PeerCase {
    const char* address;
    bool local;
};

TEST(PeerPolicy, OnlyLoopbackPrivateLinkLocalAndUniqueLocalAddressesAreLocal)
{
    const PeerCase cases[] = {
        {"127.0.0.1", true},       {"127.255.0.9", true},      {"10.0.0.1", true},
        {"10.255.255.255", true},  {"172.16.0.1", true},       {"172.31.255.254", true},
        {"172.15.255.255", false}, {"172.32.0.1", false},      {"192.168.1.20", true},
        {"192.169.0.1", false},    {"169.254.10.10", true},    {"169.255.0.1", false},
        {"8.8.8.8", false},        {"0.0.0.0", false},         {"255.255.255.255", false},
        {"100.64.0.1", false},     {"::1", true},              {"fe80::1", true},
        {"febf::1", true},         {"fec0::1", false},         {"fc00::1", true},
        {"fd12:3456::1", true},    {"fe00::1", false},         {"2001:db8::1", false},
        {"::ffff:192.168.0.5", true}, {"::ffff:8.8.8.8", false}, {"::", false},
    };
    for (const PeerCase& c : cases)
        EXPECT_EQ(qz::remote::isLocalNetworkAddress(QHostAddress(QString::fromLatin1(c.address))), c.local)
            << c.address;
    // A default-constructed QHostAddress, which is null, is not local either.
    EXPECT_FALSE(qz::remote::isLocalNetworkAddress(QHostAddress()));
}

// Every entry must parse as an IPv4 address, and the list may not be empty.
TEST(PeerPolicy, TheAddressListIsNeverEmptyAndHoldsIPv4Only)
{
    const QStringList addresses = qz::remote::localIPv4Addresses();
    ASSERT_FALSE(addresses.isEmpty());
    for (const QString& a : addresses)
        EXPECT_EQ(QHostAddress(a).protocol(), QAbstractSocket::IPv4Protocol) << a.toStdString();
}

} // namespace
