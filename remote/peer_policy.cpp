#include "peer_policy.h"

#include <QNetworkInterface>

namespace qz::remote {

namespace {

struct Ipv4Range {
    quint32 network;
    int prefix;
};

// The ranges that never leave the local network.
constexpr Ipv4Range kLocalIpv4[] = {
    {0x7F000000u, 8},   // 127.0.0.0/8 loopback
    {0x0A000000u, 8},   // 10.0.0.0/8
    {0xAC100000u, 12},  // 172.16.0.0/12
    {0xC0A80000u, 16},  // 192.168.0.0/16
    {0xA9FE0000u, 16},  // 169.254.0.0/16 link-local
};

bool inRange(quint32 address, const Ipv4Range& range)
{
    const quint32 mask = range.prefix == 0 ? 0 : ~quint32(0) << (32 - range.prefix);
    return (address & mask) == range.network;
}

} // namespace

bool isLocalNetworkAddress(const QHostAddress& address)
{
    bool isV4 = false;
    const quint32 v4 = address.toIPv4Address(&isV4);  // also unwraps ::ffff:a.b.c.d
    if (isV4) {
        for (const Ipv4Range& range : kLocalIpv4)
            if (inRange(v4, range))
                return true;
        return false;
    }
    if (address.protocol() != QAbstractSocket::IPv6Protocol)
        return false;
    if (address.isLoopback())
        return true;
    const Q_IPV6ADDR v6 = address.toIPv6Address();
    const bool linkLocal = v6[0] == 0xFE && (v6[1] & 0xC0) == 0x80;  // fe80::/10
    const bool uniqueLocal = (v6[0] & 0xFE) == 0xFC;                 // fc00::/7
    return linkLocal || uniqueLocal;
}

QStringList localIPv4Addresses()
{
    QStringList out;
    for (const QNetworkInterface& nic : QNetworkInterface::allInterfaces()) {
        const auto flags = nic.flags();
        if (!(flags & QNetworkInterface::IsUp) || (flags & QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& entry : nic.addressEntries()) {
            const QHostAddress ip = entry.ip();
            if (ip.protocol() == QAbstractSocket::IPv4Protocol && !ip.isLoopback())
                out << ip.toString();
        }
    }
    if (out.isEmpty())
        out << QStringLiteral("127.0.0.1");
    return out;
}

} // namespace qz::remote
