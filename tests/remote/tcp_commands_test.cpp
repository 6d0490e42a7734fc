// The command server over real sockets on loopback: replies, effects, order.
#include "remote_test_support.h"

#include "core/command_names.h"

#include "extras/tidy_state.h"
#include "extras/utility_state.h"

#include <gtest/gtest.h>

#include <QThread>

#include <atomic>
#include <stdexcept>
#include <thread>

namespace {

using qz::test::nestedLoop;
using qz::test::spinUntil;

class TcpCommands : public qz::test::RemoteServerTest {};

TEST_F(TcpCommands, ALineGetsOkCrLfAndThenTheEffectOfItsButton)
{
    // What the palette button a1 does to an empty document.
    run(qz::cmd::a1Click);
    const std::vector<char16_t> pressed = codes();
    const QString pressedFont = chars().back().font;
    ASSERT_EQ(pressed.back(), 0xF073);
    ASSERT_EQ(pressedFont, session.settings().normal);

    startServer();
    ASSERT_TRUE(server->isRunning());
    // LF alone, CR LF, and any case: the same reply and the same sign.
    for (const char* line : {"a1\n", "a1\r\n", "A1\n"}) {
        host.setDocument(std::make_unique<qz::MemoryDocument>());
        runs.clear();
        auto client = connectClient();
        EXPECT_EQ(exchange(*client, line), "ok\r\n") << line;
        ASSERT_TRUE(spinUntil([&] { return !runs.isEmpty(); }));
        EXPECT_EQ(codes(), pressed) << line;
        EXPECT_EQ(chars().back().font, pressedFont) << line;
    }
}

TEST_F(TcpCommands, OkReachesTheClientBeforeTheCommandRuns)
{
    startServer();
    auto client = connectClient();
    bool okSeenInside = false;
    // The command waits, as a dialog would, for the client to have its reply.
    registry.add("probeClick", [&](qz::Session&) {
        okSeenInside = spinUntil([&] { return client->bytesAvailable() >= 4; }, 2000);
    });
    client->write("probe\n");
    ASSERT_TRUE(spinUntil([&] { return !runs.isEmpty(); }));
    EXPECT_TRUE(okSeenInside);
    EXPECT_EQ(client->readAll(), "ok\r\n");
}

TEST_F(TcpCommands, AnUnknownNameIsAnsweredOkAndDoesNothing)
{
    startServer();
    auto client = connectClient();
    EXPECT_EQ(exchange(*client, "xyz\n"), "ok\r\n");
    ASSERT_TRUE(spinUntil([&] { return runs.size() == 1; }));
    EXPECT_EQ(runs, QStringList{"xyzclick"});
    EXPECT_TRUE(codes().empty());
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(TcpCommands, AFailingCommandIsReportedAfterItsOkAndTheServerGoesOn)
{
    registry.add("failClick", [](qz::Session&) { throw std::runtime_error("the word processor is gone"); });
    startServer();
    auto client = connectClient();
    EXPECT_EQ(exchange(*client, "fail\n"), "ok\r\n");
    ASSERT_TRUE(spinUntil([&] { return runs.size() == 1; }));
    EXPECT_EQ(prompts.messages(), QStringList{"QZ: the word processor is gone"});
    EXPECT_EQ(exchange(*client, "a1\n"), "ok\r\n");
    EXPECT_EQ(client->state(), QAbstractSocket::ConnectedState);
}

TEST_F(TcpCommands, SpecialNamesOverTheWire)
{
    spy(qz::cmd::c15Click);
    spy(qz::cmd::c16Click);
    startServer();
    auto client = connectClient();
    qz::TidyState& window = qz::tidyState(session);

    session.settings().apostrofos_yporoi = false;
    EXPECT_EQ(exchange(*client, "c13\n"), "ok\r\n");
    ASSERT_TRUE(spinUntil([&] { return runs.size() == 1; }));
    EXPECT_EQ(ran, QStringList{"c15Click"});

    EXPECT_EQ(exchange(*client, "move_client\n"), "ok\r\n");
    ASSERT_TRUE(spinUntil([&] { return runs.size() == 2; }));
    EXPECT_TRUE(window.windowShown());
    EXPECT_EQ(exchange(*client, "move_client\n"), "ok\r\n");
    ASSERT_TRUE(spinUntil([&] { return runs.size() == 3; }));
    EXPECT_FALSE(window.windowShown());

    EXPECT_EQ(exchange(*client, "CheckBox1\r\n"), "ok\r\n");
    ASSERT_TRUE(spinUntil([&] { return runs.size() == 4; }));
    EXPECT_TRUE(session.composition().kato);
}

TEST_F(TcpCommands, LinesOfOnePacketRunInOrderEachWithItsOk)
{
    for (const char* name : {"oneClick", "twoClick", "threeClick"})
        spy(name);
    startServer();
    auto client = connectClient();
    EXPECT_EQ(exchange(*client, "one\ntwo\r\nnothing\nthree\n", 16), "ok\r\nok\r\nok\r\nok\r\n");
    ASSERT_TRUE(spinUntil([&] { return runs.size() == 4; }));
    EXPECT_EQ(ran, (QStringList{"oneClick", "twoClick", "threeClick"}));
}

// A command that opens a dialog spins a nested event loop; other clients' lines arriving
// meanwhile must wait for it instead of running inside it.
TEST_F(TcpCommands, TwoClientsAtOnceNeverOverlapEvenThroughANestedEventLoop)
{
    int active = 0, mostActive = 0;
    QStringList order;
    for (const char* name : {"aClick", "bClick"}) {
        registry.add(name, [&, name](qz::Session&) {
            mostActive = std::max(mostActive, ++active);
            order << QString::fromLatin1(name) + " in";
            nestedLoop(30);
            order << QString::fromLatin1(name) + " out";
            --active;
        });
    }
    startServer();
    auto first = connectClient();
    auto second = connectClient();
    first->write("a\na\na\n");
    second->write("b\nb\nb\n");
    ASSERT_TRUE(spinUntil([&] { return runs.size() == 6; }, 10000));
    EXPECT_EQ(mostActive, 1);
    ASSERT_EQ(order.size(), 12);
    for (int i = 0; i < 12; i += 2) {
        EXPECT_TRUE(order[i].endsWith(" in")) << order.join(", ").toStdString();
        EXPECT_EQ(order[i + 1], order[i].chopped(3) + " out") << order.join(", ").toStdString();
    }
    ASSERT_TRUE(spinUntil([&] { return first->bytesAvailable() == 12 && second->bytesAvailable() == 12; }));
}

// Clients on threads of their own send at the same time; every command still runs on the
// session's thread, one at a time, each client's in the order it sent them.
TEST_F(TcpCommands, ClientsOnOtherThreadsAreServedInOrderOnTheSessionsThread)
{
    constexpr int kClients = 4, kLines = 40;
    QThread* const sessionThread = QThread::currentThread();
    bool offThread = false;
    int active = 0, mostActive = 0;
    std::vector<QList<int>> seen(kClients);
    for (int c = 0; c < kClients; ++c) {
        for (int i = 0; i < kLines; ++i) {
            registry.add(QStringLiteral("t%1_%2Click").arg(c).arg(i), [&, c, i](qz::Session&) {
                offThread |= QThread::currentThread() != sessionThread;
                mostActive = std::max(mostActive, ++active);
                seen[c] << i;
                --active;
            });
        }
    }
    startServer();
    const quint16 port = server->tcpPort();
    std::atomic<int> done{0};
    std::atomic<int> replies{0};
    std::vector<std::thread> threads;
    for (int c = 0; c < kClients; ++c) {
        threads.emplace_back([&, c] {
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, port);
            if (socket.waitForConnected(5000)) {
                for (int i = 0; i < kLines; ++i) {
                    socket.write(QStringLiteral("t%1_%2\n").arg(c).arg(i).toLatin1());
                    socket.waitForBytesWritten(5000);
                }
                QByteArray got;
                while (got.size() < 4 * kLines && socket.waitForReadyRead(5000))
                    got += socket.readAll();
                if (got == QByteArray("ok\r\n").repeated(kLines))
                    ++replies;
            }
            ++done;
        });
    }
    // The last "ok" precedes its command: wait for the commands too.
    const bool finished = spinUntil([&] { return done == kClients && runs.size() == kClients * kLines; }, 20000);
    for (auto& t : threads)
        t.join();
    ASSERT_TRUE(finished);
    EXPECT_EQ(replies, kClients);
    EXPECT_FALSE(offThread);
    EXPECT_EQ(mostActive, 1);
    QList<int> inOrder;
    for (int i = 0; i < kLines; ++i)
        inOrder << i;
    for (int c = 0; c < kClients; ++c)
        EXPECT_EQ(seen[c], inOrder) << "client " << c;
}

} // namespace

