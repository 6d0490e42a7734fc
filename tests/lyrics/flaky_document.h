// A document that fails once when a character at a chosen position is read,
// as a busy word processor may: the rest is the in-memory document.
#pragma once

#include "core/document_host.h"
#include "core/memory_document.h"

namespace qz::test {

// Forwards every call to the in-memory document it holds, except selectionText, which can throw
// PortError once for one chosen one-character selection; the tests fill inner through the session
// and aim the failure at a position.
class FlakyDocument : public DocumentPort {
public:
    MemoryDocument inner;
    // Mutable because the const selectionText must clear it; -1 means no failure is pending.
    mutable int failOnceAt = -1;  // reading the text of the selection (p, p + 1) fails once

    QString name() const override { return inner.name(); }
    int charactersCount() const override { return inner.charactersCount(); }
    int paragraphsCount() const override { return inner.paragraphsCount(); }
    int selectionStart() const override { return inner.selectionStart(); }
    int selectionEnd() const override { return inner.selectionEnd(); }
    void setRange(int start, int end) override { inner.setRange(start, end); }
    QString selectionText() const override
    {
        // Only a selection of exactly one character starting at failOnceAt fails; a wider or
        // shifted selection over the same place reads normally.
        if (failOnceAt >= 0 && inner.selectionStart() == failOnceAt && inner.selectionEnd() == failOnceAt + 1) {
            // Cleared before the throw, so the next read of the same character succeeds and a
            // retry can get past it.
            failOnceAt = -1;
            throw PortError("the document is busy");
        }
        return inner.selectionText();
    }
    void typeText(const QString& text) override { inner.typeText(text); }
    void insertAfter(const QString& text) override { inner.insertAfter(text); }
    void typeBackspace() override { inner.typeBackspace(); }
    void wholeStory() override { inner.wholeStory(); }
    void homeKey(bool extend) override { inner.homeKey(extend); }
    void endKey(bool extend) override { inner.endKey(extend); }
    Font selectionFont() const override { return inner.selectionFont(); }
    void setSelectionFont(const Font& font) override { inner.setSelectionFont(font); }
    ParagraphFormatPatch paragraphFormat() const override { return inner.paragraphFormat(); }
    void setParagraphFormat(const ParagraphFormatPatch& format) override { inner.setParagraphFormat(format); }
    bool execute(const FindSpec& find, Replace replace) override { return inner.execute(find, replace); }
    int setAnchor(int position, bool moveOnInsert) override { return inner.setAnchor(position, moveOnInsert); }
    int anchorPosition(int anchor) const override { return inner.anchorPosition(anchor); }
    void removeAnchor(int anchor) override { inner.removeAnchor(anchor); }
    int shapesCount() const override { return inner.shapesCount(); }
    ShapeType shapeType(int index) const override { return inner.shapeType(index); }
    QString shapeText(int index) const override { return inner.shapeText(index); }
    int shapeAnchor(int index) const override { return inner.shapeAnchor(index); }
    void deleteShape(int index) override { inner.deleteShape(index); }
    void beginUndoGroup() override { inner.beginUndoGroup(); }
    void endUndoGroup() override { inner.endUndoGroup(); }
    bool undo(int times) override { return inner.undo(times); }
    bool groupsUndo() const override { return inner.groupsUndo(); }
    void smallScroll(int down, int up) override { inner.smallScroll(down, up); }
    void largeScroll(int down, int up) override { inner.largeScroll(down, up); }
    void setCommandBarsVisible(bool visible) override { inner.setCommandBarsVisible(visible); }
};

// Hands out the flaky document as both the active and the current document, so every command of
// the session meets the same failure; disconnect does nothing.
class FlakyHost : public DocumentHost {
public:
    // Public so that a test can place the selection and set failOnceAt directly.
    FlakyDocument document;
    DocumentPort& activeDocument() override { return document; }
    DocumentPort* currentDocument() override { return &document; }
    void disconnect() override {}
};

} // namespace qz::test
