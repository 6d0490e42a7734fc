/*
 * Reads, queries and edits INI text while each untouched line keeps its bytes. fromBytes splits
 * the data into lines that hold their raw bytes, terminator and decoded text. It groups them into
 * sections and indexes the first section and first key under each case-folded name; every lookup
 * goes through those indexes. Writers rewrite one line in place or insert a new line or section,
 * encoding only the new text and setting modified_. toBytes joins raw bytes and terminators, and
 * save() writes them when something changed or the file is new.
 */
#include "ini_file.h"

#include "whole_file.h"

#include "greek_codepage.h"
#include "number.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace qz {

namespace {

// Trimming set for names and values. '\n' is absent because lines are already split on it; '\r' is
// included so a stray one at either end is dropped.
bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\v' || c == u'\f';
}

QStringView trimBlanks(QStringView s)
{
    qsizetype b = 0;
    qsizetype e = s.size();
    while (b < e && isBlank(s[b]))
        ++b;
    while (e > b && isBlank(s[e - 1]))
        --e;
    return s.sliced(b, e - b);
}

// Key of both indexes, so "[fonts]" and "[FONTS]" find the same section.
QString fold(QStringView s)
{
    return s.toString().toCaseFolded();
}

// What a reader gets from the text after '='.
QString readValue(QStringView right)
{
    QStringView v = trimBlanks(right);
    // Example: blanks, then "Arial" in double quotes, then blanks, reads as Arial. Only one
    // matching pair is removed, so "a' and a lone quote stay as written.
    if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
        v = v.sliced(1, v.size() - 2);
    // Cut at kMaxValueLength. A cut that ends on a high surrogate drops it as well, giving 2046
    // characters rather than half a pair.
    if (v.size() > IniFile::kMaxValueLength) {
        v = v.first(IniFile::kMaxValueLength);
        if (v.back().isHighSurrogate())
            v.chop(1);
    }
    return v.toString();
}

// Each CR and each LF becomes one blank, so "a\r\nb" is stored as "a", two blanks, "b".
QString oneLine(QString value)
{
    value.replace(u'\r', u' ');
    value.replace(u'\n', u' ');
    return value;
}

bool isBlankLine(const QString& text)
{
    return trimBlanks(text).isEmpty();
}

} // namespace

IniWriteError::IniWriteError(const QString& path)
    : std::runtime_error(QStringLiteral("Unable to write to %1").arg(path).toStdString())
    , path_(path)
{
}

// A trimmed line that starts with '[' and contains a ']' is a header named by the text between
// them. Otherwise any '=' makes it an entry named by what precedes the first '='. Anything else,
// comments included, is Other and is only carried through.
IniFile::Line IniFile::parseLine(QString text, QByteArray raw, QByteArray eol)
{
    Line line;
    line.raw = std::move(raw);
    line.eol = std::move(eol);
    line.text = std::move(text);
    const QStringView t = trimBlanks(line.text);
    if (t.startsWith(u'[')) {
        const qsizetype close = t.indexOf(u']');
        // close cannot be 0 because '[' is there; -1 means there is no ']', and the line is then
        // tested for '=' instead.
        if (close > 0) {
            line.kind = Line::Kind::Header;
            line.name = trimBlanks(t.sliced(1, close - 1)).toString();
            return line;
        }
    }
    const qsizetype eq = line.text.indexOf(u'=');
    if (eq >= 0) {
        line.kind = Line::Kind::Entry;
        line.equals = eq;
        line.name = trimBlanks(QStringView(line.text).first(eq)).toString();
    }
    return line;
}

// Three outcomes: missing (existed false), present but unreadable (both flags set, so save()
// throws), or parsed with existed set.
IniFile IniFile::load(const QString& path)
{
    IniFile missing;
    missing.path_ = path;
    const QFileInfo info(path);
    if (!info.exists())
        return missing;

    IniFile unreadable = missing;
    unreadable.existed_ = true;
    unreadable.unreadable_ = true;
    QFile file(path);
    if (info.isDir() || !file.open(QIODevice::ReadOnly))
        return unreadable;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return unreadable;

    IniFile ini = fromBytes(bytes, path);
    ini.existed_ = true;
    return ini;
}

