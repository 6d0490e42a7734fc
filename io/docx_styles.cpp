/*
 * Reads a WordprocessingML style sheet into a map of styles keyed by id, then works out what a run
 * or paragraph inherits before its own formatting. The constructor parses the document defaults
 * and each style element once. find filters by type. chain follows basedOn links with a loop check
 * and a length limit. chainRun and paragraphBase fold a chain from the farthest ancestor down, so
 * nearer styles win. runBase layers the defaults, the paragraph style and the character style,
 * cancels toggles that both styles set, and memoises the result per id pair in a cache that is
 * cleared once it grows past a bound.
 */
#include "docx_styles.h"

#include "ooxml_values.h"

#include <vector>

namespace qz::docx {
namespace {

// A basedOn chain longer than this is a loop or a hostile file.
constexpr int kMaxChain = 64;

// Bold, italic, shadow and emboss toggle: set in both the paragraph style and
// the character style, they cancel out.
void combineToggle(std::optional<bool>& result, const std::optional<bool>& paragraph, const std::optional<bool>& character)
{
    // The result is recomputed only when both styles set the toggle, as their inequality: true in
    // both gives false, true over false gives true. Otherwise result keeps whatever overlay
    // already put there.
    if (paragraph && character)
        result = *paragraph != *character;
}

} // namespace

StyleSheet::StyleSheet(pugi::xml_node root, const Names& n, const ThemeFonts& theme)
{
    if (auto defaults = n.child(root, Ns::W, "docDefaults")) {
        docRun_ = parseRunProps(n.child(n.child(defaults, Ns::W, "rPrDefault"), Ns::W, "rPr"), n, theme);
        docPara_ = parseParaProps(n.child(n.child(defaults, Ns::W, "pPrDefault"), Ns::W, "pPr"), n);
    }
    for (auto s = root.first_child(); s; s = s.next_sibling()) {
        if (!n.is(s, Ns::W, "style"))
            continue;
        const std::string id = n.attr(s, Ns::W, "styleId");
        // The first style with a given id wins; later duplicates and styles without an id are
        // dropped.
        if (id.empty() || styles_.count(id))
            continue;
        Style style;
        const std::string_view type = n.attr(s, Ns::W, "type");
        // Any other type becomes Other, so a lookup for Paragraph or Character never returns it.
        style.type = type == "paragraph" ? Type::Paragraph : type == "character" ? Type::Character : Type::Other;
        style.name = QString::fromUtf8(n.attr(n.child(s, Ns::W, "name"), Ns::W, "val"));
        if (style.name.isEmpty())
            style.name = QString::fromStdString(id);
        style.basedOn = n.attr(n.child(s, Ns::W, "basedOn"), Ns::W, "val");
        style.run = parseRunProps(n.child(s, Ns::W, "rPr"), n, theme);
        style.para = parseParaProps(n.child(s, Ns::W, "pPr"), n);
        const char* isDefault = n.attr(s, Ns::W, "default");
        // The non-empty check comes first because onOff treats an empty value as on. Only the
        // first paragraph style flagged default is taken.
        if (style.type == Type::Paragraph && defaultParagraph_.empty() && *isDefault && ooxml::onOff(isDefault))
            defaultParagraph_ = id;
        styles_.emplace(id, std::move(style));
    }
    // Writer marks no default paragraph style; its "Normal" is the one paragraphs without a style take.
    if (defaultParagraph_.empty() && find("Normal", Type::Paragraph))
        defaultParagraph_ = "Normal";
}

const StyleSheet::Style* StyleSheet::find(const std::string& id, Type type) const
{
    const auto it = styles_.find(id);
    // An unknown id and a type mismatch both give null, so a character style's id used as a
    // paragraph style counts as unknown.
    return it != styles_.end() && it->second.type == type ? &it->second : nullptr;
}

std::string StyleSheet::effectiveParagraphStyle(const std::string& id) const
{
    // An empty or unknown id falls back to defaultParagraph_, which may itself be empty.
    return find(id, Type::Paragraph) ? id : defaultParagraph_;
}

std::vector<const StyleSheet::Style*> StyleSheet::chain(const std::string& id, Type type) const
{
    std::vector<const Style*> styles;
    // The walk stops at a missing or wrongly typed ancestor or after kMaxChain entries. The inner
    // check ends it at a repeat: A basedOn B basedOn A yields [A, B].
    for (const Style* s = find(id, type); s && int(styles.size()) < kMaxChain; s = find(s->basedOn, type)) {
        for (auto* seen : styles)
            if (seen == s)
                return styles;
        styles.push_back(s);
    }
    return styles;
}

RunProps StyleSheet::chainRun(const std::string& id, Type type) const
{
    const auto chain = this->chain(id, type);
    RunProps props;
    // Walking from the farthest ancestor lets each nearer style's properties overlay those it
    // inherits.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        props.overlay((*it)->run);
    return props;
}

const RunProps& StyleSheet::runBase(const std::string& paragraphStyle, const std::string& characterStyle)
{
    const auto key = std::make_pair(paragraphStyle, characterStyle);
    // std::map keeps the returned reference valid across later insertions, but not past the clear
    // below.
    if (auto it = cache_.find(key); it != cache_.end())
        return it->second;
    // Only the paragraph style goes through the default fallback. An empty or unknown character id
    // gives an empty chain and so an empty RunProps.
    const RunProps paragraph = chainRun(effectiveParagraphStyle(paragraphStyle), Type::Paragraph);
    const RunProps character = chainRun(characterStyle, Type::Character);
    RunProps styles = paragraph;
    styles.overlay(character);
    combineToggle(styles.bold, paragraph.bold, character.bold);
    combineToggle(styles.italic, paragraph.italic, character.italic);
    combineToggle(styles.shadow, paragraph.shadow, character.shadow);
    combineToggle(styles.emboss, paragraph.emboss, character.emboss);
    // The document defaults sit under both styles, so any property the styles leave unset comes
    // from docDefaults.
    RunProps base = docRun_;
    base.overlay(styles);
    if (cache_.size() > 4096)  // a file with endless style pairs gains nothing from the cache
        cache_.clear();
    return cache_.emplace(key, std::move(base)).first->second;
}

ParaProps StyleSheet::paragraphBase(const std::string& paragraphStyle) const
{
    const auto chain = this->chain(effectiveParagraphStyle(paragraphStyle), Type::Paragraph);
    ParaProps props = docPara_;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        props.overlay((*it)->para);
    return props;
}

QString StyleSheet::paragraphStyleName(const std::string& paragraphStyle) const
{
    const Style* s = find(paragraphStyle, Type::Paragraph);
    // The default paragraph style yields an empty name even though find succeeds for it.
    return s && paragraphStyle != defaultParagraph_ ? s->name : QString();
}

std::vector<std::string> StyleSheet::styleIds() const
{
    std::vector<std::string> ids;
    ids.reserve(styles_.size());
    // The order of the ids follows the unordered_map and is unspecified.
    for (const auto& [id, style] : styles_)
        ids.push_back(id);
    return ids;
}

} // namespace qz::docx
