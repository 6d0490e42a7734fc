// The run and paragraph properties qz writes: what differs from the document
// defaults (which are the model's defaults, see docx_parts).
#pragma once

#include "core/document_format.h"

#include <string>
#include <string_view>

namespace qz::docx {

// The children of w:rPr for a character format; empty when it is the default.
std::string runPropertiesXml(const CharFormat& format);
// A complete w:pPr, or empty when nothing differs from the default.
std::string paragraphPropertiesXml(const ParagraphFormat& format, std::string_view styleId, const std::string& markRunProperties);

} // namespace qz::docx
