/*
 * Builds the bytes of a .docx package from a DocumentContent and saves them to a file. BodyWriter
 * turns paragraphs, runs and text boxes into the main document XML. While doing so it collects the
 * style ids, fonts and added styles the other parts need, so document() must run before
 * keptStyles, styles or fonts are read. For a document opened from a package, its namespaces,
 * style view and section properties are kept, and only the main part and, if needed, the style
 * part are replaced in the original bytes. Otherwise a fresh package is assembled from generated
 * parts.
 */
#include "docx_writer.h"

#include "settings/whole_file.h"

#include "docx_format_xml.h"
#include "docx_package.h"
#include "docx_parts.h"
#include "docx_source.h"
#include "xml_names.h"
#include "xml_out.h"

#include <QDir>
#include <QHash>

#include <QStringList>

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>

namespace qz {
namespace {

using namespace docx;

// Hashes only some of a CharFormat's fields. Formats that differ only in other fields collide, and
// the map's equality comparison still tells them apart.
struct FormatHash {
    std::size_t operator()(const CharFormat& f) const
    {
        std::size_t h = qHash(f.name);
        // Each field is folded into h in turn, so reordering the mix calls changes the hash values
        // but not the correctness of lookups.
        const auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
        mix(std::hash<float>{}(f.size));
        mix(std::hash<int>{}(f.color));
        mix(std::hash<int>{}(f.position));
        mix(std::hash<float>{}(f.spacing));
        // The four flags are packed into bits 0 to 3 of one value and mixed together.
        mix(std::size_t(f.bold) | std::size_t(f.italic) << 1 | std::size_t(f.shadow) << 2 | std::size_t(f.textShadowVisible) << 3);
        return h;
    }
};

class BodyWriter {
public:
    BodyWriter(const DocumentContent& doc, std::function<bool(const QString&)> isSymbolFont)
        : doc_(doc), source_(doc.source.get()), isSymbolFont_(std::move(isSymbolFont))
    {
    }

    std::string document()
    {
        std::string x = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<w:document";
        x += source_ ? keptNamespaces() : documentNamespaces();
        x += "><w:body>";
        std::multimap<int, const TextBox*> anchored;
        // clamp needs lo <= hi, so an empty paragraph list uses 0 as both bounds. Anchors out of
        // range are pulled in: anchor 7 in a 3-paragraph document becomes 2, and anchor -1 becomes
        // 0.
        const int last = int(doc_.paragraphs.size()) - 1;
        for (const auto& box : doc_.textBoxes)
            anchored.emplace(std::clamp(box.anchorParagraph, 0, std::max(last, 0)), &box);
        // The counter runs across the whole document and is incremented before use, so the first
        // box gets 1 and each box a distinct id.
        int shapeId = 0;
        for (int i = 0; i <= last; ++i) {
            const Paragraph& p = doc_.paragraphs[std::size_t(i)];
            x += "<w:p>";
            // A basis exists only for documents with a source. New documents use qz's own style
            // ids and no basis.
            const StyleBasis* basis = source_ ? &keptBasis(p.format.style) : nullptr;
            if (basis)
                x += paragraphPropertiesXml(p.format, basis->styleId, runProperties(p.markFormat, basis), basis->paragraph);
            else
                x += paragraphPropertiesXml(p.format, styleId(p.format.style), runProperties(p.markFormat));
            // Boxes anchored here come out in insertion order, since a multimap keeps equal keys
            // in order. They are written before the paragraph's own runs.
            const auto [from, to] = anchored.equal_range(i);
            for (auto it = from; it != to; ++it)
                x += textBoxRun(textBoxParagraphs(it->second->text), ++shapeId);
            writeRuns(x, p.runs, basis);
            x += "</w:p>";
        }
        // An empty document still gets one empty paragraph, so the body is never without one.
        if (doc_.paragraphs.empty())
            x += "<w:p/>";
        if (source_)  // the pages stay as the file had them; a file that set none gets none
            x += source_->bodySectionProperties;
        else
            x += "<w:sectPr><w:pgSz w:w=\"11906\" w:h=\"16838\"/><w:pgMar w:top=\"1440\" w:right=\"1440\" "
                 "w:bottom=\"1440\" w:left=\"1440\" w:header=\"708\" w:footer=\"708\" w:gutter=\"0\"/></w:sectPr>";
        x += "</w:body></w:document>";
        return x;
    }

