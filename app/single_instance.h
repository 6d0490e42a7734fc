// One qz per user: a lock file in the user's runtime folder says a copy runs,
// and that copy listens on a local socket so that a second start can hand it
// the file it was given before it ends. A lock left by a crashed copy is stale
// (its process is gone) and never blocks a start.
#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

namespace qz::app {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // The runtime folder holding the lock and the socket; tests give their own.
    explicit SingleInstance(const QString& runtimeFolder = {});
    ~SingleInstance() override;

    // True when this is the one copy; it then listens for files handed over.
    bool acquire();
    // Gives a file to the running copy; true when it took it.
    bool handOver(const QString& file) const;

    QString lockPath() const;
    QString serverName() const;

Q_SIGNALS:
    void fileHandedOver(const QString& file);

private:
    QString folder_;
    std::unique_ptr<QLockFile> lock_;
    QLocalServer server_;
};

} // namespace qz::app
