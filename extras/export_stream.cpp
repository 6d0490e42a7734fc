#include "export_stream.h"

#include "core/document_port.h"

#include <QHash>

#include <charconv>
#include <optional>
#include <unordered_map>

namespace qz {

namespace exporting {

QByteArray formatValue(float value)
{
    const double widened = value == 0.0f ? 0.0 : static_cast<double>(value);  // no "-0"
    char buffer[40];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, widened, std::chars_format::general, 15);
    return QByteArray(buffer, static_cast<qsizetype>(result.ptr - buffer));
}

int exportCode(char16_t reported)
{
    return reported >= 0xF000 && reported <= 0xF0FF ? reported - 0xF000 : reported;
}

QByteArray codeText(int code)
{
    QByteArray out = QByteArray::number(code);
    if (code < 100)
        out.prepend('0');
    return out;
}

} // namespace exporting

namespace {

using namespace exporting;

// What the export needs to know of a font name: its family letter and the role tests the
// token table asks.
struct FontFacts {
    char letter = 0;  // 0: none
    bool byzantina = false, loipa = false, fthores = false, ison = false, xronos = false, palaia = false;
    bool smallSigns = false;  // the small-sign font
    bool tahoma = false;
    QHash<char16_t, int> categories;  // by the character as reported

    bool music() const { return byzantina || loipa || fthores || ison || palaia; }
};

// The family letters, first match wins.
struct LetterRow {
    FontRole role;
    char letter;
};
constexpr LetterRow kLetters[] = {
    {FontRole::Normal, 'B'}, {FontRole::Loipa, 'L'},  {FontRole::Fthores, 'F'},
    {FontRole::Ison, 'I'},   {FontRole::Xronos, 'X'}, {FontRole::Palaia, 'P'},
};

FontFacts factsOf(const QString& name, const RoleFonts& roles)
{
    FontFacts f;
    for (const LetterRow& row : kLetters) {
        if (isRoleFont(row.role, name, roles)) {
            f.letter = row.letter;
            break;
        }
    }
    f.byzantina = isByzantinaFont(name, roles);
    f.loipa = isLoipaFont(name, roles);
    f.fthores = isFthoresFont(name, roles);
    f.ison = isIsonFont(name, roles);
    f.xronos = isXronosFont(name, roles);
    f.palaia = isPalaiaFont(name, roles);
    f.smallSigns = isQzFont(name, roles);
    // The typing helpers set the font as "tahoma"; the word processor reads it back under
    // the installed face's own spelling.
    f.tahoma = name.compare(QLatin1String("Tahoma"), Qt::CaseInsensitive) == 0;
    return f;
}

// One character read from the document.
struct Reading {
    QString text;
    int code = 0;
    const FontFacts* font = nullptr;
    int category = 7;
    float size = 0;
    int position = 0;
    float spacing = 0;
};

bool isCode(int code, const char* set)
{
    for (const char* p = set; *p; ++p)
        if (code == static_cast<unsigned char>(*p))
            return true;
    return false;
}

enum class Written {
    RecordStar,      // letter + code text + star marker
    StarRecordStar,  // star marker + letter + code text + star marker
    Paragraph,       // paragraph marker
    Tab,             // "TAB"
    StarRecordBlank, // star marker + letter + code text + " "
    Star,            // star marker
    Nothing,
    RecordBlank,     // letter + code text + " "
};

struct TokenRow {
    bool (*when)(const Reading&);
    Written written;
};

// What is written for each character: the first row whose condition holds.
constexpr TokenRow kTokenRows[] = {
    {[](const Reading& r) { return r.category == 6; }, Written::RecordStar},
    {[](const Reading& r) { return r.font->fthores && r.code == 169; }, Written::StarRecordStar},
    {[](const Reading& r) { return r.code == 13; }, Written::Paragraph},
    {[](const Reading& r) { return r.code == 9; }, Written::Tab},
    {[](const Reading& r) {
         return (r.font->byzantina && isCode(r.code, "1234567")) || (r.font->fthores && isCode(r.code, "asz"));
     },
     Written::StarRecordBlank},
    {[](const Reading& r) { return r.font->xronos; }, Written::StarRecordStar},
    {[](const Reading& r) {
         return !r.font->music() && isCode(r.code, " .") && (r.font->tahoma || r.font->smallSigns);
     },
     Written::Star},
    {[](const Reading& r) { return !r.font->music(); }, Written::Nothing},
    {[](const Reading&) { return true; }, Written::RecordBlank},
};

class StreamWriter {
public:
    explicit StreamWriter(const RoleFonts& roles) : roles_(roles) {}