    // The kept style sheet with the paragraph styles the document uses that it
    // lacks added; empty when it needs none or the package has no style sheet.
    std::string keptStyles() const
    {
        // An empty result tells docxData to leave the style part as it was.
        if (!source_ || addedStyles_.empty() || source_->stylesXml.empty())
            return {};
        // The last "</" of a well-formed sheet is the root's closing tag, so the added styles
        // become the root's last children.
        const auto end = source_->stylesXml.rfind("</");
        if (end == std::string::npos)
            return {};
        std::string styles;
        for (const auto& [name, basis] : addedStyles_) {
            styles += "<w:style";
            // Declaring xmlns:w on each added style binds w to the sheet's own namespace URI,
            // whatever prefixes the sheet itself declares.
            appendAttribute(styles, "xmlns:w", std::string_view(source_->stylesNamespace));
            styles += " w:type=\"paragraph\"";
            appendAttribute(styles, "w:styleId", std::string_view(basis.styleId));
            styles += "><w:name";
            appendAttribute(styles, "w:val", name);
            styles += "/>";
            // An added style is based on the sheet's default style id if there is one, else on
            // Normal if the sheet has that id, else on nothing.
            if (!source_->defaultStyle.styleId.empty() || source_->styleIds.count("Normal")) {
                styles += "<w:basedOn";
                appendAttribute(styles, "w:val", std::string_view(source_->defaultStyle.styleId.empty()
                                                                      ? std::string("Normal") : source_->defaultStyle.styleId));
                styles += "/>";
            }
            styles += "<w:qFormat/></w:style>";
        }
        std::string x = source_->stylesXml;
        x.insert(end, styles);
        return x;
    }

    std::vector<std::pair<std::string, QString>> styles() const
    {
        std::vector<std::pair<std::string, QString>> list;
        // styleIds_ maps name to id; the list is flipped to (id, name) pairs in name order.
        for (const auto& [name, id] : styleIds_)
            list.emplace_back(id, name);
        return list;
    }

