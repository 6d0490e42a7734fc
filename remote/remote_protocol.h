// The wire protocol of the remote client: one command name per line, answered
// "ok", and the discovery probe with its answer. Pure: no sockets here.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace qz::remote {

// The longest line a client may send, not counting its LF or the CR before it.
inline constexpr int kMaxLineBytes = 256;

// Written to the client before each command runs.
inline constexpr QByteArrayView kReply = "ok\r\n";

// The discovery probe, exactly these two bytes.
inline constexpr QByteArrayView kDiscoveryProbe = "qz";

// Cuts a byte stream into lines: a line ends with LF, and a CR just before the
// LF is dropped. Bytes after the last LF wait for more input. A line longer
// than the limit makes the framer overflow; it then keeps nothing and stays so.
class LineFramer {
public:
    explicit LineFramer(int maxLineBytes = kMaxLineBytes) : maxLine_(maxLineBytes) {}

    void append(QByteArrayView bytes);
    // A complete line is waiting.
    bool hasLine() const;
    // The next complete line without its ending; call only when hasLine().
    QByteArray takeLine();
    // A line went past the limit (seen as soon as it is certain).
    bool overflowed() const { return overflowed_; }
    // Bytes held: complete lines and the unfinished one.
    qsizetype buffered() const { return buffer_.size() - start_; }

private:
    void check();

    int maxLine_;
    QByteArray buffer_;
    qsizetype start_ = 0;       // where the next line starts in buffer_
    qsizetype lineEnd_ = -1;    // index of the LF ending the next line, or -1
    bool overflowed_ = false;
};

// The command a line names: the line's bytes as characters (byte b is U+00bb)
// followed by "click", so "a1" names a1Click (lookup ignores case).
QString commandNameForLine(QByteArrayView line);

// The text broadcast in answer to a probe: the first local address, "m", the port text.
QByteArray discoveryAnswer(const QString& address, const QString& portText);

// A datagram that asks for the discovery answer.
bool isDiscoveryProbe(QByteArrayView datagram);

} // namespace qz::remote
