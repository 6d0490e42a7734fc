// The style sheet of a document (word/styles.xml): document defaults and the
// paragraph and character styles with their basedOn chains, resolved to the
// properties a run or a paragraph starts from before its direct formatting.
#pragma once

#include "docx_props.h"

#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace qz::docx {

class StyleSheet {
public:
    StyleSheet() = default;
    StyleSheet(pugi::xml_node stylesRoot, const Names& names, const ThemeFonts& theme);

    // Run properties from the defaults, the paragraph style and the character
    // style (either id may be empty or unknown).
    const RunProps& runBase(const std::string& paragraphStyle, const std::string& characterStyle);
    ParaProps paragraphBase(const std::string& paragraphStyle) const;
    // The name of a paragraph style; empty for the default style and unknown ids.
    QString paragraphStyleName(const std::string& paragraphStyle) const;
    // The ids of every style of the sheet, of any type.
    std::vector<std::string> styleIds() const;
    // The id paragraphs without a style take; empty when the sheet names none.
    const std::string& defaultParagraphStyle() const { return defaultParagraph_; }

private:
    enum class Type { Paragraph, Character, Other };
    struct Style {
        Type type = Type::Other;
        QString name;
        std::string basedOn;
        RunProps run;
        ParaProps para;
    };
    const Style* find(const std::string& id, Type type) const;
    // The style and its basedOn ancestors, the style first.
    std::vector<const Style*> chain(const std::string& id, Type type) const;
    std::string effectiveParagraphStyle(const std::string& id) const;
    RunProps chainRun(const std::string& id, Type type) const;

    std::unordered_map<std::string, Style> styles_;
    std::string defaultParagraph_;
    RunProps docRun_;
    ParaProps docPara_;
    std::map<std::pair<std::string, std::string>, RunProps> cache_;
};

} // namespace qz::docx
