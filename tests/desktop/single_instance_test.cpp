// One qz per user: the second start finds the lock, hands its file to the
// running copy and ends; a lock left by a crashed copy never blocks a start.
#include "app/single_instance.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHostInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <future>
#include <thread>

namespace {

using qz::app::SingleInstance;
using namespace Qt::StringLiterals;

// Runs the event loop until the future is ready or five seconds passed.
template <typename T>
T waitFor(std::future<T>& result)
{
    QElapsedTimer clock;
    clock.start();
    while (result.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready && clock.elapsed() < 5000)
        QCoreApplication::processEvents();
    return result.get();
}

TEST(SingleInstance, TheSecondCopyHandsItsFileToTheFirst)
{
    QTemporaryDir runtime;
    SingleInstance first(runtime.path());
    ASSERT_TRUE(first.acquire());
    QSignalSpy handed(&first, &SingleInstance::fileHandedOver);

    SingleInstance second(runtime.path());
    EXPECT_FALSE(second.acquire());
    // The second copy waits for the answer; the first answers from its event loop.
    auto result = std::async(std::launch::async, [&] { return second.handOver(u"chant.docx"_s); });
    EXPECT_TRUE(waitFor(result));
    ASSERT_EQ(handed.count(), 1);
    const QString file = handed.first().first().toString();
    EXPECT_TRUE(file.endsWith(u"/chant.docx"_s)) << file.toStdString();  // made absolute for the other copy
}

TEST(SingleInstance, NoRunningCopyTakesNoFile)
{
    QTemporaryDir runtime;
    SingleInstance alone(runtime.path());
    EXPECT_FALSE(alone.handOver(u"chant.docx"_s));
}

TEST(SingleInstance, ALockLeftByACrashIsStale)
{
    QTemporaryDir runtime;
    SingleInstance probe(runtime.path());
    // The lock file as a copy that crashed left it: its process is long gone.
    QFile lock(probe.lockPath());
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write("2147483000\nqz\n" + QHostInfo::localHostName().toUtf8() + "\n");
    lock.close();
    SingleInstance next(runtime.path());
    EXPECT_TRUE(next.acquire());
}

} // namespace
