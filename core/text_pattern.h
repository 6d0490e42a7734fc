// The text part of a find: a literal text, or a Word-style wildcard pattern
// ([abc], [!abc], [a-z], ?, *, @, {n}, {n,m}, {n,}, \ escapes; parentheses
// group nothing but are accepted). Symbol-font characters are matched in the
// form the document reads them back (U+F061 for the "a" of a music font).
#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace qz {

class TextPattern {
public:
    TextPattern(const QString& text, bool wildcards, bool matchCase);

    bool empty() const { return tokens_.empty(); }
    // True when every match is exactly one character (a literal, ?, or a class).
    bool singleCharacter() const;
    // For a single-character pattern: whether c matches it.
    bool acceptsOne(char16_t c) const { return accepts(tokens_.front(), c); }

    // Tries a match starting at pos; at(i) gives the character at i and ok(i) whether
    // position i may take part in a match (the format filter). Returns the end.
    std::optional<int> matchAt(int pos, int limit, const std::function<char16_t(int)>& at,
                               const std::function<bool(int)>& ok) const;

private:
    struct Token {
        enum Kind { Literal, Any, Set, Star } kind = Literal;
        char16_t ch = 0;
        bool negate = false;
        std::vector<std::pair<char16_t, char16_t>> ranges;
        int min = 1;
        int max = 1;  // -1 = unbounded
    };
    bool accepts(const Token& t, char16_t c) const;
    std::optional<int> match(std::size_t token, int pos, int limit, const std::function<char16_t(int)>& at,
                             const std::function<bool(int)>& ok) const;

    std::vector<Token> tokens_;
    bool matchCase_;
};

} // namespace qz
