// The colour-change window ("Αλλαγή Χρωμάτων") as the session keeps it: a
// colour, a shadow and a bold box per row, and the row actions that recolour one
// category of signs across the whole active document in the fonts of the
// current settings.
#pragma once

#include "recolour_table.h"

#include <QObject>
#include <QString>

#include <array>

namespace qz {

class Session;

struct ColourRowControls {
    int colour = 0;
    bool shadow = false;
    bool bold = false;  // row 11's bold box is the session's CheckBox20: see colourRowBold
};

class ColourWindow : public QObject {
    Q_OBJECT
public:
    static inline const QString kTitle = QStringLiteral("Αλλαγή Χρωμάτων");

    ColourWindow();  // the swatch colours of a window never activated
    std::array<ColourRowControls, kColourRowCount> rows;  // rows[0] is row 1

    void requestOpen() { Q_EMIT openRequested(); }

Q_SIGNALS:
    void openRequested();  // the menu item or palette button: show the window modally
};

ColourWindow& colourWindow(Session& session);
ColourRowControls& colourRow(Session& session, int row);
// The bold box of a row; row 11's is the bold flag of the gorthmiko colour that
// the settings files keep (values().CheckBox20).
bool& colourRowBold(Session& session, int row);

// The window became active: swatches and boxes take the settings' values.
void activateColourWindow(Session& session);

// The row's button (1 to 12). Catches nothing: a failure leaves the steps done
// so far and goes up to the general error report.
void performColourRow(Session& session, int row);

// The gorgon split of row 7 on its own, with its corrections.
void splitGorgons(Session& session);

// Closing: when a compared colour or box differs from the settings, asks
// whether to take them over; Yes copies exactly those.
bool colourChoicesDiffer(Session& session);
void closeColourWindow(Session& session);
QString colourCloseQuestion();

} // namespace qz
