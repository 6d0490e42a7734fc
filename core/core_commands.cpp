#include "core_commands.h"

#include "command_names.h"
#include "command_registry.h"
#include "insertion.h"
#include "palette_table.h"
#include "session.h"
#include "undo_command.h"

namespace qz {

namespace {

using namespace Qt::StringLiterals;

void typeRow(Session& session, const PaletteRow& row)
{
    const Settings& s = session.settings();
    const QString ch(QChar(row.character));
    const bool bold = row.bold ? s.*row.bold : false;
    const bool shadow = row.shadow ? s.*row.shadow : false;
    if (row.oldSign)
        EisagogiPalaia(session, ch, s.*row.font, QString(QChar(row.oldSign)), s.palaia, s.*row.colour, shadow,
                       bold);
    else
        eisagogi(session, ch, s.*row.font, s.*row.colour, shadow, bold);
}

// The time signs of "Χρονική Αγωγή" with their two forms, both in the xronos role.
struct TimeSign {
    const char16_t* command;
    char16_t first;
    char16_t second;
};
constexpr TimeSign kTimeSigns[] = {
    {u"x8Click", u'S', u's'},  {u"x9Click", u'D', u'd'},  {u"x10Click", u'F', u'f'}, {u"x11Click", u'J', u'j'},
    {u"x12Click", u'K', u'k'}, {u"x13Click", u'L', u'l'}, {u"x14Click", u':', u';'},
};

} // namespace

void registerCoreCommands(CommandRegistry& registry)
{
    for (const PaletteGroup& group : paletteGroups())
        for (const PaletteRow& row : group.rows)
            registry.add(row.command, [&row](Session& session) { typeRow(session, row); });

    // f5 types what f4 types and marks the next gorgon as an old sign.
    registry.add(u"f5Click"_s, [](Session& session) {
        for (const PaletteGroup& group : paletteGroups())
            for (const PaletteRow& row : group.rows)
                if (row.command == cmd::f5Click)
                    typeRow(session, row);
        session.composition().oldSignGorgon = true;
    });

    for (const TimeSign& sign : kTimeSigns)
        registry.add(QString::fromUtf16(sign.command), [sign](Session& session) {
            const QString& font = session.settings().xronos;
            Eisagogixronos(session, QString(QChar(sign.first)), font, QString(QChar(sign.second)), font);
        });

    registry.add(u"SpeedButton1Click"_s, [](Session& session) { session.toggleOldSignMode(); });
    registerUndoCommand(registry);
}

} // namespace qz
