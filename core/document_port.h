// The one way every command reaches the active document. Members are named
// after Word's automation object model (Selection.Start -> selectionStart()).
//
// Positions are character offsets in the main text, 0 .. charactersCount().
// The document always ends with one paragraph mark U+000D that cannot be
// deleted. A character of a symbol-encoded music font reads back as
// U+F000 + its low byte; control characters (U+000D, U+000B, U+0009) read back
// as themselves in any font.
//
// Every operation may fail (no document, the word processor closed or busy):
// it then throws PortError. Callers catch as their command requires.
#pragma once

#include "font.h"

#include <QString>
#include <stdexcept>
#include <string>
#include <vector>

namespace qz {

class PortError : public std::runtime_error {
public:
    explicit PortError(const QString& what) : std::runtime_error(what.toStdString()) {}
    explicit PortError(const char* what) : std::runtime_error(what) {}
};

enum class FindWrap { Stop, Continue };
enum class Replace { None, One, All };

// Selection.Find with its Replacement. A default FindSpec is a cleared find
// (ClearFormatting on both fonts, empty texts).
struct FindSpec {
    QString text;                 // empty with format = any text in the find font
    Font font;                    // Find.Font, used when format is true
    bool forward = true;
    FindWrap wrap = FindWrap::Stop;
    bool format = false;
    bool matchCase = false;
    bool matchWholeWord = false;
    bool matchWildcards = false;  // [abc], [!abc], [a-z], ?, *, \ escapes
    QString replacementText;      // empty: keep the found text when replacementFont has any attribute,
                                  // otherwise delete it (as Word does)
    Font replacementFont;
};

enum class ShapeType { Other = 1, TextBox = 17 };

class DocumentPort {
public:
    virtual ~DocumentPort() = default;

    // Document
    virtual QString name() const = 0;
    virtual int charactersCount() const = 0;   // Characters.Count, the final mark included
    virtual int paragraphsCount() const = 0;

    // Selection
    virtual int selectionStart() const = 0;
    virtual int selectionEnd() const = 0;
    // Clamps both ends to 0 .. charactersCount(); an end before the start collapses at
    // the start; a collapsed selection never stands after the final mark.
    virtual void setRange(int start, int end) = 0;
    virtual QString selectionText() const = 0;  // empty when collapsed
    // Replaces the selection; ends collapsed after the text, which takes the format of
    // the collapsed selection (or of the first replaced character).
    virtual void typeText(const QString& text) = 0;
    // Inserts after the selection's end; the selection grows over the new text, which
    // takes the format of the character before it.
    virtual void insertAfter(const QString& text) = 0;
    // Deletes the selection, or the character before a collapsed selection.
    virtual void typeBackspace() = 0;
    virtual void wholeStory() = 0;
    // HomeKey / EndKey with the line as unit; extend keeps the other end.
    virtual void homeKey(bool extend) = 0;
    virtual void endKey(bool extend) = 0;

    // Selection.Font (and Selection.LanguageID, Range.HighlightColorIndex): reading gives
    // absent members where the selection mixes values; a collapsed selection reads and
    // writes the format that text typed there will take.
    virtual Font selectionFont() const = 0;
    // Throws PortError, changing nothing, when a value is refused (a colour outside
    // 0..0xFFFFFF that is not automatic, a size outside 1..1638, scaling outside 1..600).
    virtual void setSelectionFont(const Font& font) = 0;

    // Selection.ParagraphFormat and Selection.Style over the paragraphs the selection touches.
    virtual ParagraphFormatPatch paragraphFormat() const = 0;
    virtual void setParagraphFormat(const ParagraphFormatPatch& format) = 0;

    // Selection.Find.Execute: true when something matched; a match is left selected
    // (for Replace::All the selection stays where it was).
    virtual bool execute(const FindSpec& find, Replace replace = Replace::None) = 0;

    // Several replace-all steps over the whole document, as if executed one after another
    // (each with Replace::All). A backend may fuse them into one sweep when every step only
    // reformats and matches one character at a time. True when any step matched.
    virtual bool executeAll(const std::vector<FindSpec>& steps)
    {
        bool any = false;
        for (const FindSpec& step : steps)
            any = execute(step, Replace::All) || any;
        return any;
    }

    // Shapes (floating), 0-based.
    virtual int shapesCount() const = 0;
    virtual ShapeType shapeType(int index) const = 0;
    virtual QString shapeText(int index) const = 0;
    virtual int shapeAnchor(int index) const = 0;   // start of the paragraph it is anchored to
    virtual void deleteShape(int index) = 0;

    // Undo. Edits between beginUndoGroup and the matching endUndoGroup (groups nest) are
    // one undo step. undo(times) takes back that many steps; false when there was none.
    virtual void beginUndoGroup() = 0;
    virtual void endUndoGroup() = 0;
    virtual bool undo(int times) = 0;
    // True when the backend brackets a command in one step (then one undo takes back
    // the last command whatever the command's own step count says).
    virtual bool groupsUndo() const = 0;

    // Window and application chrome; no-ops where a backend has none.
    virtual void smallScroll(int down, int up) = 0;
    virtual void largeScroll(int down, int up) = 0;
    virtual void setCommandBarsVisible(bool visible) = 0;
};

// Makes every edit of its lifetime one undo step.
class UndoGroup {
public:
    explicit UndoGroup(DocumentPort* port) : port_(port) { if (port_) port_->beginUndoGroup(); }
    // Opens without throwing: when the document cannot open a group (the word processor
    // went away), nothing is bracketed and the work finds out for itself.
    struct Quietly {};
    UndoGroup(DocumentPort* port, Quietly) : port_(nullptr)
    {
        try {
            if (port)
                port->beginUndoGroup();
            port_ = port;
        } catch (const std::exception&) {
        }
    }
    ~UndoGroup()
    {
        // Closing may fail when the word processor went away mid-command; the failure that
        // matters is already on its way up.
        try {
            if (port_)
                port_->endUndoGroup();
        } catch (const std::exception&) {
        }
    }
    UndoGroup(const UndoGroup&) = delete;
    UndoGroup& operator=(const UndoGroup&) = delete;
private:
    DocumentPort* port_;
};

} // namespace qz