IniFile IniFile::fromBytes(const QByteArray& bytes, const QString& path)
{
    IniFile ini;
    ini.path_ = path;
    ini.sections_.emplace_back(); // lines before the first header

    // A UTF-8 byte order mark is cut off before decoding and put back on the first line's raw
    // bytes, so saving keeps it.
    const QByteArray bom("\xEF\xBB\xBF");
    const qsizetype bomLength = bytes.startsWith(bom) ? bom.size() : 0;
    const QByteArray body = bytes.sliced(bomLength);

    QStringDecoder utf8(QStringDecoder::Utf8);
    QString decoded = utf8(body);
    // Any invalid UTF-8 switches the whole file to Windows-1253, which maps every byte to one
    // character, so this second decode cannot fail.
    if (utf8.hasError()) {
        ini.encoding_ = Encoding::Windows1253;
        decoded = decodeWindows1253(body);
    }

    // '\n' is one byte and one character in both encodings: walk both together.
    qsizetype rawStart = 0;
    qsizetype textStart = 0;
    bool eolChosen = false;
    bool first = true;
    // Example: "a\nb" gives "a" with eol "\n" and "b" with none; "a\n" gives only "a", with no
    // empty line after it.
    while (rawStart < body.size()) {
        qsizetype rawEnd = body.indexOf('\n', rawStart);
        qsizetype textEnd = decoded.indexOf(u'\n', textStart);
        QByteArray eol;
        if (rawEnd < 0) {
            rawEnd = body.size();
            textEnd = decoded.size();
        } else {
            eol = "\n";
        }
        QByteArray raw = body.sliced(rawStart, rawEnd - rawStart);
        QString text = decoded.sliced(textStart, textEnd - textStart);
        // A '\r' just before '\n' joins the terminator; a '\r' anywhere else stays in the line.
        if (!eol.isEmpty() && raw.endsWith('\r')) {
            raw.chop(1);
            text.chop(1);
            eol = "\r\n";
        }
        // The first terminator seen becomes eol_, which every line the writers add will use; a
        // file with no terminator keeps "\n".
        if (!eolChosen && !eol.isEmpty()) {
            ini.eol_ = eol;
            eolChosen = true;
        }
        if (first && bomLength > 0)
            raw.prepend(bom);
        first = false;

        Line line = parseLine(std::move(text), std::move(raw), std::move(eol));
        // Each header starts a new section even when its name repeats. Only the first is indexed,
        // so a duplicate section is written out again but never read or written.
        if (line.kind == Line::Kind::Header) {
            const QString key = fold(line.name);
            ini.sections_.emplace_back();
            ini.sections_.back().hasHeader = true;
            if (!ini.sectionIndex_.contains(key))
                ini.sectionIndex_.insert(key, qsizetype(ini.sections_.size() - 1));
        } else if (line.kind == Line::Kind::Entry && ini.sections_.back().hasHeader) {
            // Only entries after a header are indexed; lines before the first header are kept for
            // output but cannot be looked up.
            Section& s = ini.sections_.back();
            const QString key = fold(line.name);
            // The index is the line's position in lines, where the header sits at 0.
            if (!s.keys.contains(key))
                s.keys.insert(key, qsizetype(s.lines.size()));
        }
        ini.sections_.back().lines.push_back(std::move(line));

        // Steps past the '\n'; after the last line this moves beyond the end and stops the loop.
        rawStart = rawEnd + 1;
        textStart = textEnd + 1;
    }
    return ini;
}

const IniFile::Section* IniFile::findSection(QStringView section) const
{
    const auto it = sectionIndex_.constFind(fold(section));
    return it == sectionIndex_.constEnd() ? nullptr : &sections_[*it];
}

const IniFile::Line* IniFile::findEntry(QStringView section, QStringView key) const
{
    const Section* s = findSection(section);
    if (!s)
        return nullptr;
    const auto it = s->keys.constFind(fold(key));
    return it == s->keys.constEnd() ? nullptr : &s->lines[*it];
}

bool IniFile::contains(QStringView section, QStringView key) const
{
    return findEntry(section, key) != nullptr;
}

std::optional<QString> IniFile::value(QStringView section, QStringView key) const
{
    const Line* line = findEntry(section, key);
    if (!line)
        return std::nullopt;
    // Everything after the first '=' is the value, further '=' signs included.
    return readValue(QStringView(line->text).sliced(line->equals + 1));
}

QString IniFile::readString(QStringView section, QStringView key, const QString& fallback) const
{
    return value(section, key).value_or(fallback);
}

int IniFile::readInteger(QStringView section, QStringView key, int fallback) const
{
    const auto v = value(section, key);
    if (!v)
        return fallback;
    // A present value that toInt rejects, such as "12a", also gives the fallback.
    return toInt(*v).value_or(fallback);
}

bool IniFile::readBool(QStringView section, QStringView key, bool fallback) const
{
    // Any nonzero integer reads as true, e.g. "2" or "$FF"; text that is not an integer, such as
    // "yes", gives the fallback.
    return readInteger(section, key, fallback ? 1 : 0) != 0;
}

// Callers check isEmptyFile first; with no line anywhere, there is nothing to return.
IniFile::Line& IniFile::lastLine()
{
    for (auto it = sections_.rbegin(); it != sections_.rend(); ++it) {
        if (!it->lines.empty())
            return it->lines.back();
    }
    Q_UNREACHABLE();
}

