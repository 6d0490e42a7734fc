/*
 * Reads and writes the zip container of a .docx through libzip, turning every libzip failure into
 * a DocxError whose message names the file. PackageReader keeps the whole package in memory inside
 * its Archive, so bytes() can hand it back for rebuildPackage. It also shares one budget of
 * uncompressed bytes across all calls to read, so the parts read together never exceed the limit.
 * On saving, buildPackage starts from an empty archive and rebuildPackage from a copy of the
 * original. Both pass through writeParts, which adds or replaces parts, closes the archive into a
 * memory buffer and returns those bytes.
 */
#include "docx_package.h"

#include "docx_error.h"
#include "docx_reader.h"

#include <QDir>
#include <QFile>

#include <zip.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace qz::docx {
namespace {

// Paths in messages use the platform's own separators.
QString shown(const QString& name) { return QDir::toNativeSeparators(name); }

[[noreturn]] void failOpen(const QString& name, const QString& why)
{
    throw DocxError(QStringLiteral("Cannot open \"%1\": %2").arg(shown(name), why));
}

// Word saves a document protected by a password as an OLE compound file
// holding the encrypted package in a stream named "EncryptedPackage"; an
// old .doc is the same kind of file without that stream.
bool isEncryptedPackage(const char* data, qsizetype size)
{
    static const QByteArray magic("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    // The stream name is matched as UTF-16 code units, the form a compound file uses for its
    // names; subtracting 2 from sizeof drops the terminating zero unit.
    static const QByteArray stream = QByteArray::fromRawData(
        reinterpret_cast<const char*>(u"EncryptedPackage"), qsizetype(sizeof(u"EncryptedPackage") - 2));
    const QByteArray bytes = QByteArray::fromRawData(data, size);
    return bytes.startsWith(magic) && bytes.contains(stream);
}

[[noreturn]] void failProtected(const QString& name)
{
    throw DocxError(QStringLiteral("Δεν ανοίγει το \"%1\": το έγγραφο προστατεύεται με κωδικό πρόσβασης "
                                   "(αφαιρέστε τον κωδικό στο Word και αποθηκεύστε το ξανά)").arg(shown(name)));
}

// Maps the libzip error codes qz can explain to plain reasons; any other code falls back to
// libzip's own text for it.
QString zipReason(int code)
{
    switch (code) {
    case ZIP_ER_NOZIP:
        return QStringLiteral("it is not a .docx file, or the file is cut short (no complete zip package)");
    case ZIP_ER_INCONS:
        return QStringLiteral("the zip package is damaged");
    case ZIP_ER_OPEN:
    case ZIP_ER_NOENT:
        return QStringLiteral("the file cannot be opened");
    case ZIP_ER_READ:
    case ZIP_ER_SEEK:
        return QStringLiteral("the file cannot be read");
    case ZIP_ER_MEMORY:
        return QStringLiteral("out of memory");
    default: {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        const QString text = QString::fromUtf8(zip_error_strerror(&error));
        zip_error_fini(&error);
        return QStringLiteral("the zip package is damaged (%1)").arg(text);
    }
    }
}

} // namespace

// Only the destructor depends on the members. zip_discard runs in its body, before data is
// destroyed, so libzip never outlives the buffer it reads from.
struct PackageReader::Archive {
    zip_t* zip = nullptr;
    QByteArray data;  // keeps an in-memory package alive while libzip reads it
    ~Archive()
    {
        if (zip)
            zip_discard(zip);
    }
};

PackageReader::PackageReader(std::unique_ptr<Archive> archive, QString displayName, std::uint64_t budget)
    : archive_(std::move(archive)), displayName_(std::move(displayName)), budget_(budget)
{
}

PackageReader::~PackageReader() = default;

// Throws DocxError for a missing, unopenable, oversized or short-read file; otherwise it hands the
// bytes to openData with the path as the name shown.
std::unique_ptr<PackageReader> PackageReader::openFile(const QString& path, const DocxReadLimits& limits)
{
    if (!QFile::exists(path))
        failOpen(path, QStringLiteral("the file does not exist"));
    // The package is read whole: a save copies the parts qz does not edit from these bytes.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        failOpen(path, QStringLiteral("the file cannot be opened"));
    // A file bigger than the whole uncompressed budget is refused before any of it is read.
    if (std::uint64_t(file.size()) > limits.maxUncompressedBytes)
        failOpen(path, QStringLiteral("the file is too large"));
    const QByteArray data = file.readAll();
    // A read that returns fewer bytes than the file's size counts as a failure, just as a device
    // error does.
    if (file.error() != QFileDevice::NoError || data.size() != file.size())
        failOpen(path, QStringLiteral("the file cannot be read"));
    return openData(data, path, limits);
}

const QByteArray& PackageReader::bytes() const { return archive_->data; }

std::unique_ptr<PackageReader> PackageReader::openData(const QByteArray& data, const QString& displayName,
                                                       const DocxReadLimits& limits)
{
    auto archive = std::make_unique<Archive>();
    archive->data = data;
    zip_error_t error;
    zip_error_init(&error);
    // The last argument 0 makes the source borrow archive->data, so the data must stay in the
    // Archive for as long as the zip handle exists.
    zip_source_t* source = zip_source_buffer_create(archive->data.constData(), zip_uint64_t(archive->data.size()), 0, &error);
    if (!source) {
        zip_error_fini(&error);
        failOpen(displayName, QStringLiteral("out of memory"));
    }
    // No ZIP_CHECKCONS: Word and Writer open packages whose local headers
    // disagree with the central directory in small ways (a timestamp); every
    // part read still has its CRC checked.
    archive->zip = zip_open_from_source(source, ZIP_RDONLY, &error);
    // No archive took the source, so it is freed here before throwing.
    if (!archive->zip) {
        const int code = zip_error_code_zip(&error);
        zip_source_free(source);
        zip_error_fini(&error);
        // The encrypted-package check runs only after libzip has refused the data, so that case
        // gets its own message instead of the generic zip reason.
        if (isEncryptedPackage(data.constData(), data.size()))
            failProtected(displayName);
        failOpen(displayName, zipReason(code));
    }
    zip_error_fini(&error);
    // The entry count is capped before any part is read.
    if (zip_get_num_entries(archive->zip, 0) > std::int64_t(limits.maxEntries))
        failOpen(displayName, QStringLiteral("the package has too many parts"));
    // The reader's budget starts at the full uncompressed limit and shrinks with each part read.
    return std::unique_ptr<PackageReader>(new PackageReader(std::move(archive), displayName, limits.maxUncompressedBytes));
}

// Looks the part up without regard to case, and refuses it early when its declared size already
// exceeds the remaining budget. It then inflates the part in 64 KiB chunks, counting each chunk
// against the budget. The budget is charged only for a part read in full, so a call that throws
// leaves it unchanged. Example: with 10 MB left, a 4 MB part leaves 6 MB for every later read.
std::optional<std::string> PackageReader::read(const std::string& partName)
{
    zip_t* zip = archive_->zip;
    const zip_int64_t index = zip_name_locate(zip, partName.c_str(), ZIP_FL_NOCASE);
    if (index < 0)
        return std::nullopt;
    const QString part = QString::fromStdString(partName);
    // failOpen never returns, so neither does this lambda.
    const auto tooLarge = [&] {
        failOpen(displayName_, QStringLiteral("the part %1 is too large (a zip bomb?)").arg(part));
    };
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(zip, zip_uint64_t(index), 0, &stat) != 0)
        failOpen(displayName_, QStringLiteral("the part %1 cannot be read").arg(part));
    if ((stat.valid & ZIP_STAT_SIZE) && stat.size > budget_)
        tooLarge();

