// What the quality-character, old-sign and time-sign commands share: a sign
// with its font role and colours, the cycle rules on the last character, and
// a small composer that reads the music around the base neume and makes the
// few edits these commands make there (kerning, raising, the keep-on-line
// mark, the slash scan, the base mark).
#pragma once

#include "context.h"
#include "core/font.h"
#include "core/font_roles.h"

#include <QString>

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace qz {

class CommandRegistry;
class DocumentPort;
class Session;

namespace quality {

// The colour role a sign is typed with, with its bold flag; shadow is always off.
enum class Colours {
    Normal,     // xnormal, bkanonika
    Palaia,     // xPalaia, Bpalaia
    Syndesmos,  // xsyndesmos, Bsyndesmos
    Gorgo,      // xgorgo, Bgorgo
};

struct Sign {
    char16_t ch;  // as the button hands it in (plain, or U+F0xx)
    FontRole role;
    Colours colours;
};

// When the last character is `from` (same low byte) in `role`, it is taken out and `to`
// typed in its place. With exactFont the font must be the role's current font itself,
// not just any font of the role.
struct CycleRule {
    char16_t from;
    FontRole role;
    Sign to;
    bool exactFont = false;
};

// The neumes that carry a duration sign tightly (Byzantina and Loipa forms).
inline constexpr char16_t kByzantinaHoldBases[] = {0xF041, 0xF053, 0xF044, 0xF046, 0xF047,
                                                    0xF048, 0xF04A, 0xF04B, 0xF04C, 0xF022};
inline constexpr char16_t kLoipaHoldBases[] = {0xF053, 0xF044, 0xF046, 0xF047, 0xF048, 0xF04A, 0xF04B, 0xF04C,
                                               0xF03A, 0xF022, 0xF05A, 0xF058, 0xF043, 0xF056, 0xF042, 0xF04E};

inline DocChar asChar(const PreChar& base) { return {base.Pr_char, base.Pr_font}; }

// One command run against the document of its session.
class Composer {
public:
    explicit Composer(Session& session);

    Session& session() { return session_; }
    DocumentPort& doc() { return doc_; }
    const QString& fontOf(FontRole role) const { return roles_.of(role); }

    // The music size, read when a rule needs it (a size that is no integer fails there).
    int size() const;
    // factor × size brought to a whole point, halves to the even neighbour.
    int round(double factor) const;
    // factor × size in single-precision points.
    float points(double factor) const;

    // The one-character text `code` (exactly) in a font of the role.
    bool is(const DocChar& c, char16_t code, FontRole role) const;
    bool is(const PreChar& b, char16_t code, FontRole role) const { return is(asChar(b), code, role); }
    bool isOneOf(const PreChar& b, std::span<const char16_t> codes, FontRole role) const;
    // The same letter as `code` (equal low bytes) in a font of the role; with exactFont in
    // the role's current font only.
    bool sameLetter(const DocChar& c, char16_t code, FontRole role, bool exactFont = false) const;
    int category(const PreChar& b) const;

    // The character before the selection's end; the selection is left on it.
    DocChar last();
    // Tries the rules in order on the last character; the first that matches replaces it.
    bool cycle(std::span<const CycleRule> rules);
    // Takes out the last character read and types `to` in its place.
    void replaceLast(const Sign& to);

    void collapse(int p);
    // Types the sign through the core insertion at the selection's end; returns the
    // position of the new character.
    int type(const Sign& sign);
    int typeAt(int p, const Sign& sign);

    // A sign typed right after the base: where it went, and where the caret goes back to
    // (after the same characters as before, now one further on).
    struct Placed {
        int at;
        int caret;
    };
    Placed typeAfterBase(const PreChar& base, int e, const Sign& sign);

    // Selects the one character at `at` and gives it the attributes present in f.
    void format(int at, const Font& f);
    int positionAt(int at);
    // The same by position: the selection stays as it is.
    void formatOf(int at, const Font& f);
    float spacingOf(int at) const;
    int positionOf(int at) const;
    // Replaces the character at `at` by `code`, keeping its font.
    void retype(int at, char16_t code);

    // Turns a blank before the base into the white one-point full stop that keeps the
    // neume on the line of what stands before it. True when it did.
    bool keepOnLineBefore(const PreChar& base);
    // Every slash of the Byzantina font between base and caret becomes the old-sign dash.
    // True when there was one.
    bool slashScan(const PreChar& base, int e);
    // The base "c" marks that a sign is joined to it: it becomes U+F0CE in its own font.
    void baseMark(const PreChar& base);

    // The undo step count the command states. It stands over the core insertion's own
    // count for everything typed afterwards, until the command states another.
    void steps(int n);

private:
    Session& session_;
    DocumentPort& doc_;
    RoleFonts roles_;
    int lastEnd_ = 0;
    std::optional<int> stated_;
};

// Types the sign right after the base and kerns the two: the base gets the spacing
// baseFactor × size and the sign the opposite, plus, with keepSpacing, the spacing the base
// had before (so the gap that followed the base now follows the sign). The caret goes back
// after the characters it stood after.
Composer::Placed joinAfterBase(Composer& c, const PreChar& base, int e, const Sign& sign, double baseFactor,
                               bool keepSpacing);

// Types the sign through the core insertion (which reports its own failure).
void typeSign(Session& session, const Sign& sign);

// The sign in the old-sign font with the old-sign colours when the old-sign mode is on
// (or, when altCounts, Alt is held), else in the neume font with the neume colours.
Sign oldSignChoice(Session& session, char16_t ch, bool altCounts = false);

// A command of these groups: its name, its work, and whether it guards that work (a
// document failure then shows the no-document message; otherwise the failure reaches the
// general error report).
struct NamedCommand {
    QString name;
    std::function<void(Session&)> run;
    bool guarded;
};

void addCommands(CommandRegistry& registry, const std::vector<NamedCommand>& commands);

} // namespace quality
} // namespace qz
