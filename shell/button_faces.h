// What a sign button shows: the glyph its command types, in the font, colour
// and weight the command gives it under the current settings. It is found by
// rehearsal: the command runs on a scratch document with a copy of the
// settings, and the characters it typed are read back, so a face can never
// disagree with what the button types. The buttons of the old-sign face table
// show that table's faces instead, in its fixed fonts, following the old-sign
// mode.
#pragma once

#include "settings/settings.h"

#include <QString>

#include <memory>

namespace qz {

class CommandRegistry;

struct ButtonFace {
    QString text;       // what to draw; empty when the command types nothing by itself
    QString font;
    int colour = 0;     // 0x00BBGGRR
    bool bold = false;
    bool operator==(const ButtonFace&) const = default;
};

// The characters a music font draws: a symbol-font code U+F0xx is drawn as its low
// byte, which symbol fonts and their Unicode-mapped versions both place the glyph at.
QString drawableText(const QString& typed);

class FaceRehearsal {
public:
    explicit FaceRehearsal(const CommandRegistry& commands);
    ~FaceRehearsal();

    // The face of the button that runs command; buttonName is the control's name
    // (for the face table), oldSignMode the mode the palettes are in.
    ButtonFace faceOf(const QString& command, const QString& buttonName, const Settings& settings,
                      bool oldSignMode);
    // What the command types by itself on an empty document (no face table).
    ButtonFace rehearse(const QString& command, const Settings& settings);

private:
    struct Room;
    const CommandRegistry& commands_;
    std::unique_ptr<Room> room_;
};

} // namespace qz