    QByteArray& out() { return out_; }

    FontFacts* facts(const QString& name)
    {
        if (last_ && name == lastName_)
            return last_;
        auto it = fonts_.find(name);
        if (it == fonts_.end())
            it = fonts_.emplace(name, factsOf(name, roles_)).first;
        lastName_ = name;
        last_ = &it->second;
        return last_;
    }

    // The character category, remembered per font and character.
    int category(FontFacts& facts, const QString& name, const QString& text)
    {
        if (text.size() != 1)
            return charCategory(text, name, roles_);
        const char16_t key = text[0].unicode();
        if (auto it = facts.categories.constFind(key); it != facts.categories.constEnd())
            return *it;
        const int category = charCategory(text, name, roles_);
        facts.categories.insert(key, category);
        return category;
    }

    void write(const Reading& r)
    {
        if (r.font->letter)
            letter_ = r.font->letter;
        for (const TokenRow& row : kTokenRows) {
            if (!row.when(r))
                continue;
            switch (row.written) {
            case Written::RecordStar: record(r); out_ += kStar; break;
            case Written::StarRecordStar: out_ += kStar; record(r); out_ += kStar; break;
            case Written::Paragraph: out_ += kParagraph; break;
            case Written::Tab: out_ += kTab; break;
            case Written::StarRecordBlank: out_ += kStar; record(r); out_ += ' '; break;
            case Written::Star: out_ += kStar; break;
            case Written::Nothing: break;
            case Written::RecordBlank: record(r); out_ += ' '; break;
            }
            return;
        }
    }

private:
    void record(const Reading& r)
    {
        if (letter_)
            out_ += letter_;
        out_ += codeText(r.code);
        out_ += " sz=";
        out_ += formatValue(r.size);
        out_ += " v=";
        out_ += QByteArray::number(r.position);
        out_ += " h=";
        out_ += formatValue(r.spacing);
    }

    const RoleFonts& roles_;
    QByteArray out_;
    std::unordered_map<QString, FontFacts> fonts_;  // stable addresses
    QString lastName_;
    FontFacts* last_ = nullptr;
    char letter_ = 0;  // the most recent family letter; none before the first
};

// Reads the character (i, i + 1); nothing when the document cannot give it whole.
std::optional<Reading> readCharacter(DocumentPort& document, StreamWriter& writer, int i)
{
    try {
        document.setRange(i, i + 1);
        Reading r;
        r.text = document.selectionText();
        if (r.text.isEmpty())
            return std::nullopt;
        const Font f = document.selectionFont();
        if (!f.name || !f.size || !f.position || !f.spacing)
            return std::nullopt;
        r.code = exportCode(r.text[0].unicode());
        FontFacts* facts = writer.facts(*f.name);
        r.font = facts;
        r.category = writer.category(*facts, *f.name, r.text);
        r.size = *f.size;
        r.position = *f.position;
        r.spacing = *f.spacing;
        return r;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

QByteArray exportStream(DocumentPort& document, const RoleFonts& roles, ExportProgress* progress)
{
    document.wholeStory();
    const int N = document.selectionEnd();
    StreamWriter writer(roles);
    writer.out().reserve(static_cast<qsizetype>(N) * 24 + 16);

    if (progress)
        progress->show(N);
    writer.out() += kStar;
    // The final paragraph mark, the document's last character, is not exported.
    for (int i = 0; i <= N - 2; ++i) {
        if (progress)
            progress->setPosition(i);
        if (const std::optional<Reading> r = readCharacter(document, writer, i))
            writer.write(*r);
    }
    if (progress)
        progress->hide();
    return std::move(writer.out());
}

} // namespace qz
