// The ".qz3" token stream: which token each character of the document gives,
// and how codes and values are written.
#include "export_fixture.h"

#include <QStringList>

namespace qz::test {
namespace {

// Fixture for the token stream. Each test builds a document and compares the bytes that
// exportStream returns.
class ExportStream : public ExportTest {};

// A document that cannot give the text of one character.
class UnreadableAt : public MemoryDocument {
public:
    // The position whose one-character read throws. A test sets it after the characters are typed,
    // so typing is not affected.
    int failAt = -1;
    QString selectionText() const override
    {
        // The read throws only for a selection of exactly the one character at failAt. Any other
        // selection reads normally.
        if (selectionStart() == failAt && selectionEnd() == failAt + 1)
            throw PortError("busy");
        return MemoryDocument::selectionText();
    }
};

// Records show with its maximum, each position and hide as text, in the order they are called.
class RecordingExportProgress : public ExportProgress {
public:
    QStringList events;
    void show(int maximum) override { events << u"show %1"_s.arg(maximum); }
    void setPosition(int position) override { events << QString::number(position); }
    void hide() override { events << u"hide"_s; }
};

// The stream always begins with the star marker, so an empty document gives that marker alone.
TEST_F(ExportStream, AnEmptyDocumentGivesOnlyTheStarMarker)
{
    EXPECT_EQ(stream(), kStar);
}

// 's' is code 115, written as "B115", followed by the size, position and spacing values and one
// blank.
TEST_F(ExportStream, ANeumeAt22PointsIsOneRecordAndABlank)
{
    put(u"BZ Byzantina"_s, u's');
    EXPECT_EQ(stream(), kStar + "B115 sz=22 v=0 h=0 ");
}

// The first paragraph end gives star, "NL", star, and then "\r\n" before the next record. The
// document's last paragraph end adds nothing.
TEST_F(ExportStream, TheFirstParagraphEndIsAMarkerTheLastIsNotExported)
{
    put(u"BZ Byzantina"_s, u's');
    paragraphEnd();
    put(u"BZ Byzantina"_s, u'a');
    EXPECT_EQ(stream(), kStar + "B115 sz=22 v=0 h=0 " + kStar + "NL" + kStar + "\r\nB097 sz=22 v=0 h=0 ");
}

// Each case types one character into a fresh document. The expected text is what follows the
// leading star marker. For example, 'o' in BZ Byzantina gives "B111" and its values, closed by a
// star instead of a blank.
TEST_F(ExportStream, EachCharacterGivesTheTokenOfTheFirstRowThatHolds)
{
    struct Case {
        const char16_t* font;
        char16_t code;
        QByteArray written;
    };
    const QByteArray rec = " sz=22 v=0 h=0";
    const Case cases[] = {
        {u"BZ Byzantina", u'o', "B111" + rec + kStar},              // category 6
        {u"BZ Fthores", u'Y', "F089" + rec + kStar},                // category 6 in a phthora font
        {u"BZ Fthores", 0xA9, kStar + "F169" + rec + kStar},
        {u"Palatino Linotype", u'\t', "TAB"},
        {u"BZ Byzantina", u'1', kStar + "B049" + rec + " "},
        {u"BZ Byzantina", u'7', kStar + "B055" + rec + " "},
        {u"BZ Fthores", u'z', kStar + "F122" + rec + " "},
        {u"BZ Xronos", u'a', kStar + "X097" + rec + kStar},
        {u"Tahoma", u' ', kStar},
        {u"Tahoma", u'.', kStar},
        {u"tahoma", u' ', kStar},                                   // as the typing helpers set it
        {u"QZ", u' ', kStar},
        {u"QZ", u'.', kStar},
        {u"QZ", u'_', ""},                                          // the syllable separator
        {u"Palatino Linotype", u'α', ""},                           // lyrics
        {u"Palatino Linotype", u' ', ""},
        {u"Tahoma", u'x', ""},
        {u"BZ Byzantina", u'2', kStar + "B050" + rec + " "},
        {u"BZ Loipa", u'a', "L097" + rec + " "},
        {u"BZ Ison", u'a', "I097" + rec + " "},
        {u"BZ Palaia", u'a', "P097" + rec + " "},
        {u"BZ Fthores", u'q', "F113" + rec + " "},
        {u"BZ Loipa", u'1', "L049" + rec + " "},                    // only the neume font's digits are starred
    };
    // A fresh document for each case keeps earlier cases' characters out of the stream.
    for (const Case& c : cases) {
        host.setDocument(std::make_unique<MemoryDocument>());
        put(QString::fromUtf16(c.font), c.code);
        EXPECT_EQ(stream(), kStar + c.written) << QString::fromUtf16(c.font).toStdString() << " " << int(c.code);
    }
}

TEST_F(ExportStream, LyricsAndSeparatorsBetweenNeumesLeaveNoTrace)
{
    // Trace: the first QZ blank gives a star, and 'a' gives its record and a blank. The two lyric
    // letters, the separator '_' and nothing else give no output. The second QZ blank gives a
    // star, and 's' gives its record.
    put(u"QZ"_s, u' ', 1.0f);
    put(u"BZ Byzantina"_s, u'a');
    put(u"Palatino Linotype"_s, u'κ', 12.0f);
    put(u"Palatino Linotype"_s, u'ύ', 12.0f);
    put(u"QZ"_s, u'_', 1.0f);
    put(u"QZ"_s, u' ', 1.0f);
    put(u"BZ Byzantina"_s, u's');
    EXPECT_EQ(stream(), kStar + kStar + "B097 sz=22 v=0 h=0 " + kStar + "B115 sz=22 v=0 h=0 ");
}

// v is the position and h the spacing, both written as stored. -3.1f widens to -3.09999990463257,
// while 10.5 and 1.5 are written exactly.
TEST_F(ExportStream, SizesPositionsAndSpacingsAreWrittenAsTheDocumentHoldsThem)
{
    put(u"BZ Byzantina"_s, u's', 22.0f, -3, -3.1f);
    put(u"BZ Byzantina"_s, u'a', 10.5f, 4, 1.5f);
    EXPECT_EQ(stream(), kStar + "B115 sz=22 v=-3 h=-3.09999990463257 B097 sz=10.5 v=4 h=1.5 ");
}

// The float is widened to double and written to fifteen significant digits, without trailing
// zeros. Both 0.0f and -0.0f give "0".
TEST_F(ExportStream, ValuesAreTheWidenedSinglePrecisionValueToFifteenDigits)
{
    const std::pair<float, const char*> cases[] = {
        {22.0f, "22"}, {-3.1f, "-3.09999990463257"}, {0.1f, "0.100000001490116"},
        {0.0f, "0"},   {-0.0f, "0"},                  {1.5f, "1.5"},
        {-0.5f, "-0.5"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(exporting::formatValue(value), QByteArray(text)) << value;
}

// codeText pads with one zero only: 97 gives "097" and 9 gives "09". exportCode maps symbol-font
// codes such as 0xF073 to 0x73 and leaves other codes unchanged.
TEST_F(ExportStream, CodesAreTheSymbolFontCodeWithOneZeroBelowAHundred)
{
    EXPECT_EQ(exporting::codeText(97), "097");
    EXPECT_EQ(exporting::codeText(9), "09");
    EXPECT_EQ(exporting::codeText(115), "115");
    EXPECT_EQ(exporting::exportCode(0xF073), 0x73);
    EXPECT_EQ(exporting::exportCode(0xF0A9), 0xA9);
    EXPECT_EQ(exporting::exportCode(0x03B1), 0x03B1);  // not a symbol-font form: kept
    EXPECT_EQ(exporting::exportCode(u'\r'), 13);
}

// With failAt 1, the 's' at position 1 is dropped. The 'a' and 'd' records are written with no gap
// marker between them.
TEST_F(ExportStream, ACharacterThatCannotBeReadIsSkipped)
{
    auto unreadable = std::make_unique<UnreadableAt>();
    UnreadableAt& document = *unreadable;
    host.setDocument(std::move(unreadable));
    put(u"BZ Byzantina"_s, u'a');
    put(u"BZ Byzantina"_s, u's');
    put(u"BZ Byzantina"_s, u'd');
    document.failAt = 1;
    EXPECT_EQ(stream(), kStar + "B097 sz=22 v=0 h=0 B100 sz=22 v=0 h=0 ");
}

// For two characters, show gets 3, yet only positions 0 and 1 are reported before hide.
TEST_F(ExportStream, ProgressRunsOverEveryExportedPosition)
{
    put(u"BZ Byzantina"_s, u'a');
    put(u"BZ Byzantina"_s, u's');
    RecordingExportProgress progress;
    stream(&progress);
    EXPECT_EQ(progress.events, (QStringList{u"show 3"_s, u"0"_s, u"1"_s, u"hide"_s}));
}

} // namespace
} // namespace qz::test
