// A session with the keyboard's commands, probe commands that note when they
// run, and a temporary qz home for the keyboard's files.
#pragma once

#include "tests/support/session_fixture.h"

#include "keyboard/keyboard_commands.h"
#include "keyboard/keyboard_state.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace qz::test {

class KeyboardTest : public SessionTest {
protected:
    KeyboardTest()
    {
        QDir(home.path()).mkpath(QStringLiteral("files"));
        keyboardFiles(session).home = home.path();
    }

    // A command that only notes its name when it runs.
    void probe(const QString& name)
    {
        registry.add(name, [this, name](Session&) { ran << name; });
    }

    QString filePath(const QString& name) const { return home.filePath(QStringLiteral("files/") + name); }

    void writeFile(const QString& name, const QByteArray& bytes)
    {
        QFile f(filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QByteArray readFile(const QString& name) const
    {
        QFile f(filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir home;
    QStringList ran;
};

} // namespace qz::test
