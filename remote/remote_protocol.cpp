#include "remote_protocol.h"

namespace qz::remote {

void LineFramer::append(QByteArrayView bytes)
{
    if (overflowed_ || bytes.isEmpty())
        return;
    // Drop what was already taken before growing, so the buffer holds only what waits.
    if (start_ > 0 && lineEnd_ < 0) {
        buffer_.remove(0, start_);
        start_ = 0;
    }
    buffer_.append(bytes.data(), bytes.size());
    check();
}

bool LineFramer::hasLine() const { return !overflowed_ && lineEnd_ >= 0; }

QByteArray LineFramer::takeLine()
{
    if (!hasLine())
        return {};
    qsizetype end = lineEnd_;
    if (end > start_ && buffer_.at(end - 1) == '\r')
        --end;
    QByteArray line = buffer_.mid(start_, end - start_);
    start_ = lineEnd_ + 1;
    if (start_ == buffer_.size()) {
        buffer_.clear();
        start_ = 0;
    }
    check();
    return line;
}

// Finds the end of the next line and decides whether it is already too long.
void LineFramer::check()
{
    const qsizetype lf = buffer_.indexOf('\n', start_);
    if (lf >= 0) {
        qsizetype length = lf - start_;
        if (length > 0 && buffer_.at(lf - 1) == '\r')
            --length;
        if (length <= maxLine_) {
            lineEnd_ = lf;
            return;
        }
    } else {
        // Unfinished: it may still end in CR LF, so one byte more than the limit is allowed
        // when that byte is a CR.
        const qsizetype length = buffer_.size() - start_;
        lineEnd_ = -1;
        if (length <= maxLine_ || (length == maxLine_ + 1 && buffer_.endsWith('\r')))
            return;
    }
    overflowed_ = true;
    lineEnd_ = -1;
    buffer_.clear();
    start_ = 0;
}

QString commandNameForLine(QByteArrayView line)
{
    return QString::fromLatin1(line.data(), line.size()) + QStringLiteral("click");
}

QByteArray discoveryAnswer(const QString& address, const QString& portText)
{
    return (address + u'm' + portText).toLatin1();
}

bool isDiscoveryProbe(QByteArrayView datagram) { return datagram == kDiscoveryProbe; }

} // namespace qz::remote
