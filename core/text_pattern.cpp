/*
 * Compiles a search text into tokens and matches them by backtracking over text the caller reads
 * out. Without wildcards each character is a literal. With wildcards, ? is any one character, *
 * any run, [..] a set, @ and {n,m} set the previous token's repeat count, a backslash escapes, and
 * round and angle brackets are dropped. match walks the tokens recursively, reading characters
 * through at and stopping where ok refuses a position; matchAt rejects empty matches.
 */
#include "text_pattern.h"

#include <QChar>

namespace qz {

namespace {

char16_t fold(char16_t c) { return QChar(c).toCaseFolded().unicode(); }

// Reads "{n}", "{n,}" or "{n,m}" at i; returns false when it is not one.
bool readRepeat(const QString& text, qsizetype& i, int& min, int& max)
{
    // Each number takes at most six digits, so it stays within int: "{2,5}" gives 2 and 5, "{3,}"
    // gives 3 and -1 (no upper bound), "{4}" gives 4 and 4.
    qsizetype j = i + 1;
    auto number = [&](int& out) {
        qsizetype start = j;
        out = 0;
        while (j < text.size() && text[j].isDigit() && j - start < 6)
            out = out * 10 + text[j++].digitValue();
        return j > start;
    };
    // A brace with no leading digit, such as "{,3}", is not a repeat.
    if (!number(min))
        return false;
    max = min;
    if (j < text.size() && text[j] == u',') {
        ++j;
        if (!number(max))
            max = -1;
    }
    // On success i lands on the closing brace, and the caller's loop steps past it.
    if (j >= text.size() || text[j] != u'}')
        return false;
    i = j;
    return true;
}

} // namespace

TextPattern::TextPattern(const QString& text, bool wildcards, bool matchCase) : matchCase_(matchCase)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        Token t;
        if (!wildcards) {
            t.ch = c;
            tokens_.push_back(t);
            continue;
        }
        switch (c) {
        case u'?':
            t.kind = Token::Any;
            break;
        case u'*':
            t.kind = Token::Star;
            t.min = 0;
            t.max = -1;
            break;
        case u'(':
        case u')':
        case u'<':
        case u'>':
            // These characters are dropped, so "(ab)" searches for "ab".
            continue;
        case u'\\':
            // A trailing backslash with nothing after it stays a literal backslash.
            if (i + 1 < text.size())
                ++i;
            t.ch = text[i].unicode();
            break;
        case u'@':
            // @ lifts the previous token's maximum, keeping its minimum; at the start or after a
            // star it is a literal.
            if (!tokens_.empty() && tokens_.back().kind != Token::Star) {
                tokens_.back().max = -1;
                continue;
            }
            t.ch = c;
            break;
        case u'{': {
            int min = 0, max = 0;
            // A brace at the start, after a star, or not forming a repeat is a literal.
            if (!tokens_.empty() && tokens_.back().kind != Token::Star && readRepeat(text, i, min, max)) {
                tokens_.back().min = min;
                tokens_.back().max = max;
                continue;
            }
            t.ch = c;
            break;
        }
        case u'[': {
            qsizetype j = i + 1;
            t.kind = Token::Set;
            if (j < text.size() && text[j] == u'!') {
                t.negate = true;
                ++j;
            }
            bool closed = false;
            for (; j < text.size(); ++j) {
                char16_t a = text[j].unicode();
                // A ] first in the set, or right after !, is a member, so "[]a]" holds ] and a.
                if (a == u']' && !(j == i + 1 || (t.negate && j == i + 2))) {
                    closed = true;
                    break;
                }
                if (a == u'\\' && j + 1 < text.size())
                    a = text[++j].unicode();
                char16_t b = a;
                // a-b forms a range unless ] follows the -, so "[a-]" holds a and -; reversed ends
                // such as z-a are swapped.
                if (j + 2 < text.size() && text[j + 1] == u'-' && text[j + 2] != u']') {
                    b = text[j + 2].unicode();
                    j += 2;
                }
                t.ranges.emplace_back(std::min(a, b), std::max(a, b));
            }
            if (!closed) {  // an unclosed bracket is an ordinary character
                t = Token{};
                t.ch = c;
                break;
            }
            // i lands on the ], and the loop's increment steps past it.
            i = j;
            break;
        }
        default:
            t.ch = c;
        }
        tokens_.push_back(t);
    }
}

bool TextPattern::singleCharacter() const
{
    // True for one non-star token taken exactly once, such as "a" or "?".
    return tokens_.size() == 1 && tokens_.front().kind != Token::Star && tokens_.front().min == 1 &&
           tokens_.front().max == 1;
}

bool TextPattern::accepts(const Token& t, char16_t c) const
{
    switch (t.kind) {
    case Token::Literal:
        return t.ch == c || (!matchCase_ && fold(t.ch) == fold(c));
    case Token::Any:
    case Token::Star:
        return true;
    case Token::Set: {
        auto in = [&](char16_t x) {
            for (const auto& [lo, hi] : t.ranges)
                if (x >= lo && x <= hi)
                    return true;
            return false;
        };
        bool hit = in(c);
        // Without case matching, the lower and upper forms are also tried, so "[a-z]" accepts "Q".
        if (!hit && !matchCase_) {
            const QChar q(c);
            hit = in(q.toLower().unicode()) || in(q.toUpper().unicode());
        }
        // The hit is inverted for negated sets, so "[!0-9]" accepts any non-digit.
        return hit != t.negate;
    }
    }
    return false;
}

std::optional<int> TextPattern::match(std::size_t token, int pos, int limit, const std::function<char16_t(int)>& at,
                                      const std::function<bool(int)>& ok) const
{
    if (token == tokens_.size())
        return pos;
    const Token& t = tokens_[token];
    // How far this token can run.
    int count = 0;
    // With max -1 the cap is the rest of the text: max -1, pos 3, limit 10 gives 7.
    const int cap = t.max < 0 ? limit - pos : std::min(t.max, limit - pos);
    if (t.kind == Token::Star) {
        // Shortest first, as Word's "*" does.
        for (int n = 0; n <= cap; ++n) {
            // A star never spans a position ok refuses; it stops growing there.
            if (n > 0 && !ok(pos + n - 1))
                break;
            if (auto end = match(token + 1, pos + n, limit, at, ok))
                return end;
        }
        return std::nullopt;
    }
    // Greedily counts consecutive accepted characters, stopping at the first refused or unmatched
    // one.
    while (count < cap && ok(pos + count) && accepts(t, at(pos + count)))
        ++count;
    // Backtracks from the longest run down to the minimum: "a@a" on "aaa" takes three, fails at
    // the end, then takes two and lets the last literal match the third a.
    for (int n = count; n >= t.min; --n)  // longest first for repeats
        if (auto end = match(token + 1, pos + n, limit, at, ok))
            return end;
    return std::nullopt;
}

std::optional<int> TextPattern::matchAt(int pos, int limit, const std::function<char16_t(int)>& at,
                                        const std::function<bool(int)>& ok) const
{
    auto end = match(0, pos, limit, at, ok);
    // A match that consumed nothing returns pos itself and is treated as no match.
    if (end && *end == pos)
        return std::nullopt;  // an empty match finds nothing
    return end;
}

} // namespace qz
