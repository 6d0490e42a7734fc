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

#include <algorithm>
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

// What a range of the document reads: its text and its font (absent members where
// the range mixes values).
struct RangeRead {
    QString text;
    Font font;
    bool operator==(const RangeRead&) const = default;
};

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

    // Reads and writes by position, as the selection members would do them on the range
    // selected, but leaving the selection where it is (and the format text typed at a
    // collapsed selection takes as it is). Positions clamp as setRange's do. The defaults
    // select the range and then select back what was selected (a collapsed selection then
    // takes the format of the text before it again); a backend that can reach a position
    // without moving the selection answers them directly.

    // The text and font of [start, end): an empty range reads no text and the format text
    // typed there would take.
    virtual RangeRead readRange(int start, int end) const
    {
        DocumentPort& self = const_cast<DocumentPort&>(*this);
        const int oldStart = selectionStart(), oldEnd = selectionEnd();
        self.setRange(start, end);
        RangeRead read{selectionText(), selectionFont()};
        self.setRange(oldStart, oldEnd);
        return read;
    }

    // readRange(p, p + 1) for every p from start up to end - 1, in order.
    virtual std::vector<RangeRead> readEach(int start, int end) const
    {
        std::vector<RangeRead> out;
        if (end <= start)
            return out;
        DocumentPort& self = const_cast<DocumentPort&>(*this);
        const int oldStart = selectionStart(), oldEnd = selectionEnd();
        out.reserve(static_cast<std::size_t>(end - start));
        for (int p = start; p < end; ++p) {
            self.setRange(p, p + 1);
            out.push_back({selectionText(), selectionFont()});
        }
        self.setRange(oldStart, oldEnd);
        return out;
    }

    // setSelectionFont(font) on the characters of [start, end); an empty range changes
    // nothing. Throws PortError, changing nothing, where setSelectionFont would.
    virtual void formatRange(int start, int end, const Font& font)
    {
        if (std::min(end, charactersCount()) <= std::max(start, 0))
            return;
        const int oldStart = selectionStart(), oldEnd = selectionEnd();
        setRange(start, end);
        try {
            setSelectionFont(font);
        } catch (const PortError&) {
            setRange(oldStart, oldEnd);
            throw;
        }
        setRange(oldStart, oldEnd);
    }

    // Anchors: positions that follow the edits, as an editor's moving cursors do. Text
    // inserted or deleted before an anchor moves it by its length; text inserted right at
    // it moves it only when it was set to move on insert; an edit that replaces text around
    // it leaves it within the text that took its place (at its start when that is typed
    // over a selection). Undo moves anchors as any edit does. The handle stays valid until
    // removed.
    virtual int setAnchor(int position, bool moveOnInsert) = 0;  // clamps as setRange; gives a handle
    virtual int anchorPosition(int anchor) const = 0;
    virtual void removeAnchor(int anchor) = 0;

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

// An anchor for the lifetime of a routine that edits around a position it has to come
// back to.
class Anchor {
public:
    enum class OnInsert { Stay, Move };
    Anchor(DocumentPort& port, int position, OnInsert onInsert = OnInsert::Stay)
        : port_(port), id_(port.setAnchor(position, onInsert == OnInsert::Move))
    {
    }
    ~Anchor()
    {
        // A word processor that went away took its anchors with it.
        try {
            port_.removeAnchor(id_);
        } catch (const std::exception&) {
        }
    }
    Anchor(const Anchor&) = delete;
    Anchor& operator=(const Anchor&) = delete;

    int position() const { return port_.anchorPosition(id_); }

private:
    DocumentPort& port_;
    int id_;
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
