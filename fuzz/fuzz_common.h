// What every reader fuzz target shares: limits small enough to keep each run
// fast, and a symbol font so that the symbol paths run too.
#pragma once

#include "io/docx_reader.h"

#include <QByteArray>
#include <QString>

namespace qz::fuzz {

inline DocxReadLimits limits()
{
    DocxReadLimits l;
    l.maxUncompressedBytes = std::uint64_t(16) << 20;
    l.maxEntries = 200;
    return l;
}

inline bool isSymbolFont(const QString& name) { return name == QLatin1String("BZ Byzantina"); }

// Reads a package; the only failure a file may cause is a DocxError.
inline void read(const QByteArray& package)
{
    try {
        const DocumentContent doc = readDocxData(package, QStringLiteral("fuzz.docx"), isSymbolFont, limits());
        if (doc.paragraphs.empty())
            __builtin_trap();  // every document has its final paragraph mark
        for (const auto& box : doc.textBoxes)
            if (box.anchorParagraph < 0 || box.anchorParagraph >= int(doc.paragraphs.size()))
                __builtin_trap();
    } catch (const DocxError&) {
    }
}

} // namespace qz::fuzz