    zip_file_t* file = zip_fopen_index(zip, zip_uint64_t(index), 0);
    if (!file)
        failOpen(displayName_, QStringLiteral("the part %1 cannot be read (%2)")
                                   .arg(part, QString::fromUtf8(zip_strerror(zip))));
    // Closes the file if one of the failOpen calls below throws in the middle of a read.
    struct Closer {
        zip_file_t* f;
        ~Closer()
        {
            if (f)
                zip_fclose(f);
        }
    } closer{file};

    // The size in the header only guides the first allocation (which the
    // budget bounds): the data is counted as it inflates, so a header that
    // lies gains nothing.
    std::string out;
    if (stat.valid & ZIP_STAT_SIZE)
        out.reserve(std::size_t(std::min<std::uint64_t>(stat.size, budget_)));
    std::vector<char> buffer(1 << 16);
    for (;;) {
        const zip_int64_t n = zip_fread(file, buffer.data(), buffer.size());
        if (n < 0)
            failOpen(displayName_, QStringLiteral("the part %1 is damaged (%2)")
                                       .arg(part, QString::fromUtf8(zip_file_strerror(file))));
        if (n == 0)
            break;
        if (out.size() + std::uint64_t(n) > budget_)
            tooLarge();
        out.append(buffer.data(), std::size_t(n));
    }
    // Released from the guard so that zip_fclose runs here and its result can be reported.
    closer.f = nullptr;
    if (zip_fclose(file) != 0)
        failOpen(displayName_, QStringLiteral("the part %1 is damaged").arg(part));
    budget_ -= out.size();
    return out;
}

