/*
 * Writes the active document's export stream to a file whose name is the chosen name plus ".qz3".
 * exportCommand asks for the name, and exportToFile builds the stream with the session's role
 * fonts and the optional please-wait window, then passes the bytes to writeWholeFile. Any failure
 * it reports becomes a thrown std::runtime_error.
 */
#include "export_file.h"

#include "core/session.h"
#include "settings/whole_file.h"


#include <stdexcept>

namespace qz {

namespace {

[[noreturn]] void fail(const QString& what, const QString& path, const QString& reason)
{
    // The message reads, for example: Cannot create file "hymn.qz3". followed by the reason.
    throw std::runtime_error(QStringLiteral("%1 \"%2\". %3").arg(what, path, reason).toStdString());
}

} // namespace

QString exportFileName(const QString& chosen) { return chosen + QStringLiteral(".qz3"); }

ExportState& exportState(Session& session) { return session.state<ExportState>(); }

void exportToFile(Session& session, const QString& chosen)
{
    const QString path = exportFileName(chosen);
    const QByteArray stream =
        exportStream(session.document(), session.roleFonts(), exportState(session).progress.get());
    // The created flag picks the wording: "Cannot write file" when the file was created but not
    // written, "Cannot create file" otherwise.
    if (const auto failure = writeWholeFile(path, stream))
        fail(failure->created ? QStringLiteral("Cannot write file") : QStringLiteral("Cannot create file"), path,
             failure->why);
}

void exportCommand(Session& session)
{
    const QString chosen = session.prompts().saveFileName(QString(), QString(), kExportFilter);
    // An empty name means the dialog was cancelled, so nothing is read or written.
    if (chosen.isEmpty())
        return;
    exportToFile(session, chosen);
}

} // namespace qz
