#include "syllable_entry.h"

#include "lyric_layout.h"
#include "lyric_widths.h"
#include "lyrics_texts.h"
#include "lyrics_window.h"

#include "core/document_port.h"
#include "core/font_roles.h"
#include "core/messages.h"
#include "core/nearest.h"
#include "core/session.h"
#include "core/typing.h"
#include "settings/number.h"

namespace qz::lyrics {

namespace {

using namespace Qt::StringLiterals;

// The small signs in the order their first occurrences are formatted; "n" and "z" take
// the gorthmiko size and colour, "u" and "s" the us size.
struct SmallSign {
    char16_t letter;
    bool gorthmiko;
};
constexpr SmallSign kSmallSignOrder[] = {
    {u'u', false},
    {u'n', true},
    {u'z', true},
    {u's', false},
};

// A neume written as "h" in the neume font is measured at no more than this share of its
// width under a narrow syllable.
constexpr double kNarrowHShare = 0.7;

// Everything the entry reads from the settings, converted once before the document changes.
struct EntryValues {
    LyricFonts fonts;
    int musicSize = 0;
    int apostash = 0;
    int xnormal = 0;
    int xgorthmiko = 0;

    static EntryValues of(const Session& session)
    {
        const Settings& s = session.settings();
        EntryValues v;
        v.fonts = LyricFonts::of(session);
        v.musicSize = requireInt(s.MMegethos);
        v.apostash = requireInt(s.apostash);
        v.xnormal = s.xnormal;
        v.xgorthmiko = s.xgorthmiko;
        requireInt(session.values().Micro);  // read again by the spacing; a bad one fails before any change
        return v;
    }
};

const SmallSign* smallSign(QChar c)
{
    for (const SmallSign& s : kSmallSignOrder)
        if (c == QChar(s.letter))
            return &s;
    return nullptr;
}

// Gives the selection the small-sign font of the letter's kind.
void formatSmallSign(Session& session, DocumentPort& document, const EntryValues& v, const SmallSign& sign)
{
    Font f;
    f.name = v.fonts.qz;
    f.size = static_cast<float>(sign.gorthmiko ? v.fonts.nzSize : v.fonts.usSize);
    document.setSelectionFont(f);
    if (sign.gorthmiko)
        setColour(session, document, v.xgorthmiko);
}

void formatLeadingLetter(Session& session, DocumentPort& document, const EntryValues& v, QChar letter)
{
    Font f;
    f.name = v.fonts.keimeno;
    f.shadow = false;
    document.setSelectionFont(f);
    setColour(session, document, v.xnormal);
    Font size;
    size.size = static_cast<float>(v.fonts.size);
    document.setSelectionFont(size);
    if (const SmallSign* sign = smallSign(letter); sign && v.fonts.smallSigns)
        formatSmallSign(session, document, v, *sign);
    Font style;
    style.bold = v.fonts.bold;
    style.italic = v.fonts.italic;
    style.position = v.apostash;
    document.setSelectionFont(style);
}

// The syllable [start, end) in the lyrics font; the selection stays unless a value is
// refused (it is then left on the syllable) or the syllable is empty (the caret there then
// takes the format).
void formatSyllable(Session& session, DocumentPort& document, const EntryValues& v, int start, int end)
{
    Font f;
    f.name = v.fonts.keimeno;
    f.size = static_cast<float>(v.fonts.size);
    f.bold = v.fonts.bold;
    f.italic = v.fonts.italic;
    f.position = v.apostash;
    f.spacing = 0.0f;
    if (end > start) {
        setColourOf(session, document, start, end, f, v.xnormal);
        return;
    }
    document.setRange(start, end);
    document.setSelectionFont(f);
    setColour(session, document, v.xnormal);
}

// Deletes the selection as the word processor's user would: a blank typed over it, then
// erased.
void eraseSelection(DocumentPort& document)
{
    document.typeText(u" "_s);
    document.typeBackspace();
}

// The hidden compatibility step: the style read, set to 2, and set back.
void wpsStep(DocumentPort& document)
{
    const std::optional<QString> saved = document.paragraphFormat().style;
    ParagraphFormatPatch two;
    two.style = u"2"_s;
    document.setParagraphFormat(two);
    if (saved) {
        ParagraphFormatPatch back;
        back.style = saved;
        document.setParagraphFormat(back);
    }
}

} // namespace

bool kataxorhshKeimenou(Session& session)
{
    DocumentPort& document = session.document();
    LyricsWindow& window = lyricsWindow(session);
    const RoleFonts roles = session.roleFonts();

    // 1-2. The selection must start with a neume and hold something.
    int X = document.selectionStart();
    int Y = document.selectionEnd();
    const DocChar neume = charAt(document, X);
    document.setRange(X, Y);
    const int category = charCategory(neume.text, neume.font, roles);
    if (category < 1 || category > 5 || document.selectionStart() >= Y) {
        session.prompts().message(messages::kAttention, kWrongSelection);
        return false;
    }

    // 3.
    setHighlight(document, kHighlightNone);

    // 4-5. The widths of the neume and of the syllable.
    const QString T = window.Edit1.text;
    const int L = static_cast<int>(T.size());
    const EntryValues v = EntryValues::of(session);
    const TextMeasure& measure = session.measure();
    const QChar display = displayCharacter(neume.text[0]);
    int M = neumeWidth(measure, display, neume.font, v.musicSize);
    const int P = syllableWidth(measure, v.fonts, T);
    if (display == u'h' && isByzantinaFont(neume.font, roles)) {
        // The glyph of this neume is wider than the room it needs above a short syllable.
        const int narrowed = nearest(kNarrowHShare * M);
        if (P < narrowed)
            M = narrowed;
    }

    // 6. The neume makes room for the syllable; the old leading letter goes.
    spacing_prin(session, M, P, 0);
    X = document.selectionStart();
    Y = document.selectionEnd();
    if (isLeadingLetter(session, charAt(document, X - 1))) {
        document.setRange(X - 1, X);
        eraseSelection(document);
        --X;
        --Y;
    }
    document.setRange(X + 1, Y);

    // 7. The new syllable: split around the neume when it is wider, or written after it.
    int after = P;  // the width of what stands after the neume
    int W = 0;      // the width of the leading letter
    const bool split = L > 1 && M < P;
    if (split) {
        const QString F = T.left(1);
        const QString rest = T.mid(1);
        after = syllableWidth(measure, v.fonts, rest);
        W = syllableWidth(measure, v.fonts, F);
        document.setRange(X, Y);
        spacing_prin(session, M, after, W);
        document.setRange(X + 1, Y);
        typeKeepingFont(document, rest);
        Y = document.selectionEnd();
        document.setRange(X, X + 1);
        typeAtStart(document, F);
        ++X;
        ++Y;
        document.setRange(X - 1, X);
        if (window.wps)
            wpsStep(document);
        formatLeadingLetter(session, document, v, F[0]);
        const double k = pointsPerPixel(measure);
        setSpacing(document, after - W < M ? -k * (M - after + W) / 2 : 0.0);
    } else if (L > 0) {
        typeKeepingFont(document, T);
        Y = document.selectionEnd();
    } else if (X + 1 != Y) {
        eraseSelection(document);
        Y = document.selectionEnd();
    }

    // 8. The syllable after the neume in the lyrics font.
    formatSyllable(session, document, v, X + 1, Y);

    // 9. The first of each small sign in the small-sign font (a leading one is done already).
    if (v.fonts.smallSigns) {
        for (const SmallSign& sign : kSmallSignOrder) {
            const int p = static_cast<int>(T.indexOf(QChar(sign.letter))) + 1;
            if (p < 1 || (split && p == 1))
                continue;
            const int at = split ? X + p - 1 : X + p;
            document.setRange(at, at + 1);
            formatSmallSign(session, document, v, sign);
        }
    }

    // 10. The line goes on after the syllable, with its separator.
    document.setRange(Y - 1, Y);
    spacing_meta(session, L, M, after, W);
    return true;
}

} // namespace qz::lyrics
