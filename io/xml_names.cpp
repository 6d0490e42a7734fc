/*
 * Lets the reader match pugixml's qualified names against a namespace and local name, whatever
 * prefixes a part uses. The constructor scans the xmlns attributes of the root element once and
 * records, for each Ns, every prefix bound to one of its known URIs, transitional or strict. After
 * that, is, attr, hasAttr and child all go through matches, which compares strings only.
 * understoodPrefix is static: for mc:Choice Requires, it walks up from a node to the nearest
 * declaration of a prefix.
 */
#include "xml_names.h"

#include <cstring>

namespace qz::docx {
namespace {

struct NsUri {
    Ns ns;
    std::string_view uri;
};

// Transitional and strict forms of the namespaces the reader looks at.
constexpr std::array kUris{
    NsUri{Ns::W, "http://schemas.openxmlformats.org/wordprocessingml/2006/main"},
    NsUri{Ns::W, "http://purl.oclc.org/ooxml/wordprocessingml/main"},
    NsUri{Ns::WP, "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing"},
    NsUri{Ns::WP, "http://purl.oclc.org/ooxml/drawingml/wordprocessingDrawing"},
    NsUri{Ns::MC, "http://schemas.openxmlformats.org/markup-compatibility/2006"},
    NsUri{Ns::V, "urn:schemas-microsoft-com:vml"},
    NsUri{Ns::W14, "http://schemas.microsoft.com/office/word/2010/wordml"},
    NsUri{Ns::A, "http://schemas.openxmlformats.org/drawingml/2006/main"},
    NsUri{Ns::A, "http://purl.oclc.org/ooxml/drawingml/main"},
    NsUri{Ns::Rel, "http://schemas.openxmlformats.org/package/2006/relationships"},
    NsUri{Ns::Qz, kQzNamespace},
};

// Namespaces whose markup this reader handles when an mc:Choice requires them.
constexpr std::array<std::string_view, 9> kUnderstood{
    "http://schemas.microsoft.com/office/word/2010/wordprocessingShape",
    "http://schemas.microsoft.com/office/word/2010/wordprocessingGroup",
    "http://schemas.microsoft.com/office/word/2010/wordprocessingCanvas",
    "http://schemas.microsoft.com/office/word/2010/wordprocessingDrawing",
    "http://schemas.microsoft.com/office/word/2010/wordml",
    "http://schemas.microsoft.com/office/word/2012/wordml",
    "http://schemas.microsoft.com/office/drawing/2010/main",
    "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing",
    "urn:schemas-microsoft-com:vml",
};

} // namespace

Names::Names(pugi::xml_node root)
{
    // Only the root's own attributes are scanned, so a prefix bound on a deeper element is never
    // recorded here.
    for (auto a = root.first_attribute(); a; a = a.next_attribute()) {
        const std::string_view name = a.name();
        std::string prefix;
        // A prefix is stored with its colon, and the default namespace as "", so that matches only
        // has to compare the text before the local name. For example, "xmlns:w" records "w:" and
        // "xmlns" records "".
        if (name == "xmlns")
            prefix = "";
        else if (name.substr(0, 6) == "xmlns:")
            prefix = std::string(name.substr(6)) + ":";
        else
            continue;
        // Several prefixes bound to the same URI, or to both forms of one namespace, are all
        // recorded under the same Ns.
        for (const auto& [ns, uri] : kUris)
            if (uri == a.value())
                prefixes_[std::size_t(ns)].push_back(prefix);
    }
}

bool Names::matches(std::string_view qualified, Ns ns, std::string_view local) const
{
    // The qualified name must end with the local name. An exact match passes too, so for "p"
    // against "p" the prefix length is 0, and it matches only if the default namespace was bound
    // to ns. "w:p" against "p" gives a prefix length of 2, which is checked against "w:".
    if (qualified.size() <= local.size() || qualified.substr(qualified.size() - local.size()) != local) {
        // An unprefixed name in the default namespace equals local exactly.
        if (qualified != local)
            return false;
    }
    const auto prefixLength = qualified.size() - local.size();
    for (const auto& prefix : prefixes_[std::size_t(ns)])
        if (prefix.size() == prefixLength && qualified.compare(0, prefixLength, prefix) == 0)
            return true;
    return false;
}

bool Names::is(pugi::xml_node node, Ns ns, std::string_view local) const
{
    // Text, comment and other non-element nodes never match, even if their name would.
    return node.type() == pugi::node_element && matches(node.name(), ns, local);
}

const char* Names::attr(pugi::xml_node node, Ns ns, std::string_view local) const
{
    for (auto a = node.first_attribute(); a; a = a.next_attribute())
        if (matches(a.name(), ns, local))
            return a.value();
    // An absent attribute reads the same as one present with an empty value; use hasAttr to tell
    // them apart.
    return "";
}

bool Names::hasAttr(pugi::xml_node node, Ns ns, std::string_view local) const
{
    for (auto a = node.first_attribute(); a; a = a.next_attribute())
        if (matches(a.name(), ns, local))
            return true;
    return false;
}

pugi::xml_node Names::child(pugi::xml_node node, Ns ns, std::string_view local) const
{
    for (auto c = node.first_child(); c; c = c.next_sibling())
        if (is(c, ns, local))
            return c;
    // A null pugi node, which tests false, when no child matches.
    return {};
}

bool Names::understoodPrefix(pugi::xml_node node, std::string_view prefix)
{
    const std::string attribute = "xmlns:" + std::string(prefix);
    // The nearest element that declares the prefix decides. If its URI is not in kUnderstood the
    // answer is false, and outer declarations are not consulted.
    for (auto n = node; n; n = n.parent()) {
        if (n.type() != pugi::node_element)
            continue;
        if (auto a = n.attribute(attribute.c_str())) {
            for (auto uri : kUnderstood)
                if (uri == a.value())
                    return true;
            return false;
        }
    }
    // A prefix with no declaration up to the document root counts as not understood.
    return false;
}

} // namespace qz::docx
