/*
 * Fills a registry with the core commands. Each palette row gets a handler that types its
 * character with the font, colour, bold and shadow read from the session settings. f5 then
 * overrides its own row, and the time signs, the old-sign mode button and undo follow.
 */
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

// bold and shadow are optional Settings member pointers, and a null one means off, while font and
// colour are always dereferenced. A nonzero oldSign inserts through EisagogiPalaia, with that sign
// in the palaia font.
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
    QLatin1StringView command;
    char16_t first;
    char16_t second;
};
constexpr TimeSign kTimeSigns[] = {
    {cmd::x8Click, u'S', u's'},  {cmd::x9Click, u'D', u'd'},  {cmd::x10Click, u'F', u'f'}, {cmd::x11Click, u'J', u'j'},
    {cmd::x12Click, u'K', u'k'}, {cmd::x13Click, u'L', u'l'}, {cmd::x14Click, u':', u';'},
};

} // namespace

void registerCoreCommands(CommandRegistry& registry)
{
    for (const PaletteGroup& group : paletteGroups())
        for (const PaletteRow& row : group.rows)
            registry.add(row.command, [&row](Session& session) { typeRow(session, row); });

    // f5 types what f4 types and marks the next gorgon as an old sign.
    registry.add(cmd::f5Click, [](Session& session) {
        for (const PaletteGroup& group : paletteGroups())
            for (const PaletteRow& row : group.rows)
                if (row.command == cmd::f5Click)
                    typeRow(session, row);
        session.composition().oldSignGorgon = true;
    });

    for (const TimeSign& sign : kTimeSigns)
        registry.add(sign.command, [sign](Session& session) {
            const QString& font = session.settings().xronos;
            Eisagogixronos(session, QString(QChar(sign.first)), font, QString(QChar(sign.second)), font);
        });

    registry.add(cmd::SpeedButton1Click, [](Session& session) { session.toggleOldSignMode(); });
    registerUndoCommand(registry);
}

} // namespace qz
