// What qz keeps of a .docx it opened, so that a save writes back everything
// it does not edit: the package's own bytes (every part but the main document
// is copied from them unchanged), where the main document lives, what its root
// and final section properties held, and how the package's style sheet
// resolves formats, so that the rewritten main part means against the kept
// styles exactly what the model holds.
#pragma once

#include "core/document_format.h"

#include <QByteArray>
#include <QString>

#include <set>
#include <string>
#include <map>
#include <utility>
#include <vector>

namespace qz {

namespace docx {

// What a paragraph of one style looks like before its direct formatting.
struct StyleBasis {
    std::string styleId;        // empty: the default paragraph style (no w:pStyle)
    CharFormat ascii;           // a run without direct formatting, characters below U+0080
    QString otherFont;          // the font of its other characters
    ParagraphFormat paragraph;  // the paragraph without direct formatting
};

} // namespace docx

struct SourcePackage {
    QByteArray bytes;                 // the package as it was read
    std::string mainPart;             // entry name of the main document part
    std::vector<std::pair<std::string, std::string>> namespaces;  // (prefix, URI) its root declares; "" the default
    std::vector<std::string> ignorable;  // prefixes its root marks mc:Ignorable
    std::string bodySectionProperties;   // the body's final w:sectPr as markup, or empty

    std::string stylesPart;           // entry name of the style sheet; empty when there is none
    std::string stylesXml;            // its text, to add the styles qz introduces
    std::string stylesNamespace;      // the namespace of its root element
    std::set<std::string> styleIds;   // every style id it defines
    docx::StyleBasis defaultStyle;
    std::map<QString, docx::StyleBasis> styles;  // paragraph styles by name
};

} // namespace qz