namespace {

[[noreturn]] void failSave(const QString& displayName, const QString& why)
{
    throw DocxError(QStringLiteral("Cannot save \"%1\": %2").arg(shown(displayName), why));
}

// The bytes a closed archive left in its in-memory target (which this frees).
QByteArray takeBytes(zip_source_t* target, const QString& displayName)
{
    QByteArray bytes;
    zip_stat_t stat;
    zip_stat_init(&stat);
    // Each step needs the one before it. target is freed on every path, and the throw comes only
    // after that.
    bool ok = zip_source_stat(target, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) && zip_source_open(target) == 0;
    if (ok) {
        bytes.resize(qsizetype(stat.size));
        ok = zip_source_read(target, bytes.data(), stat.size) == zip_int64_t(stat.size);
        zip_source_close(target);
    }
    zip_source_free(target);
    if (!ok)
        failSave(displayName, QStringLiteral("the package cannot be built"));
    return bytes;
}

// Puts every part into the open archive (in place of a part of the same name, else
// added), closes it and returns the archive's bytes. A failure leaves nothing open.
QByteArray writeParts(zip_t* zip, zip_source_t* target, const std::vector<std::pair<std::string, std::string>>& parts,
                      const QString& displayName)
{
    // The buffer source borrows each part's data. That data stays valid because zip_close, where
    // libzip reads it, runs before this function returns.
    for (const auto& [name, data] : parts) {
        zip_source_t* source = zip_source_buffer(zip, data.data(), data.size(), 0);
        zip_int64_t index = zip_name_locate(zip, name.c_str(), ZIP_FL_NOCASE);
        bool ok = source != nullptr;
        // An existing name, matched without regard to case, is replaced in place. A new name is
        // added, and its index is kept for the compression setting.
        if (ok && index >= 0)
            ok = zip_file_replace(zip, zip_uint64_t(index), source, ZIP_FL_ENC_UTF_8) == 0;
        else if (ok)
            ok = (index = zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8)) >= 0;
        // A source that no archive took is freed here. The archive is then discarded and target
        // freed, so nothing stays open when failSave throws.
        if (!ok) {
            if (source)
                zip_source_free(source);
            zip_discard(zip);
            zip_source_free(target);
            failSave(displayName, QStringLiteral("the package cannot be built"));
        }
        // Each part written here is set to deflate at level 6; entries not named in parts keep
        // their form.
        zip_set_file_compression(zip, zip_uint64_t(index), ZIP_CM_DEFLATE, 6);
    }
    // zip_close writes the finished archive into target, which survives the archive because an
    // extra reference was kept on it.
    if (zip_close(zip) != 0) {
        const QString why = QString::fromUtf8(zip_strerror(zip));
        zip_discard(zip);
        zip_source_free(target);
        failSave(displayName, QStringLiteral("the package cannot be built (%1)").arg(why));
    }
    return takeBytes(target, displayName);
}

} // namespace

// Starts from an empty in-memory archive and hands it, together with its target, to writeParts.
QByteArray buildPackage(const std::vector<std::pair<std::string, std::string>>& parts, const QString& displayName)
{
    const auto fail = [&](const QString& why) { failSave(displayName, why); };
    zip_error_t error;
    zip_error_init(&error);
    // An empty buffer source that libzip fills as it writes the archive.
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!target)
        fail(QStringLiteral("out of memory"));
    // The extra reference keeps target alive after zip_close or zip_discard drops the archive's
    // own reference, so takeBytes can still read it.
    zip_source_keep(target);
    // ZIP_TRUNCATE starts the archive with no entries.
    zip_t* zip = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    if (!zip) {
        zip_source_free(target);
        zip_error_fini(&error);
        fail(QStringLiteral("the package cannot be built"));
    }
    zip_error_fini(&error);
    return writeParts(zip, target, parts, displayName);
}

QByteArray rebuildPackage(const QByteArray& original, const std::vector<std::pair<std::string, std::string>>& replaced,
                          const QString& displayName)
{
    const auto fail = [&](const QString& why) { failSave(displayName, why); };
    zip_error_t error;
    zip_error_init(&error);
    // libzip rewrites the archive in a buffer it owns (given a borrowed one,
    // this libzip frees it once the new archive replaces it): it gets a copy.
    void* copy = std::malloc(std::size_t(std::max<qsizetype>(original.size(), 1)));
    if (copy)
        std::memcpy(copy, original.constData(), std::size_t(original.size()));
    // The last argument 1 hands ownership of the copy to libzip, which frees it.
    zip_source_t* target = copy ? zip_source_buffer_create(copy, zip_uint64_t(original.size()), 1, &error) : nullptr;
    if (!target) {
        std::free(copy);
        zip_error_fini(&error);
        fail(QStringLiteral("out of memory"));
    }
    zip_source_keep(target);
    // Flags 0 open the existing archive as it stands, so writeParts touches only the named parts.
    zip_t* zip = zip_open_from_source(target, 0, &error);
    if (!zip) {
        zip_source_free(target);
        zip_error_fini(&error);
        fail(QStringLiteral("the package it was opened from cannot be read again"));
    }
    zip_error_fini(&error);
    return writeParts(zip, target, replaced, displayName);
}

} // namespace qz::docx
