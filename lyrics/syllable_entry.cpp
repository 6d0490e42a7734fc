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

Font smallSignFont(const EntryValues& v, const SmallSign& sign)
{
    Font f;
    f.name = v.fonts.qz;
    f.size = static_cast<float>(sign.gorthmiko ? v.fonts.nzSize : v.fonts.usSize);
    return f;
}

// Gives the selection the small-sign font of the letter's kind.
void formatSmallSign(Session& session, DocumentPort& document, const EntryValues& v, const SmallSign& sign)
{
    document.setSelectionFont(smallSignFont(v, sign));
    if (sign.gorthmiko)
        setColour(session, document, v.xgorthmiko);
}

// The small sign at p in the small-sign font of its kind. A value the document refuses
// fails, or falls back to black, with the sign selected.
void formatSmallSignAt(Session& session, DocumentPort& document, const EntryValues& v, const SmallSign& sign, int p)
{
    if (sign.gorthmiko) {
        setColourOf(session, document, p, p + 1, smallSignFont(v, sign), v.xgorthmiko);
        return;
    }
    try {
        document.formatRange(p, p + 1, smallSignFont(v, sign));
    } catch (const PortError&) {
        document.setRange(p, p + 1);
        formatSmallSign(session, document, v, sign);
    }
}

// The steps of the leading letter (selected) that the small sign then overrides: the lyrics
// font, no shadow, the colour, the size.
void formatLetter(Session& session, DocumentPort& document, const EntryValues& v)
{
    Font f;
    f.name = v.fonts.keimeno;
    f.shadow = false;
    document.setSelectionFont(f);
    setColour(session, document, v.xnormal);
    Font size;
    size.size = static_cast<float>(v.fonts.size);
    document.setSelectionFont(size);
}

// The rest of the leading letter (selected): the small-sign font when it is one, the style
// and its spacing.
void finishLetter(Session& session, DocumentPort& document, const EntryValues& v, const SmallSign* sign,
                  const Font& style)
{
    if (sign)
        formatSmallSign(session, document, v, *sign);
    document.setSelectionFont(style);
}

// The leading letter at p in the lyrics font (a small sign in the small-sign font of its
// kind) with the given spacing, written by position. Where the document refuses a value
// the letter is selected and the steps are taken one by one, as they always were: a refused
// colour falls back to black with its message, any other refused value fails at its step.
void formatLeadingLetter(Session& session, DocumentPort& document, const EntryValues& v, int p, QChar letter,
                         double spacing)
{
    const SmallSign* sign = v.fonts.smallSigns ? smallSign(letter) : nullptr;
    Font style;
    style.bold = v.fonts.bold;
    style.italic = v.fonts.italic;
    style.position = v.apostash;
    style.spacing = static_cast<float>(spacing);

    Font lyric = sign ? Font{} : style;
    lyric.name = v.fonts.keimeno;
    lyric.shadow = false;
    lyric.color = v.xnormal;
    lyric.size = static_cast<float>(v.fonts.size);
    try {
        document.formatRange(p, p + 1, lyric);
    } catch (const PortError&) {
        document.setRange(p, p + 1);
        formatLetter(session, document, v);
        finishLetter(session, document, v, sign, style);
        return;
    }
    if (!sign)
        return;

    Font small = style;
    const Font font = smallSignFont(v, *sign);
    small.name = font.name;
    small.size = font.size;
    if (sign->gorthmiko)
        small.color = v.xgorthmiko;
    try {
        document.formatRange(p, p + 1, small);
    } catch (const PortError&) {
        document.setRange(p, p + 1);
        finishLetter(session, document, v, sign, style);
    }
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
    const int category = charCategory(neume.text, neume.font, roles);
    if (category < 1 || category > 5 || X >= Y) {
        document.setRange(X, Y);  // a collapsed selection takes the format of the text before it again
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

    // A syllable wider than its neume is split around it: its first letter before the neume
    // (the leading letter), the rest after it.
    const bool split = L > 1 && M < P;
    int after = P;  // the width of what stands after the neume
    int W = 0;      // the width of the leading letter
    if (split) {
        after = syllableWidth(measure, v.fonts, T.mid(1));
        W = syllableWidth(measure, v.fonts, T.left(1));
    }

    // 6. The neume makes room for the syllable; the old leading letter goes.
    spacing_prin(session, M, after, W);
    if (isLeadingLetter(session, charAt(document, X - 1))) {
        document.setRange(X - 1, X);
        eraseSelection(document);
        --X;
        --Y;
    }

    // 7. The new syllable: split around the neume, or written after it.
    if (split) {
        const QString F = T.left(1);
        Y = typeKeepingFontOver(document, X + 1, Y, T.mid(1));
        typeAt(document, X, F);
        ++X;
        ++Y;
        if (window.wps) {
            document.setRange(X - 1, X);
            wpsStep(document);
        }
        const double k = pointsPerPixel(measure);
        formatLeadingLetter(session, document, v, X - 1, F[0], after - W < M ? -k * (M - after + W) / 2 : 0.0);
    } else if (L > 0) {
        Y = typeKeepingFontOver(document, X + 1, Y, T);
    } else if (X + 1 != Y) {
        document.setRange(X + 1, Y);
        eraseSelection(document);
        Y = X + 1;
    }

    // 8. The syllable after the neume in the lyrics font.
    formatSyllable(session, document, v, X + 1, Y);

    // 9. The first of each small sign in the small-sign font (a leading one is done already).
    if (v.fonts.smallSigns) {
        for (const SmallSign& sign : kSmallSignOrder) {
            const int p = static_cast<int>(T.indexOf(QChar(sign.letter))) + 1;
            if (p < 1 || (split && p == 1))
                continue;
            formatSmallSignAt(session, document, v, sign, split ? X + p - 1 : X + p);
        }
    }

    // 10. The line goes on after the syllable, with its separator.
    spacing_meta(session, Y, L, M, after, W);
    return true;
}

} // namespace qz::lyrics