bool IniFile::isEmptyFile() const
{
    for (const Section& s : sections_) {
        if (!s.lines.empty())
            return false;
    }
    return true;
}

// Keeps the file's code page while the text fits. Otherwise every stored line is re-encoded to
// UTF-8 first, so the file never mixes encodings.
QByteArray IniFile::encode(const QString& text)
{
    if (encoding_ == Encoding::Windows1253) {
        if (auto bytes = encodeWindows1253(text))
            return *bytes;
        moveToUtf8();
    }
    return text.toUtf8();
}

void IniFile::moveToUtf8()
{
    // Raw bytes are rebuilt from the decoded text, so the text stays the same and only the bytes
    // change; terminators are kept.
    encoding_ = Encoding::Utf8;
    for (Section& s : sections_) {
        for (Line& line : s.lines)
            line.raw = line.text.toUtf8();
    }
}

void IniFile::writeString(const QString& section, const QString& key, const QString& rawValue)
{
    const QString value = oneLine(rawValue);
    const QString lineText = key + u'=' + value;

    // A default-constructed IniFile has no sections; this adds the headerless section that
    // fromBytes always starts with.
    if (sections_.empty())
        sections_.emplace_back();

    const QString sectionKey = fold(section);
    auto sit = sectionIndex_.constFind(sectionKey);
    if (sit == sectionIndex_.constEnd()) {
        // A last line without a terminator gets eol_ first, so the new header starts on a line of
        // its own.
        if (!isEmptyFile() && lastLine().eol.isEmpty())
            lastLine().eol = eol_;
        Section fresh;
        fresh.hasHeader = true;
        const QString header = u'[' + section + u']';
        fresh.lines.push_back(parseLine(header, encode(header), eol_));
        sections_.push_back(std::move(fresh));
        sit = sectionIndex_.insert(sectionKey, qsizetype(sections_.size() - 1));
    }
    Section& s = sections_[*sit];

    const QString keyKey = fold(key);
    if (const auto kit = s.keys.constFind(keyKey); kit != s.keys.constEnd()) {
        Line& line = s.lines[*kit];
        const QStringView right = QStringView(line.text).sliced(line.equals + 1);
        // Keep the line when it already says this: a load/save round trip
        // leaves a file as it was, hand-made spacing and quotes included.
        const bool same = right == value || (readValue(right) == value && readValue(value) == value);
        // Example: the line reads Normal = "Arial" and the value is Arial. The stored text reads
        // as Arial, and Arial reads back as itself, so nothing changes. A quoted value such as "x"
        // does not match a stored x, since it would read back without its quotes.
        if (same)
            return;
        QByteArray eol = line.eol;
        QByteArray raw = encode(lineText);
        // Reparsed so that name and equals follow the new text; the line keeps its own terminator,
        // even a missing one.
        line = parseLine(lineText, std::move(raw), std::move(eol));
        modified_ = true;
        return;
    }

    // After the section's last line that is not blank, so blank lines that
    // separate it from the next section stay where they are.
    qsizetype at = qsizetype(s.lines.size());
    // Only header sections are indexed, so s has its header and the search stops there: at is at
    // least 1.
    const qsizetype floor = s.hasHeader ? 1 : 0;
    while (at > floor && isBlankLine(s.lines[at - 1].text))
        --at;
    // The line the new one follows gets a terminator if it had none.
    if (s.lines[at - 1].eol.isEmpty())
        s.lines[at - 1].eol = eol_;
    QByteArray raw = encode(lineText);
    s.lines.insert(s.lines.begin() + at, parseLine(lineText, std::move(raw), eol_));
    // Only blank lines follow the new one, so no key index moves.
    s.keys.insert(keyKey, at);
    modified_ = true;
}

void IniFile::writeInteger(const QString& section, const QString& key, int value)
{
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString& section, const QString& key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

QByteArray IniFile::toBytes() const
{
    qsizetype size = 0;
    for (const Section& s : sections_) {
        for (const Line& line : s.lines)
            size += line.raw.size() + line.eol.size();
    }
    QByteArray out;
    out.reserve(size);
    for (const Section& s : sections_) {
        for (const Line& line : s.lines) {
            out += line.raw;
            out += line.eol;
        }
    }
    return out;
}

void IniFile::save()
{
    // A missing path, or a file that exists but could not be read, always throws.
    if (path_.isEmpty() || unreadable_)
        throw IniWriteError(path_);
    // An unchanged file that is already on disk is not rewritten; a new file is written even when
    // empty.
    if (existed_ && !modified_)
        return;
    // A true return is taken as failure. The flags keep their values, so a later save tries again.
    if (writeWholeFile(path_, toBytes()))
        throw IniWriteError(path_);
    existed_ = true;
    modified_ = false;
}

} // namespace qz
