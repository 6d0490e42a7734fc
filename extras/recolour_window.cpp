/*
 * Keeps the colour-change window's per-row controls in the session and performs its row actions.
 * Activation copies the settings into the controls. A row's button reads the controls and sends
 * that row's recolour steps to the active document, plus the gorgon split for row 7. Closing
 * copies the controls back into the settings after a Yes. Every row lookup goes through spec, so a
 * row outside 1 to 12 throws std::out_of_range before anything is read or changed.
 */
#include "recolour_window.h"

#include "convert_steps.h"

#include "core/session.h"
#include "settings/number.h"

#include <stdexcept>
#include <vector>

namespace qz {

namespace {

const ColourRowSpec& spec(int row)
{
    if (row < 1 || row > kColourRowCount)
        throw std::out_of_range("colour row " + std::to_string(row));
    return colourRows()[static_cast<std::size_t>(row - 1)];
}

// The row's shadow: its box, or off for a row that has none.
bool rowShadow(Session& session, const ColourRowSpec& row)
{
    // Rows 7, 8, 10 and 11 have no shadow field, so their shadow control is never read and they
    // recolour with shadow off.
    return row.shadow ? colourRow(session, row.row).shadow : false;
}

} // namespace

// Gives each row its table default; the shadow and bold controls start false from
// ColourRowControls.
ColourWindow::ColourWindow()
{
    for (const ColourRowSpec& row : colourRows())
        rows[static_cast<std::size_t>(row.row - 1)].colour = row.defaultColour;
}

ColourWindow& colourWindow(Session& session)
{
    return session.state<ColourWindow>();
}

ColourRowControls& colourRow(Session& session, int row)
{
    // Called only for its range check; its result is dropped.
    spec(row);
    return colourWindow(session).rows[static_cast<std::size_t>(row - 1)];
}

bool& colourRowBold(Session& session, int row)
{
    // Only row 11 has a bold box but no bold field, so only that row is sent to CheckBox20; every
    // other row uses its own control.
    if (!spec(row).bold && spec(row).boldBox)
        return session.values().CheckBox20;
    return colourRow(session, row).bold;
}

void activateColourWindow(Session& session)
{
    const Settings& settings = session.settings();
    for (const ColourRowSpec& row : colourRows()) {
        ColourRowControls& controls = colourRow(session, row.row);
        // Rows without a shadow or bold field keep whatever their controls held, so row 11's bold
        // in CheckBox20 is not refilled here.
        controls.colour = settings.*row.colour;
        if (row.shadow)
            controls.shadow = settings.*row.shadow;
        if (row.bold)
            controls.bold = settings.*row.bold;
    }
}

void splitGorgons(Session& session)
{
    DocumentPort& document = session.document();
    const Settings& settings = session.settings();
    // Table rows run in order, and each split replaces every match before its own corrections run,
    // so those corrections meet the marked characters that split just made.
    for (const GorgonSplitRow& split : gorgonSplitTable()) {
        document.execute(splitStep(symbolChar(split.find), symbolChar(split.first) + symbolChar(split.second),
                                   settings.*split.findFont, settings.*split.replacementFont, split.marker),
                         Replace::All);
        for (const SplitCorrection& c : split.corrections) {
            std::optional<float> spacing;
            if (c.factor) {
                // The music size is read anew for each correction; the product is
                // worked out in extended precision and kept in single precision.
                const long double size = requireInt(settings.MMegethos);
                spacing = static_cast<float>(*c.factor * size);
            }
            document.execute(correctionStep(symbolChar(c.code), settings.*c.font, spacing, c.position),
                             Replace::All);
        }
    }
}

void performColourRow(Session& session, int row)
{
    const ColourRowSpec& rowSpec = spec(row);
    DocumentPort& document = session.document();
    // Held to the end of the function, so it spans every step of the row, including the split.
    UndoGroup group(&document);
    // Colour, shadow and bold are read once, so every step of the row uses the same values.
    const int colour = colourRow(session, row).colour;
    const bool shadow = rowShadow(session, rowSpec);
    const bool bold = colourRowBold(session, row);

    // Recolour steps between splits go to the document as one batch.
    std::vector<FindSpec> batch;
    // Row 7 goes out as the batch of steps 10 and 11, then the split, then the batch of steps 12
    // and 13; other rows have no split and go as one batch at the final flush.
    auto flush = [&] {
        if (!batch.empty())
            document.executeAll(batch);
        batch.clear();
    };
    for (const ColourStep& step : rowSpec.steps) {
        if (step.gorgonSplit) {
            flush();
            splitGorgons(session);
            continue;
        }
        batch.push_back(recolourStep(step.pattern(), session.settings().*step.font, colour, shadow, bold));
    }
    flush();
}

bool colourChoicesDiffer(Session& session)
{
    const Settings& settings = session.settings();
    for (const ColourRowSpec& row : colourRows()) {
        if (!row.comparedOnClose)
            continue;
        const ColourRowControls& controls = colourRow(session, row.row);
        // Returns at the first row that differs; row 12 is skipped, and row 11's bold is never
        // compared because its bold field is null.
        if (controls.colour != settings.*row.colour || (row.shadow && controls.shadow != settings.*row.shadow) ||
            (row.bold && controls.bold != settings.*row.bold))
            return true;
    }
    return false;
}

QString colourCloseQuestion()
{
    return QStringLiteral(
        "Θέλεις να μεταφέρεις τις επιλογές των χρωμάτων και στις Ρυθμίσεις για να πληκτρολογείς με τα "
        "επιλεγμένα χρώματα;");
}

void closeColourWindow(Session& session)
{
    if (!colourChoicesDiffer(session))
        return;
    // Any answer other than Yes leaves the settings untouched.
    if (session.prompts().question(QStringLiteral("Νευμοθέτης - QZ"), colourCloseQuestion(), Buttons::YesNo) !=
        Answer::Yes)
        return;
    Settings& settings = session.settings();
    // Every compared row is written back; rows that did not differ receive the values they already
    // held.
    for (const ColourRowSpec& row : colourRows()) {
        if (!row.comparedOnClose)
            continue;
        const ColourRowControls& controls = colourRow(session, row.row);
        settings.*row.colour = controls.colour;
        if (row.shadow)
            settings.*row.shadow = controls.shadow;
        if (row.bold)
            settings.*row.bold = controls.bold;
    }
}

} // namespace qz
