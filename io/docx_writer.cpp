#include "docx_writer.h"

#include "docx_format_xml.h"
#include "docx_package.h"
#include "docx_parts.h"
#include "xml_out.h"

#include <QDir>
#include <QHash>
#include <QSaveFile>

#include <QStringList>

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>

namespace qz {
namespace {

using namespace docx;

struct FormatHash {
    std::size_t operator()(const CharFormat& f) const
    {
        std::size_t h = qHash(f.name);
        const auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
        mix(std::hash<float>{}(f.size));
        mix(std::hash<int>{}(f.color));
        mix(std::hash<int>{}(f.position));
        mix(std::hash<float>{}(f.spacing));
        mix(std::size_t(f.bold) | std::size_t(f.italic) << 1 | std::size_t(f.shadow) << 2 | std::size_t(f.textShadowVisible) << 3);
        return h;
    }
};

class BodyWriter {
public:
    BodyWriter(const DocumentContent& doc, std::function<bool(const QString&)> isSymbolFont)
        : doc_(doc), isSymbolFont_(std::move(isSymbolFont))
    {
    }

    std::string document()
    {
        std::string x = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<w:document";
        x += documentNamespaces();
        x += "><w:body>";
        std::multimap<int, const TextBox*> anchored;
        const int last = int(doc_.paragraphs.size()) - 1;
        for (const auto& box : doc_.textBoxes)
            anchored.emplace(std::clamp(box.anchorParagraph, 0, std::max(last, 0)), &box);
        int shapeId = 0;
        for (int i = 0; i <= last; ++i) {
            const Paragraph& p = doc_.paragraphs[std::size_t(i)];
            x += "<w:p>";
            x += paragraphPropertiesXml(p.format, styleId(p.format.style), runProperties(p.markFormat));
            const auto [from, to] = anchored.equal_range(i);
            for (auto it = from; it != to; ++it)
                x += textBoxRun(textBoxParagraphs(it->second->text), ++shapeId);
            writeRuns(x, p.runs);
            x += "</w:p>";
        }
        if (doc_.paragraphs.empty())
            x += "<w:p/>";
        x += "<w:sectPr><w:pgSz w:w=\"11906\" w:h=\"16838\"/><w:pgMar w:top=\"1440\" w:right=\"1440\" "
             "w:bottom=\"1440\" w:left=\"1440\" w:header=\"708\" w:footer=\"708\" w:gutter=\"0\"/></w:sectPr>"
             "</w:body></w:document>";
        return x;
    }

    std::vector<std::pair<std::string, QString>> styles() const
    {
        std::vector<std::pair<std::string, QString>> list;
        for (const auto& [name, id] : styleIds_)
            list.emplace_back(id, name);
        return list;
    }

    std::vector<std::pair<QString, bool>> fonts()
    {
        std::vector<std::pair<QString, bool>> list;
        fonts_.insert(CharFormat{}.name);
        for (const auto& name : fonts_)
            list.emplace_back(name, symbol(name));
        return list;
    }

private:
    bool symbol(const QString& font)
    {
        auto it = symbolCache_.find(font);
        if (it == symbolCache_.end())
            it = symbolCache_.emplace(font, isSymbolFont_ && isSymbolFont_(font)).first;
        return it->second;
    }

    const std::string& runProperties(const CharFormat& f)
    {
        auto it = runPropertiesCache_.find(f);
        if (it == runPropertiesCache_.end()) {
            fonts_.insert(f.name);
            it = runPropertiesCache_.emplace(f, runPropertiesXml(f)).first;
        }
        return it->second;
    }

    // The normal style is the document's default: it needs no w:pStyle.
    std::string styleId(const QString& name)
    {
        if (name.isEmpty() || name == QLatin1String("Normal"))
            return {};
        if (auto it = styleIds_.find(name); it != styleIds_.end())
            return it->second;
        std::string id;
        for (QChar c : name)
            if (c.unicode() < 0x80 && c.isLetterOrNumber())
                id += char(c.unicode());
        std::set<std::string> taken{"Normal", "DefaultParagraphFont"};
        for (const auto& entry : styleIds_)
            taken.insert(entry.second);
        if (id.empty() || taken.count(id)) {
            int n = 1;
            while (taken.count("qzStyle" + std::to_string(n)))
                ++n;
            id = "qzStyle" + std::to_string(n);
        }
        styleIds_.emplace(name, id);
        return id;
    }

