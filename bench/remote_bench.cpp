// The remote-control server under load, on loopback only: clients on threads of
// their own send a typing command ("a1") and wait for its "ok" before the next,
// against a server on a thread with its own event loop. Reported: commands per
// second and the p50/p99 round trip, with 1 and with 8 clients. Bounded: a fixed
// number of commands, and every client stops at a deadline.
#include "assembly/all_commands.h"
#include "core/memory_host.h"
#include "core/platform.h"
#include "core/session.h"
#include "remote/remote_server.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>

#include <algorithm>
#include <arpa/inet.h>
#include <chrono>
#include <future>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kCommands = 20000;                    // in all, shared by the clients
constexpr auto kDeadline = std::chrono::seconds(20);  // no run goes on longer

// A session and its server on 127.0.0.1, an ephemeral port, on a thread of their own.
class ServerThread {
public:
    ServerThread()
    {
        std::promise<quint16> port;
        auto ready = port.get_future();
        thread_.reset(QThread::create([&port] {
            qz::MemoryHost host;
            qz::HeadlessPlatform fakes;
            qz::CommandRegistry registry = qz::allCommands();
            qz::Session session(host, fakes.platform(), registry);
            session.values().serverPort = QStringLiteral("0");
            session.values().serverEnable = true;
            qz::remote::RemoteServerConfig config;
            config.tcpAddress = QHostAddress(QHostAddress::LocalHost);
            config.udpAddress = QHostAddress(QHostAddress::LocalHost);
            config.udpPort = 0;
            config.answerAddress = QHostAddress(QHostAddress::LocalHost);
            config.localAddresses = [] { return QStringList{QStringLiteral("127.0.0.1")}; };
            qz::remote::RemoteServer server(session, config);
            server.startUp();
            port.set_value(server.tcpPort());
            QEventLoop loop;
            loop.exec();  // until QThread::quit
        }));
        thread_->start();
        port_ = ready.get();
    }
    ~ServerThread()
    {
        thread_->quit();
        thread_->wait();
    }
    quint16 port() const { return port_; }

private:
    std::unique_ptr<QThread> thread_;
    quint16 port_ = 0;
};

// A plain blocking client: one line out, "ok" CR LF back.
class Client {
public:
    explicit Client(quint16 port)
    {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const int one = 1;
        ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        ok_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~Client() { ::close(fd_); }
    bool ok() const { return ok_; }

    bool roundTrip()
    {
        static const char line[] = "a1\n";
        if (::send(fd_, line, 3, 0) != 3)
            return false;
        char reply[4];
        size_t got = 0;
        while (got < sizeof reply) {
            const ssize_t n = ::recv(fd_, reply + got, sizeof reply - got, 0);
            if (n <= 0)
                return false;
            got += size_t(n);
        }
        return std::equal(reply, reply + 4, "ok\r\n");
    }

private:
    int fd_ = -1;
    bool ok_ = false;
};

double percentile(std::vector<double>& sorted, double p)
{
    if (sorted.empty())
        return 0;
    const size_t index = std::min(sorted.size() - 1, size_t(p * double(sorted.size() - 1) + 0.5));
    return sorted[index];
}

void BM_RemoteTypingCommands(benchmark::State& state)
{
    const int clients = int(state.range(0));
    const int perClient = kCommands / clients;
    for (auto _ : state) {
        ServerThread server;  // a fresh document for every run
        std::vector<std::vector<double>> latencies(static_cast<size_t>(clients));
        std::vector<std::thread> threads;
        const auto start = Clock::now();
        const auto deadline = start + kDeadline;
        for (int c = 0; c < clients; ++c) {
            threads.emplace_back([&, c] {
                Client client(server.port());
                if (!client.ok())
                    return;
                auto& mine = latencies[size_t(c)];
                mine.reserve(size_t(perClient));
                for (int i = 0; i < perClient && Clock::now() < deadline; ++i) {
                    const auto t0 = Clock::now();
                    if (!client.roundTrip())
                        return;
                    mine.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
                }
            });
        }
        for (auto& t : threads)
            t.join();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        std::vector<double> all;
        for (const auto& l : latencies)
            all.insert(all.end(), l.begin(), l.end());
        std::sort(all.begin(), all.end());
        state.SetIterationTime(seconds);
        state.counters["commands"] = double(all.size());
        state.counters["cmd_per_s"] = double(all.size()) / seconds;
        state.counters["p50_us"] = percentile(all, 0.50);
        state.counters["p99_us"] = percentile(all, 0.99);
        if (int(all.size()) != perClient * clients)
            state.SkipWithError("not every command got its reply before the deadline");
    }
}
BENCHMARK(BM_RemoteTypingCommands)->Arg(1)->Arg(8)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
