#include "martyria.h"

#include "core/document_port.h"
#include "core/insertion.h"
#include "core/messages.h"
#include "core/nearest.h"
#include "core/session.h"

#include "settings/number.h"

#include <exception>

namespace qz {

namespace {

// Gives the characters (from, to) the step's place for the chosen line side,
// then collapses the selection after them.
void place(DocumentPort& doc, int from, int to, const ArktikesStep& step, bool kato, int musicSize)
{
    Font f;
    if (const std::optional<double>& factor = kato ? step.below : step.above)
        f.position = nearest(*factor * musicSize);
    if (step.size)
        f.size = static_cast<float>(nearest(*step.size * musicSize));
    if (step.spacing)
        f.spacing = static_cast<float>(*step.spacing * musicSize);
    if (f.empty())
        return;  // a sign that waits for a joint step
    doc.setRange(from, to);
    doc.setSelectionFont(f);
    doc.setRange(to, to);
}

} // namespace

void EisagogiArktikes(Session& session, const QString& character, const QString& font, bool bold, bool shadow,
                      int colour)
{
    eisagogiOrStop(session, character, font, colour, shadow, bold);
    if (!session.state<MartyriaPlacement>().kato)
        return;
    DocumentPort& doc = session.document();
    const int musicSize = requireInt(session.settings().MMegethos);
    session.setUndoSteps(10);
    const int end = doc.selectionEnd();
    doc.setRange(end - 1, end);
    Font lowered;
    lowered.position = -musicSize;
    doc.setSelectionFont(lowered);
    doc.setRange(end, end);
}

void runArktikesGroup(Session& session, const ArktikesGroup& group)
{
    const Settings& s = session.settings();
    int musicSize = 0;
    try {
        musicSize = requireInt(s.MMegethos);
    } catch (const std::exception&) {
        // A music size that is no number stops the button before anything is typed, and
        // says so as every other sign button does.
        session.prompts().message(messages::kAttention, messages::kNoActiveDocument);
        return;
    }
    try {
        // A missing document stops the button before anything is typed; the insertion
        // would otherwise leave a half-formatted letter.
        DocumentPort& doc = session.document();
        const bool kato = session.state<MartyriaPlacement>().kato;
        const int pressedAt = doc.selectionEnd();
        for (const ArktikesStep& step : group.steps) {
            const QString ch(QChar(step.character));
            switch (step.kind) {
            case ArktikesStep::Martyria:
                EisagogiArktikes(session, ch, s.ison, s.Bmartyries, s.Smartyries, s.xmartyries);
                break;
            case ArktikesStep::Sign: {
                eisagogiOrStop(session, ch, s.*step.font, s.xmartyries, s.Smartyries, s.Bmartyries);
                const int end = doc.selectionEnd();
                place(doc, end - 1, end, step, kato, musicSize);
                break;
            }
            case ArktikesStep::Joint:
                place(doc, pressedAt, doc.selectionEnd(), step, kato, musicSize);
                break;
            }
            if (step.undo)
                session.setUndoSteps(*step.undo);
        }
    } catch (const std::exception&) {
        // The panel's buttons fail silently; what was typed stays.
    }
}

} // namespace qz
