/*
 * Binds each gorgon-type palette command to eisagogiGorgo. A constant table gives each command its
 * left and right sign, and for each form the Settings member that holds its font. Registration
 * adds one callback per row, and the fonts are read from the session's settings at each press.
 */
#include "gorgon_commands.h"

#include "gorgon.h"

#include "core/command_names.h"
#include "core/command_registry.h"
#include "core/session.h"

namespace qz {

namespace {

// One button: its left and right form, each with the role whose current font it is typed in.
struct GorgonButton {
    QLatin1StringView command;
    char16_t left;
    // A pointer to a Settings member, so the font is read as s.*leftRole from the settings current
    // at the press.
    QString Settings::*leftRole;
    char16_t right;
    QString Settings::*rightRole;
};

// Short names that keep each row on one line: N selects Settings::normal, L Settings::loipa.
constexpr auto N = &Settings::normal;
constexpr auto L = &Settings::loipa;

// Rows with equal left and right forms type the same sign whatever the base; in the others,
// chooseVariant picks a form from the neume before the insertion point.
constexpr GorgonButton kGorgonButtons[] = {
    // "Χρονικά Σημεία": one form each.
    {cmd::h1Click, u'e', N, u'e', N},
    {cmd::h2Click, u'E', N, u'E', N},
    {cmd::h3Click, u'r', N, u'r', N},
    {cmd::h4Click, u'R', N, u'R', N},
    {cmd::j1Click, u'4', L, u'4', L},
    {cmd::j2Click, u'$', L, u'$', L},
    {cmd::j3Click, u'5', L, u'5', L},
    {cmd::j4Click, u'%', L, u'%', L},
    {cmd::j5Click, u'6', L, u'6', L},
    {cmd::j6Click, u'^', L, u'^', L},
    {cmd::j7Click, u'7', L, u'7', L},
    {cmd::j8Click, u'&', L, u'&', L},
    {cmd::j9Click, u'8', L, u'8', L},
    {cmd::j10Click, u'*', L, u'*', L},
    {cmd::j11Click, u'9', L, u'9', L},
    {cmd::j12Click, u'(', L, u'(', L},
    {cmd::i4Click, 0x0060, L, 0x0060, L},
    {cmd::i5Click, u'~', L, u'~', L},
    {cmd::i6Click, u'1', L, u'1', L},
    {cmd::i7Click, u'!', L, u'!', L},
    {cmd::i8Click, u'Q', L, u'Q', L},
    {cmd::i9Click, u'2', L, u'2', L},
    {cmd::i10Click, 0x0040, L, 0x0040, L},
    {cmd::i11Click, u'3', L, u'3', L},
    {cmd::i12Click, u'#', L, u'#', L},
    {cmd::i1Click, 0x00A9, L, 0x0090, L},
    // "Χρονικά Σημεία - Αναπνοές (Με αυτόματη τακτοποίηση)": the form follows the neume.
    {cmd::xr1Click, u'e', N, u'r', N},
    {cmd::xr2Click, u'E', N, u'R', N},
    {cmd::xr3Click, 0x0060, L, u'~', L},
    {cmd::xr4Click, u'1', L, u'!', L},
    {cmd::xr5Click, u'2', L, 0x0040, L},
    {cmd::xr13Click, u'3', L, u'#', L},
    {cmd::xr19Click, u'4', L, u'$', L},
    {cmd::xr16Click, u'5', L, u'%', L},
    {cmd::xr15Click, u'6', L, u'^', L},
    {cmd::xr17Click, u'7', L, u'&', L},
    {cmd::xr20Click, u'8', L, u'*', L},
    {cmd::xr18Click, u'9', L, u'(', L},
    {cmd::xr26Click, 0x00AD, L, 0x00AE, L},  // the button xr25
};

} // namespace

void registerGorgonCommands(CommandRegistry& registry)
{
    for (const GorgonButton& b : kGorgonButtons)
        registry.add(b.command, [b](Session& session) {
            const Settings& s = session.settings();
            eisagogiGorgo(session, QString(QChar(b.left)), s.*b.leftRole, QString(QChar(b.right)), s.*b.rightRole);
        });
}

} // namespace qz
