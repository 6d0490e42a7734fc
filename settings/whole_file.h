// Replacing a file only when its new content reached the disk whole. A write
// that fails late (a full disk, a quota, a file-size limit) often fails only
// when the last buffered bytes are flushed or synced; the old file must then
// stay as it was and the failure be reported, never a cut-short file.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace qz {

struct WriteFailure {
    bool created = false;  // false: the file could not even be created
    QString why;
};

// Writes bytes to a temporary file beside path, flushes and syncs it, checks its
// size, and only then renames it over path. Nothing on success; otherwise why it
// failed (path is then untouched).
std::optional<WriteFailure> writeWholeFile(const QString& path, const QByteArray& bytes);

} // namespace qz
