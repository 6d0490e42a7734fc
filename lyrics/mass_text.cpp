#include "mass_text.h"

#include <algorithm>

namespace qz::lyrics {

namespace {

using namespace Qt::StringLiterals;

} // namespace

void MassText::normalise()
{
    // A pasted text may carry Windows (CR LF), old Mac (CR) or Unix (LF) line ends.
    text.replace(u"\r\n"_s, u" "_s);
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    text.append(u' ');
    if (!text.startsWith(u' '))
        text.prepend(u' ');
    // Collapsed last, so that a text that already ended in a blank or a line break does not
    // end in two spaces (an empty syllable there would erase the syllable of a neume).
    while (text.contains(u"  "_s))
        text.replace(u"  "_s, u" "_s);
    selStart = 0;
    selLength = 0;
}

void MassText::nextSyllable()
{
    const int size = static_cast<int>(text.size());
    // Step over the space that ends the selected syllable.
    const int start = std::min(selStart + selLength + 1, size);
    int end = start;
    while (end < size && text[end] != u' ')
        ++end;
    selStart = start;
    selLength = end - start;
}

void MassText::previousSyllable()
{
    // The last letter of the syllable before: two back, over the separating space.
    const int last = selStart - 2;
    if (last < 0 || last >= text.size() || text[last] == u' ')
        return;
    int start = last;
    while (start > 0 && text[start - 1] != u' ')
        --start;
    selStart = start;
    selLength = last - start + 1;
}

} // namespace qz::lyrics
