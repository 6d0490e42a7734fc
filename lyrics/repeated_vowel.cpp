#include "repeated_vowel.h"

#include <QStringList>

namespace qz::lyrics {

namespace {

struct Pair {
    const char16_t* from;
    const char16_t* to;
};

// Capital vowels as the small vowel they repeat as.
constexpr Pair kCapitals[] = {
    {u"Α", u"α"}, {u"Ε", u"ε"}, {u"Η", u"η"}, {u"Ι", u"ι"}, {u"Ο", u"ο"}, {u"Υ", u"υ"}, {u"Ω", u"ω"},
};

// Diphthongs ending a syllable, with the small form they repeat as.
constexpr Pair kDiphthongs[] = {
    {u"ου", u"ου"}, {u"ει", u"ει"}, {u"οι", u"οι"}, {u"αι", u"αι"}, {u"Ου", u"ου"},
    {u"Ει", u"ει"}, {u"Οι", u"οι"}, {u"Αι", u"αι"}, {u"Υι", u"υι"}, {u"υι", u"υι"},
};

// What may be repeated; "u" is the small sign of the lyrics.
constexpr const char16_t* kRepeatable[] = {
    u"ου", u"ει", u"οι", u"αι", u"υι", u"α", u"ε", u"ι", u"u", u"η", u"ο", u"υ", u"ω",
};

QString lookUp(const Pair* begin, const Pair* end, const QString& key, const QString& otherwise)
{
    for (const Pair* p = begin; p != end; ++p)
        if (key == QString::fromUtf16(p->from))
            return QString::fromUtf16(p->to);
    return otherwise;
}

} // namespace

QString repeatedVowel(const QString& T0)
{
    if (T0.isEmpty())
        return {};
    const QString c = T0.right(1);
    QString v = lookUp(std::begin(kCapitals), std::end(kCapitals), c, c);
    if ((c == u"υ" || c == u"ι") && T0.size() >= 2)
        v = lookUp(std::begin(kDiphthongs), std::end(kDiphthongs), T0.right(2), v);
    for (const char16_t* r : kRepeatable)
        if (v == QString::fromUtf16(r))
            return v;
    return {};
}

} // namespace qz::lyrics
