#include "phthora_commands.h"

#include "ison.h"
#include "measure.h"
#include "phthora.h"

#include "core/command_registry.h"
#include "core/session.h"

namespace qz {

namespace {

using Role = QString Settings::*;

QString text(char16_t c) { return QString(QChar(c)); }

// "Ισοκράτημα": plain form, capital form, the follower of a combined sign; ison role.
struct IsonRow {
    const char16_t* command;
    char16_t kanoniko;
    char16_t kefalaio;
    char16_t diplo;
};
constexpr IsonRow kIsonRows[] = {
    {u"k1Click", u'd', u'D', u'E'},
    {u"k2Click", u'f', u'F', u'R'},
    {u"k3Click", u'g', u'G', u'T'},
    {u"k4Click", u'h', u'H', u'Y'},
    {u"k5Click", u'j', u'J', u'U'},
    {u"k6Click", u'k', u'K', u'I'},
    {u"k7Click", u's', u'S', u'O'},
    {u"k8Click", u'a', u'A', u'A'},
    {u"l1Click", u'l', u'L', u'O'},
    {u"l2Click", u';', u':', u'U'},
    {u"l3Click", 0xF027, u'"', u'I'},
};

// "Ένταση Φωνής - Πένα": the full and the short form of each pen sign.
struct PenRow {
    const char16_t* command;
    char16_t full;
    char16_t shortForm;
};
constexpr PenRow kPenRows[] = {
    {u"pen1Click", 0xF08B, 0xF089},
    {u"pen2Click", 0xF08F, 0xF08D},
    {u"pen3Click", 0xF08A, 0xF088},
    {u"pen4Click", 0xF08E, 0xF08C},
};

// "Διαστολές Μέτρα": left, right and third form, all in one role.
struct MeasureRow {
    const char16_t* command;
    char16_t ar;
    char16_t de;
    char16_t tr;
    Role role;
};
const MeasureRow kMeasureRows[] = {
    {u"di1Click", u'^', u'6', u'^', &Settings::fthores},
    {u"dm5Click", u'^', u'6', u'^', &Settings::fthores},
    {u"di2Click", u'%', u'5', u'%', &Settings::fthores},
    {u"dm4Click", u'%', u'5', u'%', &Settings::fthores},
    {u"di5Click", u'&', u'7', u'&', &Settings::fthores},
    {u"dm6Click", u'&', u'7', u'&', &Settings::fthores},
    {u"di3Click", u'{', u'O', u'P', &Settings::normal},
    {u"di4Click", u'[', u'o', u'p', &Settings::normal},
};

// Sharps and flats: left and right form, both in one role.
enum class Alteration { Sharp, Flat };
struct AlterationRow {
    const char16_t* command;
    Alteration routine;
    char16_t ar;
    char16_t de;
    Role role;
};
const AlterationRow kAlterationRows[] = {
    {u"sa1Click", Alteration::Sharp, u'b', u'n', &Settings::fthores},
    {u"sa2Click", Alteration::Sharp, u'b', u'n', &Settings::normal},
    {u"sa3Click", Alteration::Sharp, u'B', u'N', &Settings::normal},
    {u"ft19Click", Alteration::Sharp, u'B', u'N', &Settings::fthores},
    {u"sa4Click", Alteration::Flat, u't', u'y', &Settings::normal},
    {u"sa5Click", Alteration::Flat, u'T', u'Y', &Settings::normal},
    {u"sa6Click", Alteration::Flat, u't', u'y', &Settings::fthores},
    {u"ft20Click", Alteration::Flat, u'T', u'T', &Settings::fthores},
};

// "Φθορές - Χρόες - Σημεία Αλλοιώσεως": upper left, upper right, lower left, lower right;
// fthores role.
struct PhthoraRow {
    const char16_t* command;
    char16_t pAr;
    char16_t pDe;
    char16_t kAr;
    char16_t kDe;
};
constexpr PhthoraRow kPhthoraRows[] = {
    {u"ft1Click", u'd', u'D', u'c', u'C'},
    {u"ft2Click", u'f', u'F', u'v', u'V'},
    {u"ft3Click", u'g', u'G', u'g', u'G'},
    {u"ft4Click", u'h', u'H', u'h', u'H'},
    {u"ft5Click", u'j', u'J', u'm', u'M'},
    {u"ft6Click", u'k', u'K', u',', u'<'},
    {u"ft7Click", u'l', u'L', u'l', u'L'},
    {u"ft8Click", u';', u':', u'/', u'?'},
    {u"ft9Click", u'1', u'!', u'q', u'Q'},
    {u"ft10Click", u'4', u'$', u'r', u'R'},
    {u"ft11Click", u'2', u'@', u'w', u'W'},
    {u"ft12Click", u'3', u'#', u'e', u'E'},
    {u"ft13Click", u'0', u')', u'o', u'O'},
    {u"ft14Click", u'9', u'(', u'i', u'I'},
    {u"ft15Click", u'-', u'_', u'p', u'P'},
    {u"ft16Click", u'`', u'~', u'`', u'~'},
    {u"ft17Click", u'=', u'+', u'[', u'{'},
    {u"ft18Click", u'8', u'*', u'u', u'U'},
    {u"ft21Click", u'}', u']', u'}', u']'},
};

} // namespace

void registerIsonMeasurePhthoraCommands(CommandRegistry& registry)
{
    for (const IsonRow& row : kIsonRows)
        registry.add(QString::fromUtf16(row.command), [row](Session& session) {
            eisagogiIson(session, text(row.kanoniko), text(row.kefalaio), text(row.diplo));
        });
    for (const PenRow& row : kPenRows)
        registry.add(QString::fromUtf16(row.command),
                     [row](Session& session) { penIson(session, text(row.full), text(row.shortForm)); });
    for (const MeasureRow& row : kMeasureRows)
        registry.add(QString::fromUtf16(row.command), [row](Session& session) {
            const QString& font = session.settings().*row.role;
            EisagogiMetra(session, text(row.ar), font, text(row.de), font, text(row.tr), font);
        });
    for (const AlterationRow& row : kAlterationRows)
        registry.add(QString::fromUtf16(row.command), [row](Session& session) {
            const QString& font = session.settings().*row.role;
            const auto routine = row.routine == Alteration::Sharp ? EisagogiDiesi : EisagogiYfesi;
            routine(session, text(row.ar), font, text(row.de), font);
        });
    for (const PhthoraRow& row : kPhthoraRows)
        registry.add(QString::fromUtf16(row.command), [row](Session& session) {
            Eisagogifthora(session, text(row.pAr), text(row.pDe), text(row.kAr), text(row.kDe),
                           session.settings().fthores);
        });
}

} // namespace qz
