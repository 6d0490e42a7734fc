#include "whole_file.h"

#include <QSaveFile>

#include <unistd.h>

namespace qz {

std::optional<WriteFailure> writeWholeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return WriteFailure{false, file.errorString()};
    const auto failed = [&file](const QString& why) {
        file.cancelWriting();
        return WriteFailure{true, why.isEmpty() ? QStringLiteral("the file could not be written whole") : why};
    };
    if (file.write(bytes) != bytes.size())
        return failed(file.errorString());
    // Qt keeps the tail in its own buffer: push it to the system and to the disk now,
    // where a failure can still be seen, not inside the rename.
    if (!file.flush())
        return failed(file.errorString());
    if (::fsync(file.handle()) != 0)
        return failed(QStringLiteral("the disk did not take the file"));
    if (file.size() != bytes.size())
        return failed({});
    if (!file.commit())
        return failed(file.errorString());
    return std::nullopt;
}

} // namespace qz
