#include "lyric_layout.h"

#include "lyric_widths.h"

#include "core/document_port.h"
#include "core/font_roles.h"
#include "core/messages.h"
#include "core/session.h"
#include "lyrics_texts.h"
#include "settings/number.h"

namespace qz::lyrics {

namespace {

using namespace Qt::StringLiterals;

const QString kTahoma = u"Tahoma"_s;
const QString kParagraphMark = u"\r"_s;
const QString kSeparator = u"_"_s;

// Characters of the small-sign font that never belong to a syllable: the separator, the
// blanks and the small-sign letters of other uses.
const QStringList kNotInSyllable = {u"_"_s, u" "_s, u"."_s, u"a"_s, u"b"_s, u"c"_s, u"d"_s};
const QStringList kSmallSignLetters = {u"u"_s, u"s"_s, u"n"_s, u"z"_s};
// In the small-sign font these end the search for the separator.
const QStringList kSeparatorStops = {u"_"_s, u" "_s, u"."_s};
const QStringList kTahomaStops = {u" "_s, u"."_s};

// The separator search gives up after this many characters.
constexpr int kSeparatorSearchLength = 20;

bool isQz(const Session& session, const QString& font) { return isQzFont(font, session.roleFonts()); }

// Where the syllable's separator belongs: a blank or full stop, a paragraph mark, the
// small-sign separator or blanks, or the next music character.
bool endsSeparatorSearch(const Session& session, const DocChar& c)
{
    if (c.font == kTahoma && kTahomaStops.contains(c.text))
        return true;
    if (c.text == kParagraphMark)
        return true;
    if (isQz(session, c.font) && kSeparatorStops.contains(c.text))
        return true;
    const int category = charCategory(c.text, c.font, session.roleFonts());
    return category >= 1 && category <= 6;
}

// Sets the character spacing of the character at p, in points.
void setSpacingOf(DocumentPort& document, int p, double points)
{
    Font f;
    f.spacing = static_cast<float>(points);
    document.formatRange(p, p + 1, f);
}

} // namespace

DocChar readAt(DocumentPort& document, int p)
{
    document.setRange(p, p + 1);
    return {document.selectionText(), document.selectionFont().name.value_or(QString())};
}

DocChar charAt(const DocumentPort& document, int p)
{
    const RangeRead read = document.readRange(p, p + 1);
    return {read.text, read.font.name.value_or(QString())};
}

bool isLeadingLetter(const Session& session, const DocChar& c)
{
    if (c.text.size() != 1)
        return false;
    return c.font == session.settings().keimeno || (isQz(session, c.font) && kSmallSignLetters.contains(c.text));
}

bool isSyllableCharacter(const Session& session, const DocChar& c)
{
    if (c.text.size() != 1 || c.text == kParagraphMark)
        return false;
    return c.font == session.settings().keimeno || (isQz(session, c.font) && !kNotInSyllable.contains(c.text));
}

bool isSeparator(const Session& session, const DocChar& c) { return c.text == kSeparator && isQz(session, c.font); }

int syllableRunEnd(Session& session, const DocumentPort& document, int from)
{
    int end = from;
    while (isSyllableCharacter(session, charAt(document, end)))
        ++end;
    return end;
}

void setHighlight(DocumentPort& document, int index)
{
    Font f;
    f.highlight = index;
    document.setSelectionFont(f);
}

void setSpacing(DocumentPort& document, double points)
{
    Font f;
    f.spacing = static_cast<float>(points);
    document.setSelectionFont(f);
}

void setColour(Session& session, DocumentPort& document, int colour)
{
    Font f;
    f.color = colour;
    try {
        document.setSelectionFont(f);
    } catch (const PortError&) {
        f.color = 0;
        document.setSelectionFont(f);  // a document that is gone fails here too, and that failure goes up
        session.prompts().message(messages::kAttention, kNoColour);
    }
}

void setColourOf(Session& session, DocumentPort& document, int start, int end, Font font, int colour)
{
    font.color = colour;
    try {
        document.formatRange(start, end, font);
        return;
    } catch (const PortError&) {
    }
    // Written as a selection would be: the font first, then the colour with its fall-back.
    font.color.reset();
    document.setRange(start, end);
    if (!font.empty())
        document.setSelectionFont(font);
    setColour(session, document, colour);
}

void spacing_prin(Session& session, int M, int P, int W)
{
    const double k = pointsPerPixel(session.measure());
    setSpacing(session.document(), -(k * M / 2 + k * P / 2 - k * W / 2));
}

void spacing_meta(Session& session, int H, int L, int M, int P, int W)
{
    DocumentPort& document = session.document();
    const double k = pointsPerPixel(session.measure());

    // 1. What the characters after the syllable already move the line by (a leading letter of
    //    the next neume, the next neume itself), unless the separator or a blank follows.
    double I = 0;
    const auto counts = [&](const RangeRead& c) {
        const QString font = c.font.name.value_or(QString());
        return !isQz(session, font) && font != kTahoma;
    };
    if (const RangeRead next = document.readRange(H, H + 1); counts(next)) {
        I = next.font.spacing.value_or(0.0f);
        if (const RangeRead second = document.readRange(H + 1, H + 2); counts(second))
            I += second.font.spacing.value_or(0.0f);
    }

    // 2. The last character of the syllable brings the line back to the neume's right end.
    if (L < 1) {
        setSpacingOf(document, H - 1, -I);
    } else {
        const int micro = requireInt(session.values().Micro);
        setSpacingOf(document, H - 1, micro * L / 10.0 + k * M / 2 - k * P / 2 - k * W / 2 - I);
    }

    // 3. Where the separator belongs.
    int e = H;
    DocChar atE = charAt(document, e);
    for (int examined = 0; examined < kSeparatorSearchLength && !endsSeparatorSearch(session, atE); ++examined)
        atE = charAt(document, ++e);

    // 4. The separator found there or just before it, or a new one.
    Font separator;
    if (!isSeparator(session, atE)) {
        if (isSeparator(session, charAt(document, e - 1))) {
            --e;
        } else {
            document.setRange(e - 1, e);
            document.insertAfter(kSeparator);
            separator.name = session.settings().qz;
            separator.size = static_cast<float>(requireInt(session.settings().Pmegethos));
        }
    }

    // 5. A syllable wider than its neume pushes the next neume past its end.
    if (P + W > M)
        separator.spacing = static_cast<float>(-(k * M / 2 - k * P / 2 - k * W / 2 + I - k * W / 10));
    else
        separator.spacing = 0.0f;
    document.formatRange(e, e + 1, separator);

    // 6.
    document.setRange(H - 1, H);
}

} // namespace qz::lyrics
