#include "neume_navigation.h"

#include "lyric_layout.h"
#include "lyric_widths.h"
#include "lyrics_texts.h"
#include "lyrics_window.h"

#include "core/document_port.h"
#include "core/font_roles.h"
#include "core/messages.h"
#include "core/session.h"
#include "settings/number.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace qz::lyrics {

namespace {

using namespace Qt::StringLiterals;

const QString kTahoma = u"Tahoma"_s;
const QStringList kSmallSignLetters = {u"u"_s, u"s"_s, u"z"_s, u"n"_s};

// The fonts tried, after the neume font of the settings, when looking for the first music.
const QStringList kMusicTextFonts = {
    u"BZ Byzantina"_s, u"BZ Byzantina2"_s, u"QZByzantine"_s, u"DP_NRByzantina"_s, u"DL Byzantina"_s,
    u"DL Byzantina Bold bold"_s, u"Vellum Byzantina"_s, u"CCS Byzantine"_s, u"BZ Loipa"_s, u"QZLoipa"_s,
    u"DP_NRLoipa"_s, u"DL Loipa"_s, u"DL Loipa bold bold"_s, u"Vellum Loipa"_s, u"CCS Loipa"_s,
};

bool isNeume(const Session& session, const DocChar& c)
{
    const int category = charCategory(c.text, c.font, session.roleFonts());
    return category >= 1 && category <= 5;
}

// A font that may stand right after a neume: a music font, the small-sign font, the typing
// font or the lyrics font.
bool expectedAfterNeume(const Session& session, const QString& font)
{
    const RoleFonts roles = session.roleFonts();
    for (FontRole role : {FontRole::Normal, FontRole::Fthores, FontRole::Loipa, FontRole::Xronos, FontRole::Palaia,
                          FontRole::Ison, FontRole::Qz})
        if (isRoleFont(role, font, roles))
            return true;
    return font == kTahoma || font == session.settings().keimeno;
}

// The preview and the measuring label take the character the search stopped on, at pos.
bool showPreview(Session& session, LyricsWindow& window, int pos)
{
    try {
        DocumentPort& document = session.document();
        const QString size = session.settings().MMegethos;
        requireInt(size);
        const RangeRead read = document.readRange(pos, pos + 1);
        const QString& text = read.text;
        const QString font = read.font.name.value_or(QString());
        window.RichEdit1 = {};
        if (text.isEmpty())
            throw std::out_of_range("no character to show");
        window.MikosTemp = {QString(displayCharacter(text[0])), font, size};
        window.RichEdit1 = {QString(previewCharacter(text[0])), font, size};
        return true;
    } catch (const std::exception&) {
        session.prompts().message(kInformation, kEndOrStart, Severity::Information);
        return false;
    }
}

// Selects the neume at pos with its syllable run, highlights them and puts the syllable in
// the syllable field. False when the text after the neume is in a foreign font (the neume
// alone is then selected).
bool takeNeume(Session& session, LyricsWindow& window, int pos)
{
    DocumentPort& document = session.document();
    bool result = true;
    const DocChar before = charAt(document, pos - 1);
    const QString prefix = isLeadingLetter(session, before) ? before.text : QString();

    int Y = pos + 1;
    if (!expectedAfterNeume(session, charAt(document, pos + 1).font)) {
        session.prompts().message(messages::kAttention, kForeignFont, Severity::Error);
        result = false;
    } else {
        Y = syllableRunEnd(session, document, pos + 1);
    }

    // The syllable run goes to the field; an empty one is passed with the caret, which then
    // takes the neume's format (text typed over the final mark alone takes it too).
    QString T;
    bool lyric = false;
    if (Y > pos + 1) {
        const RangeRead run = document.readRange(pos + 1, Y);
        T = run.text;
        lyric = run.font.name == session.settings().keimeno ||
                std::any_of(kSmallSignLetters.begin(), kSmallSignLetters.end(),
                            [&](const QString& s) { return T.contains(s); });
    } else {
        document.setRange(Y, Y);
    }
    window.Edit1.setText(prefix + (lyric ? T : QString()));

    document.setRange(pos, Y);
    setHighlight(document, kHighlightNeume);
    return result;
}

struct Attempt {
    bool result = true;
    bool failed = false;  // the document failed at pos
    int pos = 0;
};

Attempt attempt(Session& session, Direction direction, int count)
{
    LyricsWindow& window = lyricsWindow(session);
    DocumentPort& document = session.document();
    setHighlight(document, kHighlightNone);
    const int depth = requireInt(session.settings().bathos);
    const bool forward = direction == Direction::Forward;
    const int step = forward ? 1 : -1;

    Attempt a;
    try {
        int i = 0;
        a.pos = forward ? document.selectionEnd() : document.selectionStart() - 1;
        if (isNeume(session, charAt(document, a.pos)))
            --count;
        bool last = false;
        while (count > 0 && !last) {
            ++i;
            a.pos += step;
            const DocChar c = charAt(document, a.pos);
            last = i >= depth || a.pos < 1;
            if (isNeume(session, c)) {
                --count;
                i = 0;
            }
        }
        document.setRange(a.pos, a.pos + 1);  // the preview shows the character the search stopped on
        if (!showPreview(session, window, a.pos))
            a.result = false;
        if (i >= depth) {
            session.prompts().message(kInformation, kNoNeumeWithinDepth, Severity::Information);
            a.result = false;
        }
        if (window.proepiskopish)
            window.RichEdit1 = {};
        if (a.result)
            a.result = takeNeume(session, window, a.pos);
        window.focus = Focus::Syllable;
    } catch (const PortError&) {
        a.failed = true;
    }
    return a;
}

} // namespace

bool find(Session& session, Direction direction, int count)
{
    Attempt a = attempt(session, direction, count);
    const bool result = a.result;
    // A character the document could not give is stepped over: search again from just past
    // it, one neume at a time, as long as the search stays inside the document.
    while (a.failed) {
        DocumentPort& document = session.document();
        const int pos = direction == Direction::Forward ? a.pos + 2 : a.pos - 1;
        if (pos < 0 || pos >= document.charactersCount())
            break;
        document.setRange(pos, pos + 1);
        a = attempt(session, direction, 1);
    }
    return result;
}

void selectFirstNeume(Session& session)
{
    DocumentPort& document = session.document();
    setHighlight(document, kHighlightNone);
    document.setRange(0, 0);
    find(session, Direction::Forward, 1);
}

void selectLastNeume(Session& session)
{
    DocumentPort& document = session.document();
    setHighlight(document, kHighlightNone);
    document.wholeStory();
    const int end = document.selectionEnd();
    document.setRange(end, end);
    find(session, Direction::Backward, 1);
}

bool findFirstMusicText(Session& session)
{
    DocumentPort& document = session.document();
    FindSpec search;  // cleared find and replacement formatting
    search.forward = true;
    search.wrap = FindWrap::Stop;
    search.format = true;
    search.matchWholeWord = false;
    search.matchWildcards = true;
    QStringList fonts = kMusicTextFonts;
    fonts.prepend(session.settings().normal);
    for (const QString& font : fonts) {
        search.font = Font{};
        search.font.name = font;
        if (document.execute(search, Replace::None))
            return true;
    }
    return false;
}

} // namespace qz::lyrics
