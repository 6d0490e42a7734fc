// Every action of qz is a named command. Palette buttons, the keyboard table,
// remote control and qz-cli all run commands by name through one registry.
// Names are the handler names ("a1Click", "SpeedButton4Click"); lookup ignores
// case, and a name that matches no command does nothing.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>

namespace qz {

class Session;

using Command = std::function<void(Session&)>;

class CommandRegistry {
public:
    // Registers (or replaces) a command.
    void add(const QString& name, Command command);
    bool contains(const QString& name) const;
    // The registered spelling of a name, or an empty text.
    QString canonicalName(const QString& name) const;
    QStringList names() const;

    // Runs the named command as one undo step of the active document. A failure the
    // command does not catch is shown with its own text (the general error report) and
    // the program goes on. Returns false when no command has that name.
    bool run(Session& session, const QString& name) const;
    // The same, with a failure the command does not catch handed to onFailure instead of the
    // general error report (the keyboard field shows a message of its own).
    bool run(Session& session, const QString& name,
             const std::function<void(const std::exception&)>& onFailure) const;

private:
    struct Entry {
        QString name;
        Command command;
    };
    QHash<QString, Entry> entries_;  // key: lower-case name
};

} // namespace qz
