#include "context.h"

#include "core/document_port.h"
#include "core/font_roles.h"
#include "core/session.h"

namespace qz {

DocChar readCharBefore(DocumentPort& document, int p)
{
    document.setRange(p - 1, p);
    return {document.selectionText(), document.selectionFont().name.value_or(QString())};
}

DocChar readLastChar(DocumentPort& document) { return readCharBefore(document, document.selectionEnd()); }

std::vector<DocChar> scanRange(DocumentPort& document, int from, int end)
{
    std::vector<DocChar> out;
    for (int q = from; q < end; ++q)
        out.push_back(readCharBefore(document, q + 1));
    return out;
}

PreChar find_pre_char(Session& session)
{
    DocumentPort& document = session.document();
    const RoleFonts roles = session.roleFonts();
    const int e = document.selectionEnd();
    PreChar found;
    found.Pr_thesi_meta = e;
    auto read = [&] {
        const DocChar c = readCharBefore(document, found.Pr_thesi_meta);
        found.Pr_char = c.text;
        found.Pr_font = c.font;
        return charCategory(c.text, c.font, roles);
    };
    int category = read();
    while (category > 5 && found.Pr_thesi_meta > 0) {
        --found.Pr_thesi_meta;
        category = read();
    }
    document.setRange(e, e);
    return found;
}

} // namespace qz
