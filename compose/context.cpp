#include "context.h"

#include "core/document_port.h"
#include "core/font_roles.h"
#include "core/session.h"

namespace qz {

namespace {

DocChar docChar(const RangeRead& read) { return {read.text, read.font.name.value_or(QString())}; }

// The walk back reads this many characters at a time once the first one is not the base.
constexpr int kStretch = 8;

} // namespace

DocChar readCharBefore(DocumentPort& document, int p)
{
    document.setRange(p - 1, p);
    return {document.selectionText(), document.selectionFont().name.value_or(QString())};
}

DocChar charBefore(const DocumentPort& document, int p) { return docChar(document.readRange(p - 1, p)); }

DocChar readLastChar(DocumentPort& document) { return readCharBefore(document, document.selectionEnd()); }

std::vector<DocChar> scanRange(const DocumentPort& document, int from, int end)
{
    std::vector<DocChar> out;
    for (const RangeRead& read : document.readEach(from, end))
        out.push_back(docChar(read));
    return out;
}

PreChar findPreChar(Session& session, const DocumentPort& document, int e)
{
    const RoleFonts roles = session.roleFonts();
    PreChar found;
    found.Pr_thesi_meta = e;
    found.caret = e;
    // (q - 1, q) for q from stretchFrom + 1 on, as read in one go.
    std::vector<RangeRead> stretch;
    int stretchFrom = 0;
    auto read = [&] {
        const int q = found.Pr_thesi_meta;
        RangeRead r;
        if (q == e) {
            r = document.readRange(q - 1, q);
            // Only a selection ends past the final mark; collapsed there it stands before it.
            if (r.text == u"\r" && document.readRange(e, e + 1).text.isEmpty())
                found.caret = e - 1;
        } else {
            if (stretch.empty() || q - 1 < stretchFrom) {
                stretchFrom = std::max(q - kStretch, -1);
                stretch = document.readEach(stretchFrom, q);
            }
            r = stretch[static_cast<std::size_t>(q - 1 - stretchFrom)];
        }
        const DocChar c = docChar(r);
        found.Pr_char = c.text;
        found.Pr_font = c.font;
        return charCategory(c.text, c.font, roles);
    };
    int category = read();
    while (category > 5 && found.Pr_thesi_meta > 0) {
        --found.Pr_thesi_meta;
        category = read();
    }
    return found;
}

PreChar find_pre_char(Session& session)
{
    DocumentPort& document = session.document();
    const int e = document.selectionEnd();
    PreChar found = findPreChar(session, document, e);
    document.setRange(e, e);
    return found;
}

} // namespace qz
