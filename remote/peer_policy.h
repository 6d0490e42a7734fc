// Who may talk to the remote-control services. The protocol has no
// authentication, so it is kept to the local network: loopback, the private
// IPv4 ranges, link-local and unique-local addresses.
#pragma once

#include <QHostAddress>
#include <QStringList>

namespace qz::remote {

// Loopback (127.0.0.0/8, ::1), RFC 1918 (10/8, 172.16/12, 192.168/16), link-local
// (169.254/16, fe80::/10) and unique-local (fc00::/7); IPv4-mapped IPv6 addresses
// are judged as their IPv4 address.
bool isLocalNetworkAddress(const QHostAddress& address);

// The computer's IPv4 addresses as the server window lists them: those of the
// interfaces that are up, loopback left out; "127.0.0.1" when there is no other.
QStringList localIPv4Addresses();

} // namespace qz::remote