namespace {

// A line from the network never opens a program, a page or a file on this computer:
// the client hears "ok" as for any name, nothing is opened, the server log says why.
TEST_F(TcpCommands, CommandsThatOpenProgramsAreNotRunForTheNetwork)
{
    qz::openUtilityHome(session, QStringLiteral("/opt/qz"));
    qz::utilityState(session).libraryUrl = QStringLiteral("https://library.example/psaltiki");
    startServer();
    auto client = connectClient();
    const char* refused[] = {"N16", "MenuItem17", "SpeedButton30", "N10", "n19"};
    for (const char* name : refused) {
        const int before = static_cast<int>(runs.size());
        EXPECT_EQ(exchange(*client, QByteArray(name) + "\n"), "ok\r\n") << name;
        ASSERT_TRUE(spinUntil([&] { return static_cast<int>(runs.size()) == before + 1; })) << name;
    }
    EXPECT_TRUE(os.calls.isEmpty()) << os.calls.join(u' ').toStdString();
    int logged = 0;
    for (const QString& line : log)
        logged += line.startsWith(QStringLiteral("Δεν εκτελέστηκε η εντολή"));
    EXPECT_EQ(logged, 5);

    // The same commands still run from the palettes and the menus.
    run(qz::cmd::N10Click);
    EXPECT_EQ(os.calls, QStringList{QStringLiteral("open /opt/qz/help.pdf")});
}

} // namespace
