// What commands ask of the desktop: opening a file or a web page the way the
// shell's "open" does, the keyboard editor, and withdrawing a font file from
// the fonts the running system has registered. The GUI gives its own (desktop
// services, its editor window, its application fonts); tests record.
#pragma once

#include <QString>
#include <QStringList>

namespace qz {

class OsServices {
public:
    virtual ~OsServices() = default;
    // A file in its usual program, or a web address in the browser, in a normal
    // window. False when nothing could open it; callers show nothing either way.
    virtual bool open(const QString& target) = 0;
    // An editor for the keyboard table file.
    virtual bool openKeyboardEditor(const QString& keyboardIni) = 0;
    // Withdraws the font file from the registered fonts and tells every window
    // that the fonts changed. False where nothing of the kind is registered.
    virtual bool removeFontResource(const QString& fontFile) = 0;
};

// Without a GUI: the desktop's opener program for files and addresses, which
// also opens the keyboard table in the user's text editor; the engine registers
// no fonts of its own, so there is nothing to withdraw.
class SystemOsServices : public OsServices {
public:
    bool open(const QString& target) override;
    bool openKeyboardEditor(const QString& keyboardIni) override;
    bool removeFontResource(const QString& fontFile) override;
};

// Remembers what was asked ("open X", "editor X", "remove font X") and opens
// nothing: for tests and scripted runs.
class RecordingOsServices : public OsServices {
public:
    QStringList calls;
    bool answer = true;  // what every request reports
    bool open(const QString& target) override { return record(QStringLiteral("open "), target); }
    bool openKeyboardEditor(const QString& keyboardIni) override
    {
        return record(QStringLiteral("editor "), keyboardIni);
    }
    bool removeFontResource(const QString& fontFile) override
    {
        return record(QStringLiteral("remove font "), fontFile);
    }

private:
    bool record(const QString& what, const QString& target)
    {
        calls << what + target;
        return answer;
    }
};

} // namespace qz
