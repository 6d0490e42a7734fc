// qz-cli serve: the server on a document until SIGTERM, then the document saved.
// The services are put on loopback and ephemeral ports through the verb's hooks.
#include "cli/serve_verb.h"

#include "io/docx_document.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <csignal>
#include <thread>
#include <unistd.h>

namespace {

using qz::cli::ParsedCommand;

// Exit code and the two texts of one serve run. The code stays -1 if runServe never returned one.
struct Served {
    int code = -1;
    QString out;
    QString err;
};

qz::cli::ServeHooks loopbackHooks()
{
    qz::cli::ServeHooks hooks;
    hooks.configure = [](qz::remote::RemoteServerConfig& c) {
        c.tcpAddress = QHostAddress(QHostAddress::LocalHost);
        c.udpAddress = QHostAddress(QHostAddress::LocalHost);
        c.udpPort = 0;
        c.answerAddress = QHostAddress(QHostAddress::LocalHost);
        c.answerPort = 9;  // nothing on loopback listens there; and no probe is sent
        c.localAddresses = [] { return QStringList{QStringLiteral("127.0.0.1")}; };
    };
    return hooks;
}

class ServeVerb : public ::testing::Test {
protected:
    ServeVerb()
    {
        // Qt keeps references to argc and argv for the application's lifetime, so they are static.
        // The application is made only once per process.
        static int argc = 1;
        static char name[] = "cli_tests";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
    }

    // A serve command whose home is the fixture's temporary folder. Tests add options through
    // operands and c.run.
    ParsedCommand command(const QStringList& operands)
    {
        ParsedCommand c;
        c.verb = QStringLiteral("serve");
        c.run.home = home.path();
        c.operands = operands;
        return c;
    }

    Served serve(const ParsedCommand& c, const qz::cli::ServeHooks& hooks)
    {
        Served s;
        QTextStream out(&s.out), err(&s.err);
        s.code = qz::cli::runServe(c, out, err, hooks);
        // The streams are flushed so the QString buffers hold everything before they are copied
        // out.
        out.flush();
        err.flush();
        return s;
    }

    QTemporaryDir home;
};

TEST_F(ServeVerb, AnswersAClientAndSavesTheSignWhenTerminated)
{
    ParsedCommand c = command({"--port", "0"});
    c.run.out = home.filePath("served.docx");
    QByteArray reply;
    std::thread client;
    auto hooks = loopbackHooks();
    // Called with the bound port. The client thread connects, sends a1, and reads until at least
    // four bytes or a 5-second timeout. It then sends SIGTERM to this process, which ends serve.
    hooks.listening = [&](quint16 port) {
        client = std::thread([&reply, port] {
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, port);
            if (socket.waitForConnected(5000)) {
                socket.write("a1\n");
                while (reply.size() < 4 && socket.waitForReadyRead(5000))
                    reply += socket.readAll();
            }
            socket.disconnectFromHost();
            // The command ran right after its "ok", before the server looks at signals again.
            ::kill(::getpid(), SIGTERM);
        });
    };
    // serve blocks until the signal. The thread is joined afterwards so reply is complete before
    // it is checked.
    const Served s = serve(c, hooks);
    client.join();
    ASSERT_EQ(s.code, 0) << s.err.toStdString();
    EXPECT_EQ(reply, "ok\r\n");
    EXPECT_TRUE(s.out.startsWith("qz-cli: serving on port ")) << s.out.toStdString();
    EXPECT_TRUE(s.err.contains(QString::fromUtf8("Το πρόγραμμα πελάτη συνδέθηκε"))) << s.err.toStdString();

    // On SIGTERM the document is saved to c.run.out, and it must hold the sign that a1 typed.
    const auto saved = qz::openDocxDocument(c.run.out);
    const QString text = [&] {
        saved->wholeStory();
        return saved->selectionText();
    }();
    EXPECT_TRUE(text.contains(QChar(0xF073))) << text.toStdString();
    // SIGTERM is back to its own handler afterwards.
    struct sigaction now = {};
    ::sigaction(SIGTERM, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_DFL);
}

TEST_F(ServeVerb, BadUsageAndABadPortEndAtOnce)
{
    // Usage faults end with exit 2 and never reach serving: an extra operand, --port without a
    // value, and a port that is not an integer.
    const Served extra = serve(command({"--port", "0", "more"}), loopbackHooks());
    EXPECT_EQ(extra.code, 2);
    EXPECT_TRUE(extra.err.contains("serve takes no operand more")) << extra.err.toStdString();

    const Served missing = serve(command({"--port"}), loopbackHooks());
    EXPECT_EQ(missing.code, 2);

    const Served bad = serve(command({"--port", "abc"}), loopbackHooks());
    EXPECT_EQ(bad.code, 2);
    EXPECT_TRUE(bad.err.contains("QZ: 'abc' is not a valid integer value")) << bad.err.toStdString();
    EXPECT_FALSE(bad.out.contains("serving"));
}

TEST_F(ServeVerb, TheSettingsPortIsUsedWhenNoneIsGiven)
{
    // With no --port, the serverPort setting is read, and a bad value there fails with the same
    // integer message.
    ParsedCommand c = command({});
    c.run.sets.emplace_back("serverPort", "abc");
    const Served s = serve(c, loopbackHooks());
    EXPECT_EQ(s.code, 2);
    EXPECT_TRUE(s.err.contains("'abc' is not a valid integer value")) << s.err.toStdString();
}

TEST_F(ServeVerb, TheVerbIsOfferedUnderItsName)
{
    const auto verbs = qz::cli::serveVerbExtensions();
    ASSERT_EQ(verbs.size(), 1u);
    EXPECT_EQ(verbs[0].verb, "serve");
    EXPECT_TRUE(verbs[0].usage.contains("--port N"));
    // The entry runs the verb itself: bad usage comes back as such.
    QString out, err;
    QTextStream o(&out), e(&err);
    // A stray operand returns 2, so the entry goes through the verb's own usage check.
    EXPECT_EQ(verbs[0].run(command({"stray"}), o, e), 2);
}

} // namespace