    std::vector<std::pair<QString, bool>> fonts()
    {
        std::vector<std::pair<QString, bool>> list;
        // The default CharFormat's font is always listed, even when no run uses it.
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

    // basis: the kept style sheet's view of the paragraph, or null for qz's own styles.
    const std::string& runProperties(const CharFormat& f, const StyleBasis* basis = nullptr)
    {
        // Each basis gets its own cache because one format yields different XML under different
        // kept styles. New documents use the null key.
        auto& cache = runPropertiesCache_[basis];
        auto it = cache.find(f);
        if (it == cache.end()) {
            // Fonts are gathered only here, so fonts() is complete only after every run and
            // paragraph mark has gone through runProperties.
            fonts_.insert(f.name);
            it = cache.emplace(f, basis ? runPropertiesXml(f, basis->ascii, basis->otherFont) : runPropertiesXml(f)).first;
        }
        return it->second;
    }

    // The root's namespaces: qz's own, then those of the file it was opened
    // from (its section properties may use them); mc:Ignorable names both.
    std::string keptNamespaces() const
    {
        // Splits qz's root attributes at mc:Ignorable. x keeps everything before it and ignorable
        // keeps its value, so the attribute can be written again last with prefixes added.
        const std::string ours = documentNamespaces();
        const std::string marker = " mc:Ignorable=\"";
        const auto ignorableAt = ours.find(marker);
        const auto valueAt = ignorableAt + marker.size();
        std::string ignorable = ours.substr(valueAt, ours.find('"', valueAt) - valueAt);
        std::string x = ours.substr(0, ignorableAt);
        const auto declared = [&](const std::string& prefix) {
            const std::string attribute = (prefix.empty() ? std::string(" xmlns") : " xmlns:" + prefix) + "=\"";
            return x.find(attribute) != std::string::npos;
        };
        // A source prefix is added only when qz has not declared it; on a clash qz's declaration
        // stays.
        for (const auto& [prefix, uri] : source_->namespaces)
            if (!declared(prefix))
                appendAttribute(x, prefix.empty() ? std::string("xmlns") : "xmlns:" + prefix, std::string_view(uri));
        // The space padding makes the check match whole tokens, so "w1" is not found inside "w14".
        // A prefix is added only if some declaration for it is present.
        for (const std::string& prefix : source_->ignorable)
            if (declared(prefix) && (" " + ignorable + " ").find(" " + prefix + " ") == std::string::npos)
                ignorable += " " + prefix;
        appendAttribute(x, "mc:Ignorable", std::string_view(ignorable));
        return x;
    }

    // How the kept style sheet shows a paragraph of the named style; a style
    // it does not have is added, based on its default style.
    const StyleBasis& keptBasis(const QString& name)
    {
        // The lookup order is: the sheet's styles by name, then an empty name or Normal mapped to
        // the default style, then a style added earlier.
        if (auto it = source_->styles.find(name); it != source_->styles.end())
            return it->second;
        if (name.isEmpty() || name == QLatin1String("Normal"))
            return source_->defaultStyle;
        if (auto it = addedStyles_.find(name); it != addedStyles_.end())
            return it->second;
        std::string id;
        // Candidate id from the ASCII letters and digits of the name: "Verse 2" becomes "Verse2",
        // while a wholly Greek name gives an empty id.
        for (QChar c : name)
            if (c.unicode() < 0x80 && c.isLetterOrNumber())
                id += char(c.unicode());
        const auto taken = [&](const std::string& candidate) {
            if (source_->styleIds.count(candidate))
                return true;
            for (const auto& entry : addedStyles_)
                if (entry.second.styleId == candidate)
                    return true;
            return false;
        };
        // An empty or taken id falls back to the lowest free qzStyleN among the sheet's ids and
        // those already added.
        if (id.empty() || taken(id)) {
            int n = 1;
            while (taken("qzStyle" + std::to_string(n)))
                ++n;
            id = "qzStyle" + std::to_string(n);
        }
        // The new style copies the default style's fonts and paragraph view under its own id.
        // Storing it in addedStyles_ is what makes keptStyles write it.
        StyleBasis basis = source_->defaultStyle;
        basis.styleId = id;
        return addedStyles_.emplace(name, std::move(basis)).first->second;
    }

    // The normal style is the document's default: it needs no w:pStyle.
    std::string styleId(const QString& name)
    {
        // Used for new documents only. Equal names always give the same id because the first
        // result is stored in styleIds_.
        if (name.isEmpty() || name == QLatin1String("Normal"))
            return {};
        if (auto it = styleIds_.find(name); it != styleIds_.end())
            return it->second;
        std::string id;
        for (QChar c : name)
            if (c.unicode() < 0x80 && c.isLetterOrNumber())
                id += char(c.unicode());
        // Normal and DefaultParagraphFont are reserved, so no user style takes those ids.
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

    void writeRuns(std::string& x, const std::vector<TextRun>& runs, const StyleBasis* basis)
    {
        // Neighbouring runs of one format become one w:r.
        for (std::size_t i = 0; i < runs.size();) {
            // Runs with equal formats are merged: bold "a", bold "b", plain "c" give two w:r
            // elements, "ab" and "c". Merged text that is empty writes nothing.
            QString text = runs[i].text;
            std::size_t j = i + 1;
            while (j < runs.size() && runs[j].format == runs[i].format)
                text += runs[j++].text;
            if (!text.isEmpty()) {
                x += "<w:r>";
                // A format whose XML is empty gets no w:rPr at all.
                if (const std::string& props = runProperties(runs[i].format, basis); !props.empty())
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
            // xml:space="preserve" is needed when the text starts or ends with a space or holds
            // two spaces in a row.
            x += pending.front().isSpace() || pending.back().isSpace() || pending.contains(QLatin1String("  "))
                ? "<w:t xml:space=\"preserve\">" : "<w:t>";
            appendEscaped(x, xmlText(pending));
            x += "</w:t>";
            pending.clear();
        };
        // Tab, \v and \r are tested before the symbol-font branch and stay elements in any font.
        // In a symbol font, \n and 0x0C to 0x1F are caught by that branch first: \n becomes
        // U+F00A.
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
        // "a\rb\r" gives paragraphs "a" and "b". An empty text stays one empty paragraph, because
        // the list then has size 1.
        QStringList paragraphs = text.split(QLatin1Char('\r'));
        if (paragraphs.size() > 1 && paragraphs.back().isEmpty())
            paragraphs.removeLast();  // the box's final mark ends its last paragraph
        for (const QString& p : paragraphs) {
            x += "<w:p>";
            if (!p.isEmpty()) {
                x += "<w:r>";
                // Text box runs carry no run properties and are never mapped as symbol text.
                writeText(x, p, false);
                x += "</w:r>";
            }
            x += "</w:p>";
        }
        return x;
    }

    const DocumentContent& doc_;
    const SourcePackage* source_;  // the package the document was opened from, or null for a new one
    std::function<bool(const QString&)> isSymbolFont_;
    std::unordered_map<QString, bool> symbolCache_;
    std::unordered_map<const StyleBasis*, std::unordered_map<CharFormat, std::string, FormatHash>> runPropertiesCache_;
    // Styles added to a kept sheet, keyed by display name; std::map keeps the references keptBasis
    // returns stable.
    std::map<QString, StyleBasis> addedStyles_;
    // Display name to style id for new documents, filled by styleId.
    std::map<QString, std::string> styleIds_;
    std::set<QString> fonts_;
};

} // namespace

QByteArray docxData(const DocumentContent& doc, const QString& displayName,
                    const std::function<bool(const QString& fontName)>& isSymbolFont)
{
    BodyWriter body(doc, isSymbolFont);
    std::string document = body.document();
    // A document with a source keeps every part except those listed in replaced.
    if (doc.source) {
        // Only the main document is written anew (and the style sheet when
        // the document uses a style it lacks); every other part goes back as it was.
        std::vector<std::pair<std::string, std::string>> replaced;
        replaced.emplace_back(doc.source->mainPart, std::move(document));
        if (std::string styles = body.keptStyles(); !styles.empty())
            replaced.emplace_back(doc.source->stylesPart, std::move(styles));
        return rebuildPackage(doc.source->bytes, replaced, displayName);
    }
    std::vector<std::pair<std::string, std::string>> parts;
    parts.emplace_back("[Content_Types].xml", contentTypesPart());
    parts.emplace_back("_rels/.rels", packageRelationshipsPart());
    parts.emplace_back("word/document.xml", std::move(document));
    parts.emplace_back("word/_rels/document.xml.rels", documentRelationshipsPart());
    // styles() and fonts() are read after document() has filled styleIds_ and fonts_.
    parts.emplace_back("word/styles.xml", stylesPart(body.styles()));
    parts.emplace_back("word/settings.xml", settingsPart());
    parts.emplace_back("word/fontTable.xml", fontTablePart(body.fonts()));
    return buildPackage(parts, displayName);
}

void writeDocx(const DocumentContent& doc, const QString& path, const std::function<bool(const QString& fontName)>& isSymbolFont)
{
    // The target path also serves as the package's display name.
    const QByteArray bytes = docxData(doc, path, isSymbolFont);
    const auto fail = [&](const QString& why) {
        throw DocxError(QStringLiteral("Cannot save \"%1\": %2").arg(QDir::toNativeSeparators(path), why));
    };
    // writeWholeFile reports a failure as a value; it is turned into a DocxError that names the
    // file.
    if (const auto failure = writeWholeFile(path, bytes))
        fail(failure->why);
}

} // namespace qz
