/*
 * Builds the palette commands of the ison, pen, measure-bar, sharp, flat and phthora groups from
 * five tables, one row per command. registerIsonMeasurePhthoraCommands walks each table and
 * registers a lambda that holds its own copy of the row. The row's characters become one-character
 * strings only when the command runs. Rows with a Role look up their font in the session's
 * settings through a pointer to member at each press, so a settings change reaches the next press.
 * Each group then hands its forms to the composing routine it shares.
 */
#include "phthora_commands.h"

#include "ison.h"
#include "measure.h"
#include "phthora.h"

#include "core/command_names.h"
#include "core/command_registry.h"
#include "core/session.h"

namespace qz {

namespace {

using Role = QString Settings::*;

// Turns one UTF-16 code unit from a table row into a one-character string, so the rows can hold
// plain characters.
QString text(char16_t c) { return QString(QChar(c)); }

// "Ισοκράτημα": plain form, capital form, the follower of a combined sign; ison role.
struct IsonRow {
    QLatin1StringView command;
    char16_t kanoniko;
    char16_t kefalaio;
    char16_t diplo;
};
// Columns are the plain form, the capital form and the follower used in a combined sign. Both of
// k8's later forms are 'A'.
constexpr IsonRow kIsonRows[] = {
    {cmd::k1Click, u'd', u'D', u'E'},
    {cmd::k2Click, u'f', u'F', u'R'},
    {cmd::k3Click, u'g', u'G', u'T'},
    {cmd::k4Click, u'h', u'H', u'Y'},
    {cmd::k5Click, u'j', u'J', u'U'},
    {cmd::k6Click, u'k', u'K', u'I'},
    {cmd::k7Click, u's', u'S', u'O'},
    {cmd::k8Click, u'a', u'A', u'A'},
    {cmd::l1Click, u'l', u'L', u'O'},
    {cmd::l2Click, u';', u':', u'U'},
    {cmd::l3Click, 0xF027, u'"', u'I'},
};

// "Ένταση Φωνής - Πένα": the full and the short form of each pen sign.
struct PenRow {
    QLatin1StringView command;
    char16_t full;
    char16_t shortForm;
};
constexpr PenRow kPenRows[] = {
    {cmd::pen1Click, 0xF08B, 0xF089},
    {cmd::pen2Click, 0xF08F, 0xF08D},
    {cmd::pen3Click, 0xF08A, 0xF088},
    {cmd::pen4Click, 0xF08E, 0xF08C},
};

// "Διαστολές Μέτρα": left, right and third form, all in one role.
struct MeasureRow {
    QLatin1StringView command;
    char16_t ar;
    char16_t de;
    char16_t tr;
    // Chooses which of the settings' font strings the row is typed in. It is read as
    // session.settings().*role at each press, not when the command is registered.
    Role role;
};
// Each di row has a dm twin with the same three forms and role (di1 with dm5, di2 with dm4, di5
// with dm6). Only di3 and di4 have a third form that differs from the left one, and they use the
// normal font.
const MeasureRow kMeasureRows[] = {
    {cmd::di1Click, u'^', u'6', u'^', &Settings::fthores},
    {cmd::dm5Click, u'^', u'6', u'^', &Settings::fthores},
    {cmd::di2Click, u'%', u'5', u'%', &Settings::fthores},
    {cmd::dm4Click, u'%', u'5', u'%', &Settings::fthores},
    {cmd::di5Click, u'&', u'7', u'&', &Settings::fthores},
    {cmd::dm6Click, u'&', u'7', u'&', &Settings::fthores},
    {cmd::di3Click, u'{', u'O', u'P', &Settings::normal},
    {cmd::di4Click, u'[', u'o', u'p', &Settings::normal},
};

// Sharps and flats: left and right form, both in one role.
enum class Alteration { Sharp, Flat };
struct AlterationRow {
    QLatin1StringView command;
    Alteration routine;
    char16_t ar;
    char16_t de;
    Role role;
};
// sa1 and sa2 type the same characters and differ only in font role, as do sa3 and ft19.
const AlterationRow kAlterationRows[] = {
    {cmd::sa1Click, Alteration::Sharp, u'b', u'n', &Settings::fthores},
    {cmd::sa2Click, Alteration::Sharp, u'b', u'n', &Settings::normal},
    {cmd::sa3Click, Alteration::Sharp, u'B', u'N', &Settings::normal},
    {cmd::ft19Click, Alteration::Sharp, u'B', u'N', &Settings::fthores},
    {cmd::sa4Click, Alteration::Flat, u't', u'y', &Settings::normal},
    {cmd::sa5Click, Alteration::Flat, u'T', u'Y', &Settings::normal},
    {cmd::sa6Click, Alteration::Flat, u't', u'y', &Settings::fthores},
    {cmd::ft20Click, Alteration::Flat, u'T', u'T', &Settings::fthores},
};

// "Φθορές - Χρόες - Σημεία Αλλοιώσεως": upper left, upper right, lower left, lower right;
// fthores role.
struct PhthoraRow {
    QLatin1StringView command;
    char16_t pAr;
    char16_t pDe;
    char16_t kAr;
    char16_t kDe;
};
// ft3, ft4, ft7 and ft16 type g, h, l and `, the phthorai whose presses are counted together.
// Their lower forms repeat the upper characters.
constexpr PhthoraRow kPhthoraRows[] = {
    {cmd::ft1Click, u'd', u'D', u'c', u'C'},
    {cmd::ft2Click, u'f', u'F', u'v', u'V'},
    {cmd::ft3Click, u'g', u'G', u'g', u'G'},
    {cmd::ft4Click, u'h', u'H', u'h', u'H'},
    {cmd::ft5Click, u'j', u'J', u'm', u'M'},
    {cmd::ft6Click, u'k', u'K', u',', u'<'},
    {cmd::ft7Click, u'l', u'L', u'l', u'L'},
    {cmd::ft8Click, u';', u':', u'/', u'?'},
    {cmd::ft9Click, u'1', u'!', u'q', u'Q'},
    {cmd::ft10Click, u'4', u'$', u'r', u'R'},
    {cmd::ft11Click, u'2', u'@', u'w', u'W'},
    {cmd::ft12Click, u'3', u'#', u'e', u'E'},
    {cmd::ft13Click, u'0', u')', u'o', u'O'},
    {cmd::ft14Click, u'9', u'(', u'i', u'I'},
    {cmd::ft15Click, u'-', u'_', u'p', u'P'},
    {cmd::ft16Click, u'`', u'~', u'`', u'~'},
    {cmd::ft17Click, u'=', u'+', u'[', u'{'},
    {cmd::ft18Click, u'8', u'*', u'u', u'U'},
    {cmd::ft21Click, u'}', u']', u'}', u']'},
};

} // namespace

void registerIsonMeasurePhthoraCommands(CommandRegistry& registry)
{
    for (const IsonRow& row : kIsonRows)
        registry.add(row.command, [row](Session& session) {
            eisagogiIson(session, text(row.kanoniko), text(row.kefalaio), text(row.diplo));
        });
    for (const PenRow& row : kPenRows)
        registry.add(row.command,
                     [row](Session& session) { penIson(session, text(row.full), text(row.shortForm)); });
    for (const MeasureRow& row : kMeasureRows)
        registry.add(row.command, [row](Session& session) {
            // A single font is read once and passed for all three forms.
            const QString& font = session.settings().*row.role;
            EisagogiMetra(session, text(row.ar), font, text(row.de), font, text(row.tr), font);
        });
    for (const AlterationRow& row : kAlterationRows)
        registry.add(row.command, [row](Session& session) {
            const QString& font = session.settings().*row.role;
            // Both routines have the same signature, so the conditional yields one function
            // pointer, and the call below serves sharps and flats alike.
            const auto routine = row.routine == Alteration::Sharp ? EisagogiDiesi : EisagogiYfesi;
            routine(session, text(row.ar), font, text(row.de), font);
        });
    for (const PhthoraRow& row : kPhthoraRows)
        registry.add(row.command, [row](Session& session) {
            // Phthorai always take the fthores font, so their table has no role column.
            Eisagogifthora(session, text(row.pAr), text(row.pDe), text(row.kAr), text(row.kDe),
                           session.settings().fthores);
        });
}

} // namespace qz
