#include "single_instance.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>

namespace qz::app {

namespace {

constexpr int kHandOverWaitMs = 3000;

QString runtimeFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder;
}

} // namespace

SingleInstance::SingleInstance(const QString& folder) : folder_(folder.isEmpty() ? runtimeFolder() : folder)
{
    QDir().mkpath(folder_);
}

SingleInstance::~SingleInstance() { server_.close(); }

QString SingleInstance::lockPath() const { return QDir(folder_).filePath(QStringLiteral("qz.lock")); }

// The socket sits in the same private folder as the lock, so only this user reaches it.
QString SingleInstance::serverName() const { return QDir(folder_).filePath(QStringLiteral("qz.socket")); }

bool SingleInstance::acquire()
{
    lock_ = std::make_unique<QLockFile>(lockPath());
    // Age never makes the lock stale: a running copy may run for weeks. A lock whose
    // process is gone is stale whatever its age, and tryLock removes it.
    lock_->setStaleLockTime(0);
    if (!lock_->tryLock(0)) {
        lock_.reset();
        return false;
    }
    QLocalServer::removeServer(serverName());  // a socket file a crash left behind
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    if (server_.listen(serverName())) {
        connect(&server_, &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket* socket = server_.nextPendingConnection()) {
                connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
                connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                    if (!socket->canReadLine())
                        return;
                    const QString file = QString::fromUtf8(socket->readLine()).trimmed();
                    socket->write("ok\n");
                    socket->flush();
                    if (!file.isEmpty())
                        Q_EMIT fileHandedOver(file);
                });
            }
        });
    }
    return true;
}

bool SingleInstance::handOver(const QString& file) const
{
    QLocalSocket socket;
    socket.connectToServer(serverName());
    if (!socket.waitForConnected(kHandOverWaitMs))
        return false;
    socket.write(QFileInfo(file).absoluteFilePath().toUtf8() + '\n');
    if (!socket.waitForBytesWritten(kHandOverWaitMs))
        return false;
    while (!socket.canReadLine())
        if (!socket.waitForReadyRead(kHandOverWaitMs))
            return false;
    return socket.readLine().trimmed() == "ok";
}

} // namespace qz::app
