// The zip package under a .docx: reading parts with limits that a hostile
// file cannot get past, and building a package in memory.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qz {
struct DocxReadLimits;
}

namespace qz::docx {

class PackageReader {
public:
    // Both throw DocxError naming `displayName` when the data is not a readable zip.
    static std::unique_ptr<PackageReader> openFile(const QString& path, const DocxReadLimits& limits);
    static std::unique_ptr<PackageReader> openData(const QByteArray& data, const QString& displayName,
                                                   const DocxReadLimits& limits);
    ~PackageReader();
    PackageReader(const PackageReader&) = delete;
    PackageReader& operator=(const PackageReader&) = delete;

    // The part's bytes, or nothing when the package has no such part (names
    // compare without case, as package part names do). Throws DocxError when
    // the part is damaged or would take the read past the size limit.
    std::optional<std::string> read(const std::string& partName);

    const QString& displayName() const { return displayName_; }
    // The whole package as it was read.
    const QByteArray& bytes() const;

private:
    struct Archive;
    PackageReader(std::unique_ptr<Archive> archive, QString displayName, std::uint64_t budget);

    std::unique_ptr<Archive> archive_;
    QString displayName_;
    std::uint64_t budget_;  // uncompressed bytes still allowed
};

// A finished package; throws DocxError (naming displayName) when libzip fails.
QByteArray buildPackage(const std::vector<std::pair<std::string, std::string>>& parts, const QString& displayName);

// The package `original` with the given parts replaced (or added, when it has
// none of that name); every other entry is copied as it was, compressed data
// and all, whether or not qz could read it. Throws DocxError naming displayName.
QByteArray rebuildPackage(const QByteArray& original, const std::vector<std::pair<std::string, std::string>>& replaced,
                          const QString& displayName);

} // namespace qz::docx
