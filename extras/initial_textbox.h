// "Αλλαγή 2": older documents hold their initial letters in floating text
// boxes. Each text box's text is moved into the text of the paragraph the box
// is anchored to, its first character takes the settings' initial-letter
// formatting (with the initial-letter window's effect choice), and the box is
// deleted. Synchronous.
#pragma once

#include <QString>

#include <functional>

namespace qz {

class Session;

struct TextBoxPass {
    // How many text boxes were examined so far; shown as the conversion window's title.
    int examined = 0;
    std::function<void(const QString& title)> showTitle;
};

TextBoxPass& textBoxPass(Session& session);

// The pass. A text box holding only its paragraph mark stays. A box's text is in its
// paragraph, and the box gone, before the letter is formatted, so a failure never
// leaves the letter twice. Catches nothing: a failure ends the pass (what was moved
// stays moved) and goes up to the general error report. Returns how many boxes moved.
int moveTextBoxInitials(Session& session);

} // namespace qz
