// The command table against the assembled session: every command a layer
// registers has its row, every engine row is registered, and the rows of the
// desktop program's own windows are left to it.
#include "assembly/all_commands.h"

#include "core/command_table.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

TEST(CommandTableRegistry, EveryEngineRowIsRegisteredAndEveryRegisteredCommandHasARow)
{
    const qz::CommandRegistry registry = qz::allCommands();
    QStringList unregistered, registeredWindowRows, withoutRow;
    for (const qz::CommandRow& row : qz::commandTable()) {
        const bool registered = registry.contains(row.name);
        if (row.owner == qz::CommandOwner::Engine && !registered)
            unregistered << row.name;
        if (row.owner == qz::CommandOwner::Window && registered)
            registeredWindowRows << row.name;
    }
    for (const QString& name : registry.names()) {
        const qz::CommandRow* row = qz::findCommand(name);
        if (!row || row->name != name)  // the table spells it as the layer registers it
            withoutRow << name;
    }
    EXPECT_TRUE(unregistered.isEmpty()) << unregistered.join(' ').toStdString();
    EXPECT_TRUE(registeredWindowRows.isEmpty()) << registeredWindowRows.join(' ').toStdString();
    EXPECT_TRUE(withoutRow.isEmpty()) << withoutRow.join(' ').toStdString();
    EXPECT_FALSE(registry.names().isEmpty());
}

} // namespace
