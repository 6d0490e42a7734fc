// Turns the body of word/document.xml into paragraphs of formatted runs and
// the floating text boxes anchored in them.
#pragma once

#include "core/document_content.h"
#include "docx_styles.h"

#include <QHash>
#include <QString>

#include <functional>
#include <string>
#include <unordered_map>

namespace qz::docx {

// What a character looks like in one w:r: characters below U+0080 take the
// ASCII font slot, all others the hAnsi slot; a symbol-encoded font turns its
// U+F0xx characters back into their plain code.
struct RunFormats {
    CharFormat ascii, other;
    bool asciiSymbol = false, otherSymbol = false;
};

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

    std::unordered_map<std::string, RunFormats> formatCache;
    std::string keyBuffer;

private:
    std::unordered_map<QString, bool> symbolCache_;
};

// body may be empty (a document without a body reads as one empty paragraph).
DocumentContent readBody(pugi::xml_node body, BodyContext& context);

} // namespace qz::docx
