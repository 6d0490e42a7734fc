#include "serve_verb.h"

#include "cli_session.h"

#include "remote/remote_server.h"
#include "settings/number.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <optional>
#include <variant>
#include <sys/socket.h>
#include <unistd.h>

namespace qz::cli {

namespace {

// The write end of the stop pipe: a signal handler may only write a byte, so it tells
// the event loop through a socket pair, which the loop watches. Both ends never block,
// so a burst of signals cannot hang the handler.
int g_stopWriteFd = -1;

extern "C" void onStopSignal(int)
{
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_stopWriteFd, &byte, 1);
    errno = saved;
}

// SIGINT and SIGTERM quit the given event loop for as long as this lives; the previous
// handlers come back afterwards.
class StopOnSignals {
public:
    explicit StopOnSignals(QEventLoop& loop)
    {
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, fds_) != 0) {
            fds_[0] = fds_[1] = -1;
            return;
        }
        g_stopWriteFd = fds_[1];
        notifier_.emplace(fds_[0], QSocketNotifier::Read);
        QObject::connect(&*notifier_, &QSocketNotifier::activated, &loop, [this, &loop] {
            char byte;
            [[maybe_unused]] const ssize_t n = ::read(fds_[0], &byte, 1);
            loop.quit();
        });
        struct sigaction action = {};
        action.sa_handler = onStopSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        ::sigaction(SIGINT, &action, &oldInt_);
        ::sigaction(SIGTERM, &action, &oldTerm_);
    }
    ~StopOnSignals()
    {
        if (fds_[0] < 0)
            return;
        ::sigaction(SIGINT, &oldInt_, nullptr);
        ::sigaction(SIGTERM, &oldTerm_, nullptr);
        notifier_.reset();
        g_stopWriteFd = -1;
        ::close(fds_[0]);
        ::close(fds_[1]);
    }
    bool ok() const { return fds_[0] >= 0; }

private:
    int fds_[2] = {-1, -1};
    std::optional<QSocketNotifier> notifier_;
    struct sigaction oldInt_ = {};
    struct sigaction oldTerm_ = {};
};

const QString kUsage = QStringLiteral(
    "qz-cli serve [--doc FILE] [--out FILE] [--port N] [--home DIR]   remote control until SIGINT/SIGTERM");

// The verb's own words: "--port N". Returns the port text, or the reason the words are wrong.
std::variant<std::optional<QString>, QString> portOperand(const QStringList& operands)
{
    std::optional<QString> port;
    for (qsizetype i = 0; i < operands.size(); ++i) {
        if (operands[i] == QLatin1String("--port") && i + 1 < operands.size())
            port = operands[++i];
        else if (operands[i] == QLatin1String("--port"))
            return QStringLiteral("--port needs a value");
        else
            return QStringLiteral("serve takes no operand ") + operands[i];
    }
    return port;
}

} // namespace

int runServe(const ParsedCommand& command, QTextStream& out, QTextStream& err, const ServeHooks& hooks)
{
    auto port = portOperand(command.operands);
    if (auto* reason = std::get_if<QString>(&port)) {
        err << "qz-cli: " << *reason << "\n" << usage();
        return kExitUsage;
    }
    // The event loop needs an application object; qz-cli makes one, an embedding program may not.
    std::optional<QCoreApplication> ownApp;
    static int argc = 1;
    static char name[] = "qz-cli";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        ownApp.emplace(argc, argv);

    CliSession cli(err);
    if (const int code = cli.open(command.run); code != kExitOk)
        return code;
    Session& session = cli.session();
    if (const auto& given = std::get<std::optional<QString>>(port))
        session.values().serverPort = *given;
    session.values().serverEnable = true;  // serving is what was asked for

    remote::RemoteServerConfig config;
    if (hooks.configure)
        hooks.configure(config);
    remote::RemoteServer server(session, config);
    QObject::connect(&server, &remote::RemoteServer::logLine, [&err](const QString& line) {
        err << line << "\n";
        err.flush();
    });

    QEventLoop loop;
    StopOnSignals stopSignals(loop);
    if (!stopSignals.ok()) {
        err << "qz-cli: cannot watch for SIGINT and SIGTERM\n";
        return kExitFileError;
    }
    server.startUp();
    if (!server.isRunning()) {
        // Why it did not start was reported on standard error already.
        const auto number = toInt(session.values().serverPort);
        const bool badPort = !number || *number < 0 || *number > 65535;
        return badPort ? kExitUsage : kExitFileError;
    }
    out << "qz-cli: serving on port " << server.tcpPort() << "\n";
    out.flush();
    if (hooks.listening)
        hooks.listening(server.tcpPort());
    loop.exec();

    server.setEnabled(false);
    const int code = cli.saveTo(command.run.out);
    if (code == kExitOk)
        out << "qz-cli: stopped" << (command.run.out.isEmpty() ? QString() : QStringLiteral(", saved ") + command.run.out)
            << "\n";
    out.flush();
    return code;
}

std::vector<VerbExtension> serveVerbExtensions()
{
    return {VerbExtension{QStringLiteral("serve"), kUsage,
                          [](const ParsedCommand& command, QTextStream& out, QTextStream& err) {
                              return runServe(command, out, err);
                          }}};
}

} // namespace qz::cli
