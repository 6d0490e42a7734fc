// Every command name the palettes show (the simple signs, the composition
// bindings, the quality characters, the time signs and breath marks, the
// initial martyriae and the special commands) has a handler in qz-cli's registry.
#include "assembly/all_commands.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

TEST(CommandNames, EveryPaletteCommandIsRegistered)
{
    QFile list(QStringLiteral(QZ_TEST_DATA_DIR "/cli/palette_command_names.txt"));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    const qz::CommandRegistry registry = qz::allCommands();
    QStringList missing;
    int checked = 0;
    for (const QByteArray& line : list.readAll().split('\n')) {
        const QString name = QString::fromUtf8(line).trimmed();
        if (name.isEmpty())
            continue;
        ++checked;
        if (!registry.contains(name))
            missing << name;
    }
    EXPECT_GT(checked, 300);
    EXPECT_TRUE(missing.isEmpty()) << missing.join(' ').toStdString();
}

} // namespace
