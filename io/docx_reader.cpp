/*
 * Loads a .docx package into a DocumentContent and records in a SourcePackage what a later save
 * needs to write the untouched parts back. DocxLoader finds the main part through the package
 * relationships and parses it. It then reads the main part's own relationships to locate the theme
 * and the style sheet, builds a StyleSheet with the theme fonts, and hands the body to
 * docx::readBody. Only after the body is read does it copy the package bytes, the root's
 * declarations, the final section properties and each paragraph style's resolved basis into the
 * SourcePackage. Every failure leaves through fail, which throws DocxError naming the file.
 */
#include "docx_reader.h"

#include "docx_body.h"
#include "docx_package.h"
#include "docx_source.h"
#include "docx_styles.h"
#include "xml_names.h"

#include <QDir>

#include <memory>
#include <string>
#include <vector>

namespace qz {
namespace {

using docx::Names;
using docx::Ns;

// A relationship type starting with either prefix is reduced to its suffix, such as styles or
// theme, so lookups work with both forms.
constexpr std::string_view kRelationshipBases[] = {
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/",
    "http://purl.oclc.org/ooxml/officeDocument/relationships/",
};

// A parsed part with the buffer pugixml parsed in place.
struct Part {
    // pugixml parses this buffer in place, so the parsed tree refers into it and the string must
    // stay unchanged while xml is in use.
    std::string bytes;
    pugi::xml_document xml;
};

class DocxLoader {
public:
    DocxLoader(std::unique_ptr<docx::PackageReader> package, std::function<bool(const QString&)> isSymbolFont,
               const DocxReadLimits& limits)
        : package_(std::move(package)), isSymbolFont_(std::move(isSymbolFont)), limits_(limits)
    {
    }

    DocumentContent load()
    {
        const std::string mainName = mainPartName();
        auto main = parse(mainName);
        if (!main)
            fail(QStringLiteral("the package has no main document part (%1)").arg(QString::fromStdString(mainName)));
        const auto root = main->xml.document_element();
        const Names names(root);
        if (!names.is(root, Ns::W, "document"))
            fail(QStringLiteral("%1 is not a word-processing document").arg(QString::fromStdString(mainName)));

        const auto related = readRelationships(mainName);
        docx::ThemeFonts theme;
        // A missing theme leaves every theme font resolving to an empty name, but a theme holding
        // broken XML still fails the load.
        if (auto part = parse(target(related, "theme", "word/theme/theme1.xml"))) {
            const auto themeRoot = part->xml.document_element();
            theme = docx::ThemeFonts::parse(themeRoot, Names(themeRoot));
        }
        auto source = std::make_shared<SourcePackage>();
        docx::StyleSheet styles;
        const std::string stylesName = target(related, "styles", "word/styles.xml");
        // The style sheet's text is copied before in-place parsing rewrites the buffer.
        std::unique_ptr<Part> stylesPart = parse(stylesName, &source->stylesXml);
        if (stylesPart) {
            const auto stylesRoot = stylesPart->xml.document_element();
            styles = docx::StyleSheet(stylesRoot, Names(stylesRoot), theme);
            source->stylesPart = stylesName;
            // The prefix of the root's qualified name picks the declaration to record. Example:
            // w:styles gives the URI of xmlns:w, and an unprefixed root gives the URI of xmlns.
            const std::string_view rootName = stylesRoot.name();
            const auto colon = rootName.find(':');
            source->stylesNamespace = boundNamespace(stylesRoot, colon == std::string_view::npos ? "" : rootName.substr(0, colon));
        }
        const auto body = names.child(root, Ns::W, "body");
        docx::BodyContext context{names, styles, theme, isSymbolFont_, limits_.maxDepth, package_->displayName()};
        DocumentContent content = docx::readBody(body, context);

        // These are filled only after readBody returns, so a body that throws leaves no
        // SourcePackage behind.
        source->bytes = package_->bytes();
        source->mainPart = mainName;
        keepRoot(*source, root, body, names);
        keepStyles(*source, styles);
        content.source = std::move(source);
        return content;
    }

private:
    [[noreturn]] void fail(const QString& why) const
    {
        // The path is shown with the platform's native separators.
        throw DocxError(QStringLiteral("Cannot open \"%1\": %2")
                            .arg(QDir::toNativeSeparators(package_->displayName()), why));
    }

