// The wire protocol without sockets: lines, names, the probe and its answer.
#include "remote/remote_protocol.h"

#include <gtest/gtest.h>

#include <QList>

namespace {

using qz::remote::LineFramer;

// Every complete line the framer gives for the bytes, fed in pieces of the given size.
QList<QByteArray> lines(const QByteArray& bytes, int piece = 1 << 20, int limit = qz::remote::kMaxLineBytes)
{
    LineFramer framer(limit);
    QList<QByteArray> out;
    for (qsizetype i = 0; i < bytes.size(); i += piece) {
        framer.append(bytes.mid(i, piece));
        while (framer.hasLine())
            out << framer.takeLine();
    }
    return out;
}

struct FramingCase {
    const char* bytes;
    QList<QByteArray> expected;
};

TEST(LineFraming, LinesEndWithLfAndLoseTheCrBeforeIt)
{
    const FramingCase cases[] = {
        {"a1\n", {"a1"}},
        {"a1\r\n", {"a1"}},
        {"a1\nb2\r\nc3\n", {"a1", "b2", "c3"}},
        {"a1", {}},                      // no LF yet: nothing
        {"a1\nb", {"a1"}},               // the unfinished tail waits
        {"\n\r\n", {"", ""}},            // empty lines are lines
        {"a\r1\n", {"a\r1"}},            // only a CR just before the LF goes
        {"a1\r\r\n", {"a1\r"}},          // and only one
        {"\ra1\n", {"\ra1"}},
    };
    for (const FramingCase& c : cases) {
        for (int piece : {1, 2, 1 << 20})
            EXPECT_EQ(lines(c.bytes, piece), c.expected) << c.bytes << " in pieces of " << piece;
    }
}

TEST(LineFraming, ALineUpToTheLimitPassesAndOneByteMoreOverflows)
{
    const QByteArray full(256, 'x');
    EXPECT_EQ(lines(full + "\n"), QList<QByteArray>{full});
    EXPECT_EQ(lines(full + "\r\n", 1), QList<QByteArray>{full});

    for (const QByteArray& tooLong : {full + "x\n", full + "x", full + "\rx"}) {
        for (int piece : {1, 7, 1 << 20}) {
            LineFramer framer;
            for (qsizetype i = 0; i < tooLong.size(); i += piece)
                framer.append(tooLong.mid(i, piece));
            EXPECT_TRUE(framer.overflowed()) << tooLong.size() << " bytes in pieces of " << piece;
            EXPECT_FALSE(framer.hasLine());
            EXPECT_EQ(framer.buffered(), 0);
            framer.append("a1\n");  // once over, it stays over
            EXPECT_FALSE(framer.hasLine());
        }
    }
}

TEST(LineFraming, AnOverlongLineAfterGoodOnesIsSeenWhenItsTurnComes)
{
    LineFramer framer(4);
    framer.append("a1\nabcdefg");
    ASSERT_TRUE(framer.hasLine());
    EXPECT_EQ(framer.takeLine(), "a1");
    EXPECT_TRUE(framer.overflowed());
}

TEST(LineFraming, TakenLinesAreNotKept)
{
    LineFramer framer;
    for (int i = 0; i < 1000; ++i) {
        framer.append("a1\nb");
        ASSERT_TRUE(framer.hasLine());
        framer.takeLine();
        framer.append("2\n");
        ASSERT_EQ(framer.takeLine(), "b2");
        ASSERT_FALSE(framer.hasLine());
    }
    EXPECT_EQ(framer.buffered(), 0);
}

TEST(RemoteNames, ALineNamesItsCommandWithClickAppended)
{
    EXPECT_EQ(qz::remote::commandNameForLine("a1"), "a1click");
    EXPECT_EQ(qz::remote::commandNameForLine("kar5"), "kar5click");
    EXPECT_EQ(qz::remote::commandNameForLine(""), "click");
    // Bytes beyond ASCII stand for themselves, one character each.
    EXPECT_EQ(qz::remote::commandNameForLine(QByteArray("\xe9\x00", 2)), QString::fromUtf16(u"\u00e9\u0000click", 7));
}

TEST(Discovery, TheAnswerIsAddressMPortAndOnlyQzAsksForIt)
{
    EXPECT_EQ(qz::remote::discoveryAnswer("192.168.1.20", "6000"), "192.168.1.20m6000");
    EXPECT_TRUE(qz::remote::isDiscoveryProbe("qz"));
    for (const char* other : {"q", "", "QZ", "qzz", "zq", " qz"})
        EXPECT_FALSE(qz::remote::isDiscoveryProbe(other)) << other;
}

} // namespace
