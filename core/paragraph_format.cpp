/*
 * Applies the music paragraph format to the selection of the session's active document, one
 * attribute per call. It also wraps that as a command that turns any std::exception into the
 * no-document message.
 */
#include "paragraph_format.h"

#include "messages.h"
#include "session.h"
#include "settings/number.h"

#include <exception>

namespace qz {

void formatMusicParagraphs(Session& session)
{
    DocumentPort& document = session.document();
    // One attribute at a time, so that a failure keeps what was already set.
    auto set = [&](auto member, auto value) {
        // A fresh patch for each call holds only the value this call sets; the rest stays as the
        // patch type defaults it.
        ParagraphFormatPatch patch;
        patch.*member = value;
        document.setParagraphFormat(patch);
    };
    set(&ParagraphFormatPatch::spaceBefore, 0.0f);
    set(&ParagraphFormatPatch::spaceAfter, 0.0f);
    set(&ParagraphFormatPatch::lineSpacingRule, LineSpacingRule::Exactly);
    set(&ParagraphFormatPatch::lineSpacing, static_cast<float>(requireInt(session.settings().ApostasiGrammon)));
    set(&ParagraphFormatPatch::alignment, Alignment::Justify);
}

void paragraphFormatCommand(Session& session)
{
    // Only std::exception and its subclasses are caught here; attributes set before the throw stay
    // in the document.
    try {
        formatMusicParagraphs(session);
    } catch (const std::exception&) {
        session.prompts().message(messages::kAttention, messages::kNoActiveDocument);
    }
}

} // namespace qz
