// The qz home: the folder that holds files/QZ.ini, files/default.ini and the
// named sets in set/.
//
// It is, in this order: the folder given on the command line (--home); the
// folder in QZ_HOME; the folder of the executable when a "files" folder stands
// beside it (a portable copy); else $XDG_DATA_HOME/qz (~/.local/share/qz when
// XDG_DATA_HOME is unset or not absolute). openHome() makes it on first run,
// with its files/ and set/ folders and the shipped factory default.ini.
//
// An installed program keeps what it ships in <prefix>/share/qz, found from the
// executable in <prefix>/bin, so the whole install can be moved: its files/
// fills a new home, and the user guide stands beside it.
#pragma once

#include <QByteArray>
#include <QString>

namespace qz {

class QzHome {
public:
    explicit QzHome(QString root, QString shippedDir = {});

    const QString& root() const { return root_; }
    const QString& shippedDir() const { return shippedDir_; } // empty when nothing is installed
    QString filesDir() const;    // <home>/files
    QString mainFile() const;    // <home>/files/QZ.ini
    QString defaultFile() const; // <home>/files/default.ini
    QString setDir() const;      // <home>/set

private:
    QString root_;
    QString shippedDir_;
};

// What the home is chosen from; current() reads the process's environment.
struct HomeEnvironment {
    QString qzHome;        // QZ_HOME
    QString executableDir; // folder of the running executable
    QString xdgDataHome;   // XDG_DATA_HOME
    QString userHome;      // the user's home folder

    static HomeEnvironment current();
};

QString resolveHomePath(const QString& explicitDir, const HomeEnvironment& env);

// <exe>/../share/qz when it holds a files/ folder, else empty (a build tree).
QString shippedDirFor(const HomeEnvironment& env);

// Makes the home's folders and copies in every file of the shipped files/ it
// lacks; default.ini comes from the copy built into the program when nothing is
// shipped. An existing file is never replaced. Throws IniWriteError when it cannot.
void prepareHome(const QzHome& home);

// resolveHomePath + shippedDirFor + prepareHome.
QzHome openHome(const QString& explicitDir = {}, const HomeEnvironment& env = HomeEnvironment::current());

// The factory default.ini shipped with the program.
QByteArray shippedDefaultIni();

} // namespace qz
