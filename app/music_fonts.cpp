/*
 * Finds which of the settings' music fonts are not installed, loads font files from a qz home's
 * fonts folder for the current run, and copies font files the user picks into a per-user font
 * folder and registers them with Qt's font database. The dialogs chain together: offerFontInstall
 * lists what is missing and, on "Επιλογή αρχείων...", hands over to chooseAndInstallFonts, which
 * calls installFontFiles and reports the families added. Once fonts have been added, loadHomeFonts
 * (when it loaded at least one) and installFontFiles (every time) call forgetInstalledFonts.
 */
#include "music_fonts.h"

#include "sign_button.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

namespace qz::app {

using namespace Qt::StringLiterals;

QStringList missingMusicFonts(const Settings& s)
{
    QStringList missing;
    // The seven roles are checked in this order, and empty names are skipped. A font named by two
    // roles, say normal and qz, is listed once, at its first role's position.
    for (const QString& font : {s.normal, s.loipa, s.xronos, s.fthores, s.ison, s.palaia, s.qz})
        if (!font.isEmpty() && !fontInstalled(font) && !missing.contains(font))
            missing << font;
    return missing;
}

int loadHomeFonts(const QString& homeRoot, const FontLoaded& onLoaded)
{
    // With no home there is no folder to read, so nothing loads and the count is 0.
    if (homeRoot.isEmpty())
        return 0;
    int loaded = 0;
    const QDir fonts(QDir(homeRoot).filePath(u"fonts"_s));
    for (const QFileInfo& file : fonts.entryInfoList({u"*.ttf"_s, u"*.otf"_s, u"*.TTF"_s, u"*.OTF"_s}, QDir::Files))
        if (const int id = QFontDatabase::addApplicationFont(file.absoluteFilePath()); id >= 0) {
            ++loaded;
            if (onLoaded)
                onLoaded(file.absoluteFilePath(), id);
        }
    if (loaded)
        forgetInstalledFonts();
    return loaded;
}

QStringList installFontFiles(const QStringList& files, const QString& userFontFolder)
{
    QString folder = userFontFolder;
    // With no folder given, this is the platform's per-user data location plus "fonts", for
    // example ~/.local/share/fonts on Linux.
    if (folder.isEmpty())
        folder = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath(u"fonts"_s);
    QDir().mkpath(folder);
    QStringList families;
    for (const QString& file : files) {
        const QString target = QDir(folder).filePath(QFileInfo(file).fileName());
        // When the chosen file already is the target, as when it was picked from the font folder
        // itself, nothing is copied, because removing the target would delete the source.
        if (QFileInfo(target) != QFileInfo(file)) {
            // QFile::copy refuses to overwrite an existing file, so an older copy with the same
            // name is removed first.
            QFile::remove(target);
            // A file that cannot be copied is skipped and never loaded.
            if (!QFile::copy(file, target))
                continue;
        }
        const int id = QFontDatabase::addApplicationFont(target);
        if (id >= 0)
            families << QFontDatabase::applicationFontFamilies(id);
    }
    forgetInstalledFonts();
    return families;
}

bool chooseAndInstallFonts(QWidget* parent)
{
    const QStringList files = QFileDialog::getOpenFileNames(parent, u"Εγκατάσταση Γραμματοσειρών"_s, QDir::homePath(),
                                                            u"Γραμματοσειρές (*.ttf *.otf *.TTF *.OTF)"_s);
    // A cancelled dialog returns false and shows no message.
    if (files.isEmpty())
        return false;
    const QStringList families = installFontFiles(files);
    QMessageBox box(QMessageBox::Information, u"Εγκατάσταση Γραμματοσειρών"_s,
                    families.isEmpty() ? u"Δεν εγκαταστάθηκε καμία γραμματοσειρά από τα αρχεία που επιλέχθηκαν."_s
                                       : u"Εγκαταστάθηκαν οι γραμματοσειρές: "_s + families.join(u", "_s),
                    QMessageBox::NoButton, parent);
    box.addButton(u"OK"_s, QMessageBox::AcceptRole);
    box.exec();
    return !families.isEmpty();
}

bool offerFontInstall(QWidget* parent, const QStringList& missing)
{
    QMessageBox box(QMessageBox::Warning, u"Μουσικές γραμματοσειρές"_s,
                    u"Δεν βρέθηκαν στον υπολογιστή οι μουσικές γραμματοσειρές των ρυθμίσεων:\n\n"_s +
                        missing.join(u"\n"_s) +
                        u"\n\nΧωρίς αυτές τα κουμπιά δείχνουν το όνομα και τον κωδικό κάθε σημείου και το "
                        u"έγγραφο δείχνει άλλη γραμματοσειρά. Επίλεξε τα αρχεία των γραμματοσειρών (.ttf, .otf) "
                        u"για να εγκατασταθούν για τον χρήστη σου, ή βάλε τα στον φάκελο fonts του QZ."_s,
                    QMessageBox::NoButton, parent);
    QPushButton* choose = box.addButton(u"Επιλογή αρχείων..."_s, QMessageBox::AcceptRole);
    box.addButton(u"Κλείσιμο"_s, QMessageBox::RejectRole);
    box.exec();
    // Closing the box with Κλείσιμο or the window's close control leaves clickedButton different
    // from choose, so no chooser opens.
    if (box.clickedButton() != choose)
        return false;
    return chooseAndInstallFonts(parent);
}

} // namespace qz::app
