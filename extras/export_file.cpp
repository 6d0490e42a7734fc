#include "export_file.h"

#include "core/session.h"

#include <QSaveFile>

#include <stdexcept>

namespace qz {

namespace {

constexpr qsizetype kChunk = 1 << 16;

[[noreturn]] void fail(const QString& what, const QString& path, const QString& reason)
{
    throw std::runtime_error(QStringLiteral("%1 \"%2\". %3").arg(what, path, reason).toStdString());
}

} // namespace

QString exportFileName(const QString& chosen) { return chosen + QStringLiteral(".qz3"); }

ExportState& exportState(Session& session) { return session.state<ExportState>(); }

void exportToFile(Session& session, const QString& chosen)
{
    const QString path = exportFileName(chosen);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        fail(QStringLiteral("Cannot create file"), path, file.errorString());

    const QByteArray stream =
        exportStream(session.document(), session.roleFonts(), exportState(session).progress.get());

    for (qsizetype at = 0; at < stream.size(); at += kChunk) {
        const qsizetype n = std::min(kChunk, stream.size() - at);
        if (file.write(stream.constData() + at, n) != n)
            fail(QStringLiteral("Cannot write file"), path, file.errorString());
    }
    if (!file.commit())
        fail(QStringLiteral("Cannot write file"), path, file.errorString());
}

void exportCommand(Session& session)
{
    const QString chosen = session.prompts().saveFileName(QString(), QString(), kExportFilter);
    if (chosen.isEmpty())
        return;
    exportToFile(session, chosen);
}

} // namespace qz
