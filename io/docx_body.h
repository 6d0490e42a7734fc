// Turns the body of word/document.xml into paragraphs of formatted runs and
// the floating text boxes anchored in them.
#pragma once

#include "core/document_content.h"
#include "docx_styles.h"

#include <QHash>
#include <QString>

#include <functional>
#include <unordered_map>

namespace qz::docx {

struct BodyContext {
    BodyContext(const Names& n, StyleSheet& s, const ThemeFonts& t, std::function<bool(const QString&)> symbol,
                int depth, QString name)
        : names(n), styles(s), theme(t), isSymbolFont(std::move(symbol)), maxDepth(depth), displayName(std::move(name))
    {
    }

    const Names& names;
    StyleSheet& styles;
    const ThemeFonts& theme;
    std::function<bool(const QString&)> isSymbolFont;
    int maxDepth;
    QString displayName;

    bool symbolFont(const QString& name);

private:
    std::unordered_map<QString, bool> symbolCache_;
};

// body may be empty (a document without a body reads as one empty paragraph).
DocumentContent readBody(pugi::xml_node body, BodyContext& context);

} // namespace qz::docx