    void writeRuns(std::string& x, const std::vector<TextRun>& runs)
    {
        // Neighbouring runs of one format become one w:r.
        for (std::size_t i = 0; i < runs.size();) {
            QString text = runs[i].text;
            std::size_t j = i + 1;
            while (j < runs.size() && runs[j].format == runs[i].format)
                text += runs[j++].text;
            if (!text.isEmpty()) {
                x += "<w:r>";
                if (const std::string& props = runProperties(runs[i].format); !props.empty())
                    x += "<w:rPr>" + props + "</w:rPr>";
                writeText(x, text, symbol(runs[i].format.name));
                x += "</w:r>";
            }
            i = j;
        }
    }

    // Characters of a symbol font are written as U+F000 + code, Word's own form;
    // tabs, line breaks and the like are elements of their own in any font.
    static void writeText(std::string& x, const QString& text, bool symbolFont)
    {
        QString pending;
        const auto flush = [&] {
            if (pending.isEmpty())
                return;
            x += pending.front().isSpace() || pending.back().isSpace() || pending.contains(QLatin1String("  "))
                ? "<w:t xml:space=\"preserve\">" : "<w:t>";
            appendEscaped(x, xmlText(pending));
            x += "</w:t>";
            pending.clear();
        };
        for (const QChar ch : text) {
            const char16_t c = ch.unicode();
            const char* element = nullptr;
            if (c == u'\t')
                element = "<w:tab/>";
            else if (c == u'\v')
                element = "<w:br/>";
            else if (c == u'\r')
                element = "";  // a paragraph mark has no place inside a run
            else if (symbolFont && c < 0x100)
                pending += QChar(char16_t(0xF000 + c));
            else if (c == u'\n')
                element = "";
            else if (c == 0x0C)
                element = "<w:br w:type=\"page\"/>";
            else if (c == 0x0E)
                element = "<w:br w:type=\"column\"/>";
            else if (c == 0x1E)
                element = "<w:noBreakHyphen/>";
            else if (c == 0x1F)
                element = "<w:softHyphen/>";
            else
                pending += ch;
            if (element) {
                flush();
                x += element;
            }
        }
        flush();
    }

    std::string textBoxParagraphs(const QString& text)
    {
        std::string x;
        QStringList paragraphs = text.split(QLatin1Char('\r'));
        if (paragraphs.size() > 1 && paragraphs.back().isEmpty())
            paragraphs.removeLast();  // the box's final mark ends its last paragraph
        for (const QString& p : paragraphs) {
            x += "<w:p>";
            if (!p.isEmpty()) {
                x += "<w:r>";
                writeText(x, p, false);
                x += "</w:r>";
            }
            x += "</w:p>";
        }
        return x;
    }

    const DocumentContent& doc_;
    std::function<bool(const QString&)> isSymbolFont_;
    std::unordered_map<QString, bool> symbolCache_;
    std::unordered_map<CharFormat, std::string, FormatHash> runPropertiesCache_;
    std::map<QString, std::string> styleIds_;
    std::set<QString> fonts_;
};

} // namespace

QByteArray docxData(const DocumentContent& doc, const QString& displayName,
                    const std::function<bool(const QString& fontName)>& isSymbolFont)
{
    BodyWriter body(doc, isSymbolFont);
    std::string document = body.document();
    std::vector<std::pair<std::string, std::string>> parts;
    parts.emplace_back("[Content_Types].xml", contentTypesPart());
    parts.emplace_back("_rels/.rels", packageRelationshipsPart());
    parts.emplace_back("word/document.xml", std::move(document));
    parts.emplace_back("word/_rels/document.xml.rels", documentRelationshipsPart());
    parts.emplace_back("word/styles.xml", stylesPart(body.styles()));
    parts.emplace_back("word/settings.xml", settingsPart());
    parts.emplace_back("word/fontTable.xml", fontTablePart(body.fonts()));
    return buildPackage(parts, displayName);
}

void writeDocx(const DocumentContent& doc, const QString& path, const std::function<bool(const QString& fontName)>& isSymbolFont)
{
    const QByteArray bytes = docxData(doc, path, isSymbolFont);
    const auto fail = [&](const QString& why) {
        throw DocxError(QStringLiteral("Cannot save \"%1\": %2").arg(QDir::toNativeSeparators(path), why));
    };
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        fail(file.errorString());
    if (file.write(bytes) != bytes.size()) {
        const QString why = file.errorString();
        file.cancelWriting();
        fail(why);
    }
    if (!file.commit())
        fail(file.errorString());
}

} // namespace qz