    // keepText, when given, receives the part's text as it was before parsing.
    std::unique_ptr<Part> parse(const std::string& name, std::string* keepText = nullptr)
    {
        // An empty name or a missing entry gives nullptr, which callers treat as an absent part.
        // Broken XML throws instead.
        if (name.empty())
            return nullptr;
        auto bytes = package_->read(name);
        if (!bytes)
            return nullptr;
        auto part = std::make_unique<Part>();
        part->bytes = std::move(*bytes);
        if (keepText)
            *keepText = part->bytes;
        // Entities other than XML's own are never expanded: pugixml leaves them as text.
        const auto result = part->xml.load_buffer_inplace(part->bytes.data(), part->bytes.size(),
                                                          pugi::parse_default | pugi::parse_ws_pcdata_single);
        if (!result)
            fail(QStringLiteral("broken XML in %1 (%2 at byte %3)")
                     .arg(QString::fromStdString(name), QString::fromUtf8(result.description()))
                     .arg(result.offset));
        return part;
    }

    // The namespace an element binds to prefix ("" the default namespace).
    static std::string boundNamespace(pugi::xml_node element, std::string_view prefix)
    {
        // Only this element's own attributes are consulted, so a prefix declared on an ancestor
        // gives an empty string.
        const std::string attribute = prefix.empty() ? std::string("xmlns") : "xmlns:" + std::string(prefix);
        return element.attribute(attribute.c_str()).value();
    }

    // The main part's namespace declarations, what it ignores, and the body's
    // final section properties (page size, margins, headers and footers).
    static void keepRoot(SourcePackage& source, pugi::xml_node root, pugi::xml_node body, const Names& names)
    {
        static constexpr std::string_view kMarkupCompatibility = "http://schemas.openxmlformats.org/markup-compatibility/2006";
        for (auto a = root.first_attribute(); a; a = a.next_attribute()) {
            const std::string_view name = a.name();
            if (name == "xmlns")
                source.namespaces.emplace_back("", a.value());
            else if (name.substr(0, 6) == "xmlns:")
                source.namespaces.emplace_back(std::string(name.substr(6)), a.value());
            else if (const auto colon = name.find(':'); colon != std::string_view::npos && name.substr(colon + 1) == "Ignorable"
                     && boundNamespace(root, name.substr(0, colon)) == kMarkupCompatibility) {
                // The list is split on single spaces. A run of spaces produces empty pieces, and
                // those are skipped.
                std::string_view list = a.value();
                while (!list.empty()) {
                    const auto space = list.find(' ');
                    if (const auto prefix = list.substr(0, space); !prefix.empty())
                        source.ignorable.emplace_back(prefix);
                    list = space == std::string_view::npos ? std::string_view() : list.substr(space + 1);
                }
            }
        }
        pugi::xml_node last;
        // Trailing non-element nodes are passed over. The last element child is kept only if it is
        // w:sectPr.
        for (auto child = body.last_child(); child && !last; child = child.previous_sibling())
            if (child.type() == pugi::node_element)
                last = child;
        if (last && names.is(last, Ns::W, "sectPr")) {
            struct Out : pugi::xml_writer {
                std::string text;
                void write(const void* data, std::size_t size) override { text.append(static_cast<const char*>(data), size); }
            } out;
            // format_raw writes the element without indentation or added line breaks.
            last.print(out, "", pugi::format_raw);
            source.bodySectionProperties = std::move(out.text);
        }
    }

    // How each paragraph style resolves a run and a paragraph without direct
    // formatting, as readBody resolves them.
    static void keepStyles(SourcePackage& source, docx::StyleSheet& styles)
    {
        const auto basis = [&](const std::string& id) {
            docx::StyleBasis b;
            // The default paragraph style gets an empty id, matching a paragraph without w:pStyle.
            if (id != styles.defaultParagraphStyle())
                b.styleId = id;
            const docx::RunProps& run = styles.runBase(id, {});
            b.ascii.size = 10.0f;  // a size nothing states is Word's 10 points
            // Both formats start from the same 10-point base. The ASCII pass gives the run format,
            // and the other pass is used only for its font name.
            CharFormat other = b.ascii;
            run.applyTo(b.ascii, true);
            run.applyTo(other, false);
            b.otherFont = other.name;
            styles.paragraphBase(id).applyTo(b.paragraph);
            return b;
        };
        source.defaultStyle = basis(styles.defaultParagraphStyle());
        for (const std::string& id : styles.styleIds()) {
            source.styleIds.insert(id);
            // Every id goes into styleIds, but only ids with a non-empty paragraph style name get
            // a basis, keyed by that name.
            if (const QString name = styles.paragraphStyleName(id); !name.isEmpty())
                source.styles.emplace(name, basis(id));
        }
    }

