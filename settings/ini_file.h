// The INI dialect shared by every settings file (QZ.ini, default.ini, the
// named sets).
//
// - "[Name]" opens a section; "Key=Value" holds a value. Section and key names
//   compare without regard to case; the first of duplicated names wins.
// - A value read loses the blanks around it and one pair of enclosing quotes,
//   and is cut to 2047 characters. Integers read as decimal or hexadecimal
//   ("$", "x", "0x"); a value that does not convert, or a missing key, gives the
//   caller's fallback. Booleans are written "1"/"0" and read as integers.
// - Writing a key rewrites that one line, or adds it after the last line of its
//   section, or adds the section at the end; every other line keeps its bytes
//   (line endings and encoding included). A key that already holds the value is
//   left untouched.
// - Files are UTF-8; a file that is not valid UTF-8 is read as Windows-1253, the
//   Greek code page of older files, and stays in it while every written value
//   fits (otherwise the whole file moves to UTF-8, text unchanged).
// - save() writes a new file beside the old one and renames it over, so a
//   failed write never damages what was there.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringView>

#include <optional>
#include <stdexcept>
#include <vector>

namespace qz {

// A settings file that could not be written: "Unable to write to <path>".
class IniWriteError : public std::runtime_error {
public:
    explicit IniWriteError(const QString& path);
    const QString& path() const { return path_; }
    QString message() const { return QString::fromUtf8(what()); }

private:
    QString path_;
};

class IniFile {
public:
    static constexpr qsizetype kMaxValueLength = 2047;
    enum class Encoding { Utf8, Windows1253 };

    IniFile() = default;

    // Reads path. A missing file gives an empty one that save() will create.
    // A file that is there but cannot be read gives an empty one that save()
    // refuses to write, so it is never replaced by a stranger's content.
    static IniFile load(const QString& path);
    static IniFile fromBytes(const QByteArray& bytes, const QString& path = {});

    const QString& path() const { return path_; }
    bool existed() const { return existed_; }
    bool unreadable() const { return unreadable_; }
    Encoding encoding() const { return encoding_; }

    bool contains(QStringView section, QStringView key) const;
    // The value as read (stripped, unquoted, capped), or nothing when missing.
    std::optional<QString> value(QStringView section, QStringView key) const;
    QString readString(QStringView section, QStringView key, const QString& fallback) const;
    int readInteger(QStringView section, QStringView key, int fallback) const;
    bool readBool(QStringView section, QStringView key, bool fallback) const;

    // Line breaks inside a value become blanks: a value never splits its line.
    void writeString(const QString& section, const QString& key, const QString& value);
    void writeInteger(const QString& section, const QString& key, int value);
    void writeBool(const QString& section, const QString& key, bool value);

    QByteArray toBytes() const;
    bool isModified() const { return modified_; }

    // Writes to path() when anything changed (or the file is new); throws
    // IniWriteError when it cannot.
    void save();

private:
    struct Line {
        enum class Kind { Other, Header, Entry };
        QByteArray raw; // the line's bytes without its terminator
        QByteArray eol; // "\n", "\r\n" or nothing (last line)
        QString text;   // decoded
        Kind kind = Kind::Other;
        QString name;          // section or key name, as written
        qsizetype equals = -1; // position of '=' in text
    };
    struct Section {
        bool hasHeader = false; // the lines before the first header have none
        std::vector<Line> lines; // lines[0] is the header when hasHeader
        QHash<QString, qsizetype> keys; // case-folded key -> first line holding it
    };

    static Line parseLine(QString text, QByteArray raw, QByteArray eol);
    const Section* findSection(QStringView section) const;
    const Line* findEntry(QStringView section, QStringView key) const;
    void addLine(Section& section, Line line);
    QByteArray encode(const QString& text);
    void moveToUtf8();
    Line& lastLine();
    bool isEmptyFile() const;

    QString path_;
    std::vector<Section> sections_;
    QHash<QString, qsizetype> sectionIndex_; // case-folded name -> first section
    Encoding encoding_ = Encoding::Utf8;
    QByteArray eol_ = "\n";
    bool existed_ = false;
    bool unreadable_ = false;
    bool modified_ = false;
};

} // namespace qz
