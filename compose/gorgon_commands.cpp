#include "gorgon_commands.h"

#include "gorgon.h"

#include "core/command_registry.h"
#include "core/session.h"

namespace qz {

namespace {

// One button: its left and right form, each with the role whose current font it is typed in.
struct GorgonButton {
    const char16_t* command;
    char16_t left;
    QString Settings::*leftRole;
    char16_t right;
    QString Settings::*rightRole;
};

constexpr auto N = &Settings::normal;
constexpr auto L = &Settings::loipa;

constexpr GorgonButton kGorgonButtons[] = {
    // "Χρονικά Σημεία": one form each.
    {u"h1Click", u'e', N, u'e', N},
    {u"h2Click", u'E', N, u'E', N},
    {u"h3Click", u'r', N, u'r', N},
    {u"h4Click", u'R', N, u'R', N},
    {u"j1Click", u'4', L, u'4', L},
    {u"j2Click", u'$', L, u'$', L},
    {u"j3Click", u'5', L, u'5', L},
    {u"j4Click", u'%', L, u'%', L},
    {u"j5Click", u'6', L, u'6', L},
    {u"j6Click", u'^', L, u'^', L},
    {u"j7Click", u'7', L, u'7', L},
    {u"j8Click", u'&', L, u'&', L},
    {u"j9Click", u'8', L, u'8', L},
    {u"j10Click", u'*', L, u'*', L},
    {u"j11Click", u'9', L, u'9', L},
    {u"j12Click", u'(', L, u'(', L},
    {u"i4Click", 0x0060, L, 0x0060, L},
    {u"i5Click", u'~', L, u'~', L},
    {u"i6Click", u'1', L, u'1', L},
    {u"i7Click", u'!', L, u'!', L},
    {u"i8Click", u'Q', L, u'Q', L},
    {u"i9Click", u'2', L, u'2', L},
    {u"i10Click", 0x0040, L, 0x0040, L},
    {u"i11Click", u'3', L, u'3', L},
    {u"i12Click", u'#', L, u'#', L},
    {u"i1Click", 0x00A9, L, 0x0090, L},
    // "Χρονικά Σημεία - Αναπνοές (Με αυτόματη τακτοποίηση)": the form follows the neume.
    {u"xr1Click", u'e', N, u'r', N},
    {u"xr2Click", u'E', N, u'R', N},
    {u"xr3Click", 0x0060, L, u'~', L},
    {u"xr4Click", u'1', L, u'!', L},
    {u"xr5Click", u'2', L, 0x0040, L},
    {u"xr13Click", u'3', L, u'#', L},
    {u"xr19Click", u'4', L, u'$', L},
    {u"xr16Click", u'5', L, u'%', L},
    {u"xr15Click", u'6', L, u'^', L},
    {u"xr17Click", u'7', L, u'&', L},
    {u"xr20Click", u'8', L, u'*', L},
    {u"xr18Click", u'9', L, u'(', L},
    {u"xr26Click", 0x00AD, L, 0x00AE, L},  // the button xr25
};

} // namespace

void registerGorgonCommands(CommandRegistry& registry)
{
    for (const GorgonButton& b : kGorgonButtons)
        registry.add(QString::fromUtf16(b.command), [b](Session& session) {
            const Settings& s = session.settings();
            eisagogiGorgo(session, QString(QChar(b.left)), s.*b.leftRole, QString(QChar(b.right)), s.*b.rightRole);
        });
}

} // namespace qz
