// The initial-letter window ("Αρχίγραμμα"): a large capital typed at the
// insertion point as the first letter of a chant's text, in the initial-letter
// font, size, colour and position of the settings, plainly ("Χωρίς εφέ") or
// with the word processor's text effects ("Με εφέ"). The effect choice is the
// session's RadioButton1, kept in QZ.ini as "efe".
#pragma once

#include <QObject>
#include <QString>

namespace qz {

class Session;

class InitialLetterWindow : public QObject {
    Q_OBJECT
public:
    static inline const QString kTitle = QStringLiteral("Αρχίγραμμα");

    QString arxigrama = QStringLiteral("Α");  // "Γράμμα": the letter to insert
    QString letterFont;                        // the letter field shows it in this font
    int letterColour = 0;                      // and this colour
    QString Edit1;                             // "Μέγεθος": the point size, as text
    bool shown = false;

    void requestOpen() { Q_EMIT openRequested(); }

Q_SIGNALS:
    void openRequested();  // the menu item or toolbar button: show the window modally
};

InitialLetterWindow& initialLetterWindow(Session& session);

// The window shown: the size field takes ArxigrammaSize, the letter field the
// initial-letter font and colour.
void showInitialLetterWindow(Session& session);

// "Εισαγωγή" (and Enter in the letter field): types the letter and formats its first
// character; with effects it is followed by a one-point blank in the small-sign font.
// A document without text effects gets the plain letter instead. A size or position
// that is no integer, or a document failure, shows the no-document message. The
// window closes in every case.
void insertInitialLetter(Session& session);

} // namespace qz
