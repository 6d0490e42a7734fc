#include "button_faces.h"

#include "core/command_registry.h"
#include "core/face_table.h"
#include "core/platform.h"
#include "core/memory_host.h"
#include "core/recording_prompts.h"
#include "core/session.h"
#include "core/text_measure.h"

namespace qz {

QString drawableText(const QString& typed)
{
    QString out = typed;
    for (QChar& c : out)
        if (c.unicode() >= 0xF000 && c.unicode() <= 0xF0FF)
            c = QChar(c.unicode() - 0xF000);
    return out;
}

// A session of its own on a scratch document: what a rehearsal types, asks or
// changes never reaches the chanter's session.
struct FaceRehearsal::Room {
    MemoryHost host;
    HeadlessPlatform fakes;  // questions answer No, menus are dismissed, nothing is opened
    std::unique_ptr<Session> session;
};

FaceRehearsal::FaceRehearsal(const CommandRegistry& commands) : commands_(commands), room_(std::make_unique<Room>())
{
    room_->session = std::make_unique<Session>(room_->host, room_->fakes.platform(), commands_);
}

FaceRehearsal::~FaceRehearsal() = default;

ButtonFace FaceRehearsal::rehearse(const QString& command, const Settings& settings)
{
    Room& room = *room_;
    room.host.setDocument(std::make_unique<MemoryDocument>());
    Session& session = *room.session;
    session.settings() = settings;
    session.composition() = CompositionState{};
    room.host.refreshSymbolFonts();
    room.fakes.prompts.clear();
    commands_.run(session, command);

    // The sign is what was typed in any font but the small-sign font of the
    // one-point separators.
    MemoryDocument& doc = room.host.memoryDocument();
    ButtonFace face;
    for (int i = 0; i + 1 < doc.charactersCount(); ++i) {
        doc.setRange(i, i + 1);
        const Font f = doc.selectionFont();
        const QString name = f.name.value_or(QString());
        if (name == settings.qz && doc.charactersCount() > 2)
            continue;
        const QString text = doc.selectionText();
        if (text == QStringLiteral("\r") || text == QStringLiteral("\v"))
            continue;
        if (face.text.isEmpty()) {
            face.font = name;
            face.colour = f.color.value_or(0);
            face.bold = f.bold.value_or(false);
        }
        if (name == face.font)
            face.text += drawableText(text);
    }
    return face;
}

ButtonFace FaceRehearsal::faceOf(const QString& command, const QString& buttonName, const Settings& settings,
                                 bool oldSignMode)
{
    ButtonFace face = rehearse(command, settings);
    for (const FaceRow& row : oldSignFaces()) {
        if (!row.buttons.contains(buttonName))
            continue;
        const QString& text = oldSignMode ? row.modeFace : row.normalFace;
        if (text.isEmpty())
            break;  // this button keeps its face in both modes
        face.text = text;
        if (!row.keepsFont)
            face.font = oldSignMode ? kOldSignFaceFont : row.normalFont;
        break;
    }
    return face;
}

} // namespace qz
