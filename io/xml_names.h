// Namespace-aware names for reading WordprocessingML with pugixml, which
// knows only qualified names. The prefixes a part binds are read from its
// root element (Word, Writer and qz declare every namespace there), so a
// file that calls the main namespace "w" or anything else reads the same.
#pragma once

#include <pugixml.hpp>

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace qz::docx {

enum class Ns {
    W,     // wordprocessingml main
    WP,    // drawing anchors
    MC,    // markup compatibility
    V,     // VML
    W14,   // Word 2010 text effects
    A,     // DrawingML main
    Rel,   // package relationships
    Qz,    // qz's own exact values
    Count
};

// The namespace qz writes its exact values in (marked ignorable for other readers).
inline constexpr const char* kQzNamespace = "urn:qz:wordprocessing:exact";

class Names {
public:
    Names() = default;
    explicit Names(pugi::xml_node root);

    bool is(pugi::xml_node node, Ns ns, std::string_view local) const;
    // The attribute `local` of namespace ns on node, or "" when absent.
    const char* attr(pugi::xml_node node, Ns ns, std::string_view local) const;
    bool hasAttr(pugi::xml_node node, Ns ns, std::string_view local) const;
    // The first element child of node in ns named local.
    pugi::xml_node child(pugi::xml_node node, Ns ns, std::string_view local) const;

    // True when the namespace bound to `prefix` at node (or an ancestor) is one
    // this reader understands, for mc:Choice Requires.
    static bool understoodPrefix(pugi::xml_node node, std::string_view prefix);

private:
    bool matches(std::string_view qualified, Ns ns, std::string_view local) const;
    std::array<std::vector<std::string>, std::size_t(Ns::Count)> prefixes_;  // "w:" or "" (default)
};

} // namespace qz::docx