    // Resolves a relationship target against the folder of the part that holds it.
    static std::string resolve(const std::string& source, std::string_view target)
    {
        std::vector<std::string> segments;
        std::string base;
        // A leading slash makes the target relative to the package root; otherwise it is relative
        // to the folder of the source part.
        if (!target.empty() && target.front() == '/') {
            target.remove_prefix(1);
        } else if (auto slash = source.rfind('/'); slash != std::string::npos) {
            base = source.substr(0, slash + 1);
        }
        const std::string path = base + std::string(target);
        std::size_t start = 0;
        while (start <= path.size()) {
            auto end = path.find('/', start);
            if (end == std::string::npos)
                end = path.size();
            const std::string segment = path.substr(start, end - start);
            // Example: source word/document.xml with target ../customXml/item1.xml joins to
            // word/../customXml/item1.xml, which reduces to customXml/item1.xml. A .. at the root
            // is dropped.
            if (segment == "..") {
                if (!segments.empty())
                    segments.pop_back();
            } else if (!segment.empty() && segment != ".") {
                segments.push_back(segment);
            }
            start = end + 1;
        }
        std::string joined;
        for (const auto& s : segments)
            joined += (joined.empty() ? "" : "/") + s;
        return joined;
    }

    // Type suffix ("officeDocument", "styles") -> part name, for the relationships of `source`.
    std::vector<std::pair<std::string, std::string>> readRelationships(const std::string& source)
    {
        const auto slash = source.rfind('/');
        // Example: word/document.xml reads word/_rels/document.xml.rels, and the empty source name
        // reads _rels/.rels.
        const std::string relsName = slash == std::string::npos
            ? "_rels/" + source + ".rels"
            : source.substr(0, slash + 1) + "_rels/" + source.substr(slash + 1) + ".rels";
        std::vector<std::pair<std::string, std::string>> found;
        auto part = parse(relsName);
        if (!part)
            return found;
        const auto root = part->xml.document_element();
        const Names names(root);
        for (auto r = root.first_child(); r; r = r.next_sibling()) {
            // External targets are skipped and non-Relationship children are ignored. A missing
            // rels part gives an empty list.
            if (!names.is(r, Ns::Rel, "Relationship") || std::string_view(r.attribute("TargetMode").value()) == "External")
                continue;
            const std::string_view type = r.attribute("Type").value();
            for (auto base : kRelationshipBases)
                if (type.substr(0, base.size()) == base)
                    found.emplace_back(std::string(type.substr(base.size())),
                                       resolve(source, r.attribute("Target").value()));
        }
        return found;
    }

    std::string mainPartName()
    {
        // The first officeDocument relationship of the package wins; without one, the conventional
        // word/document.xml is tried.
        for (const auto& [type, target] : readRelationships(""))
            if (type == "officeDocument")
                return target;
        return "word/document.xml";
    }

    static std::string target(const std::vector<std::pair<std::string, std::string>>& related, std::string_view type,
                              const char* fallback)
    {
        // The first relationship of the type wins; without one, the conventional part name is
        // used.
        for (const auto& [t, part] : related)
            if (t == type)
                return part;
        return fallback;
    }

    std::unique_ptr<docx::PackageReader> package_;
    std::function<bool(const QString&)> isSymbolFont_;
    DocxReadLimits limits_;
};

} // namespace

DocumentContent readDocx(const QString& path, const std::function<bool(const QString&)>& isSymbolFont)
{
    // Reads with the default DocxReadLimits.
    return readDocx(path, isSymbolFont, DocxReadLimits{});
}

DocumentContent readDocx(const QString& path, const std::function<bool(const QString&)>& isSymbolFont,
                         const DocxReadLimits& limits)
{
    // The same limits go to the package reader and to the loader, which passes maxDepth on to
    // readBody.
    return DocxLoader(docx::PackageReader::openFile(path, limits), isSymbolFont, limits).load();
}

DocumentContent readDocxData(const QByteArray& data, const QString& displayName,
                             const std::function<bool(const QString&)>& isSymbolFont, const DocxReadLimits& limits)
{
    return DocxLoader(docx::PackageReader::openData(data, displayName, limits), isSymbolFont, limits).load();
}

} // namespace qz
