// The vowel a melisma goes on with, one row per ending.
#include "lyrics/repeated_vowel.h"

#include <gtest/gtest.h>

namespace qz::lyrics {
namespace {

TEST(RepeatedVowel, FollowsTheLastVowelOrDiphthongOfTheSyllable)
{
    struct Case {
        const char16_t* syllable;
        const char16_t* vowel;
    };
    const Case cases[] = {
        {u"πα", u"α"},   {u"με", u"ε"},   {u"τη", u"η"},  {u"τι", u"ι"},  {u"το", u"ο"},   {u"τυ", u"υ"},
        {u"τω", u"ω"},   {u"u", u"u"},    {u"ΠΑ", u"α"},  {u"ΤΩ", u"ω"},  {u"παι", u"αι"}, {u"του", u"ου"},
        {u"κει", u"ει"}, {u"τοι", u"οι"}, {u"υι", u"υι"}, {u"Αι", u"αι"}, {u"Ει", u"ει"},  {u"Οι", u"οι"},
        {u"Ου", u"ου"},  {u"Υι", u"υι"},  {u"ΑΙ", u"ι"},  // a capital Ι starts no diphthong
        {u"αυ", u"υ"},   {u"λύ", u""},    {u"Κύ", u""},   {u"σον", u""},  {u"", u""},      {u"s", u""},
    };
    for (const Case& c : cases) {
        const QString syllable = QString::fromUtf16(c.syllable);
        EXPECT_EQ(repeatedVowel(syllable), QString::fromUtf16(c.vowel)) << syllable.toStdString();
    }
}

} // namespace
} // namespace qz::lyrics
