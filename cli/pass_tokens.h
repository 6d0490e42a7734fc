// qz-cli tokens of the document-wide passes:
//   convert           the conversion window's run on the product's own fonts, colours changed
//   convert:keep      the same, colours kept
//   convert-other     the run on other makers' fonts (the session's source fonts, from the
//                     NewFonts section of the qz home or --set sources.FIELD=VALUE)
//   convert-other:keep  the same, colours kept
//   recolour:N        row N (1 to 12) of the colour-change window, colours from the settings
//   recover           the settings recovery on demand (its question answered by --answer)
//   paragraph         the paragraph formatting
//   connect           the connection to the document
// Targets of a conversion are the settings (as when the window becomes active).
#pragma once

#include "extensions.h"

#include <vector>

namespace qz::cli {

std::vector<TokenExtension> passTokenExtensions();

} // namespace qz::cli
