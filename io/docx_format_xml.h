// The run and paragraph properties qz writes: what differs from the document
// defaults (which are the model's defaults, see docx_parts).
#pragma once

#include "core/document_format.h"

#include <string>
#include <string_view>

namespace qz::docx {

// The children of w:rPr for a character format; empty when it is the default.
std::string runPropertiesXml(const CharFormat& format);
// The same against what a run without direct formatting already has in a
// document's own style sheet: base, whose characters from U+0080 take
// baseOtherFont.
std::string runPropertiesXml(const CharFormat& format, const CharFormat& base, const QString& baseOtherFont);
// A complete w:pPr, or empty when nothing differs from the default.
std::string paragraphPropertiesXml(const ParagraphFormat& format, std::string_view styleId, const std::string& markRunProperties);
// The same against what the paragraph's style already gives.
std::string paragraphPropertiesXml(const ParagraphFormat& format, std::string_view styleId, const std::string& markRunProperties,
                                   const ParagraphFormat& base);

} // namespace qz::docx
