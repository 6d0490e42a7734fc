// The package parts around the document body that qz writes: content types,
// relationships, settings, styles (whose defaults are the model's defaults)
// and the font table.
#pragma once

#include <QString>

#include <string>
#include <utility>
#include <vector>

namespace qz::docx {

// The root element's namespace declarations of word/document.xml.
std::string documentNamespaces();

std::string contentTypesPart();
std::string packageRelationshipsPart();
std::string documentRelationshipsPart();
std::string settingsPart();
// styles: (style id, style name) of the paragraph styles the document uses.
std::string stylesPart(const std::vector<std::pair<std::string, QString>>& styles);
// fonts: (name, symbol-encoded?) of every font the document uses.
std::string fontTablePart(const std::vector<std::pair<QString, bool>>& fonts);

// A floating text box anchored where the run stands: the DrawingML shape Word
// 2010 and later and Writer read, with the VML shape older readers take.
// paragraphsXml is the w:p markup of its content; id numbers the shape.
std::string textBoxRun(const std::string& paragraphsXml, int id);

} // namespace qz::docx
