// Small shared pieces of the commands with logic of their own.
#pragma once

#include "context.h"

#include <QString>

#include <functional>
#include <vector>

namespace qz {

class CommandRegistry;
class DocumentPort;
class Session;
struct Font;

namespace special {

// A symbol-font character as the document reports it.
inline QString sym(char16_t code) { return QString(QChar(code)); }

// Runs work; a document failure shows "Δεν υπάρχει ενεργό έγγραφο" and ends it.
void guarded(Session& session, const std::function<void()>& work);

// The music size MMegethos as a whole number (throws ConversionError when it is none).
int musicSize(const Session& session);

// Types ch in font with the ordinary neume look: xnormal colour, bkanonika bold, no shadow.
void typeNeume(Session& session, const QString& ch, const QString& font);

// Formats the character just before the insertion point and leaves the insertion point after it.
void formatLastTyped(DocumentPort& doc, const Font& font);

// A diastole "O", "P" or "{" of a Byzantina font: the sign after it is kerned into it.
bool isKernedBar(Session& session, const DocChar& c);

// One item of a popup menu: its text and the command it runs by name (none: it only
// closes the menu).
struct MenuEntry {
    QString text;
    QString command;
};
// A menu of commands, each shown by its name.
std::vector<MenuEntry> commandMenu(const QStringList& commands);

// Opens a popup menu at the named button (an empty anchor: at the mouse pointer) and
// runs the chosen item's command. Returns the index chosen, or -1 when dismissed.
int openMenu(Session& session, const QString& anchor, const std::vector<MenuEntry>& entries);

// Registration of each family of commands.
void registerOffers(CommandRegistry& registry);
void registerChoices(CommandRegistry& registry);
void registerLowerRegister(CommandRegistry& registry);
void registerSigns(CommandRegistry& registry);
void registerMenus(CommandRegistry& registry);

} // namespace special
} // namespace qz
