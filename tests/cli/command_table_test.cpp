// The command table against the assembled session: every command a layer of
// the engine registers has its row, every engine row is registered, and the
// rows the desktop program registers are left to it.
#include "cli/cli_session.h"

#include "core/command_table.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

TEST(CommandTableRegistry, EveryEngineRowIsRegisteredAndEveryRegisteredCommandHasARow)
{
    const qz::CommandRegistry registry = qz::cli::buildRegistry();
    QStringList unregistered, registeredShellRows, withoutRow;
    for (const qz::CommandRow& row : qz::commandTable()) {
        const bool registered = registry.contains(row.name);
        if (row.owner == qz::CommandOwner::Engine && !registered)
            unregistered << row.name;
        if (row.owner == qz::CommandOwner::Shell && registered)
            registeredShellRows << row.name;
    }
    for (const QString& name : registry.names()) {
        const qz::CommandRow* row = qz::findCommand(name);
        if (!row || row->name != name)  // the table spells it as the layer registers it
            withoutRow << name;
    }
    EXPECT_TRUE(unregistered.isEmpty()) << unregistered.join(' ').toStdString();
    EXPECT_TRUE(registeredShellRows.isEmpty()) << registeredShellRows.join(' ').toStdString();
    EXPECT_TRUE(withoutRow.isEmpty()) << withoutRow.join(' ').toStdString();
    EXPECT_FALSE(registry.names().isEmpty());
}

} // namespace
