// The embedded default document: formatted UTF-16 characters in memory,
// honouring every port operation with Word's semantics.
//
// Characters live in a gap buffer of cells (code, character-format id,
// paragraph-format id); formats are interned, so typing, formatting or
// reading a character next to the insertion point costs the same in a
// document of a million characters as in an empty one. Whole-document passes
// (find and replace-all) make one linear sweep.
#pragma once

#include "document_content.h"
#include "document_port.h"

#include <QSet>
#include <QString>

#include <memory>

namespace qz {

// What one edit did to the characters: [position, position + removed) was
// replaced by `inserted` characters. A change of formats only (character or
// paragraph) reports removed == inserted over the characters it touched.
struct DocumentChange {
    int position = 0;
    int removed = 0;
    int inserted = 0;
};

// Told by the memory document after each change, so that a view can redraw
// only what changed. Observers must not edit the document from a callback.
class DocumentObserver {
public:
    virtual ~DocumentObserver() = default;
    virtual void textChanged(const DocumentChange& change) = 0;
    virtual void shapesChanged() {}
    virtual void selectionChanged() {}
};

class MemoryDocument : public DocumentPort {
public:
    explicit MemoryDocument(QString name = QStringLiteral("Έγγραφο1"));
    ~MemoryDocument() override;

    static std::unique_ptr<MemoryDocument> fromContent(const DocumentContent& content,
                                                       QString name = QStringLiteral("Έγγραφο1"));
    DocumentContent toContent() const;

    // Document.Name changes when the document is saved under another file name.
    void setName(QString name);

    // The names of the symbol-encoded fonts, whose characters read back as
    // U+F000 + low byte. The default is every music font of the family table.
    void setSymbolFonts(QSet<QString> names);
    const QSet<QString>& symbolFonts() const;
    bool isSymbolFont(const QString& name) const;

    // The format typed text takes when nothing says otherwise (a new document).
    static CharFormat defaultCharFormat();

    // Test and host hooks: make the next port operations fail as a closed word processor would.
    void setFailing(bool failing);

    // DocumentPort
    QString name() const override;
    int charactersCount() const override;
    int paragraphsCount() const override;
    int selectionStart() const override;
    int selectionEnd() const override;
    void setRange(int start, int end) override;
    QString selectionText() const override;
    void typeText(const QString& text) override;
    void insertAfter(const QString& text) override;
    void typeBackspace() override;
    void wholeStory() override;
    void homeKey(bool extend) override;
    void endKey(bool extend) override;
    Font selectionFont() const override;
    void setSelectionFont(const Font& font) override;
    ParagraphFormatPatch paragraphFormat() const override;
    void setParagraphFormat(const ParagraphFormatPatch& format) override;
    RangeRead readRange(int start, int end) const override;
    std::vector<RangeRead> readEach(int start, int end) const override;
    void formatRange(int start, int end, const Font& font) override;
    bool execute(const FindSpec& find, Replace replace) override;
    bool executeAll(const std::vector<FindSpec>& steps) override;
    int setAnchor(int position, bool moveOnInsert) override;
    int anchorPosition(int anchor) const override;
    void removeAnchor(int anchor) override;
    int shapesCount() const override;
    ShapeType shapeType(int index) const override;
    QString shapeText(int index) const override;
    int shapeAnchor(int index) const override;
    void deleteShape(int index) override;
    void beginUndoGroup() override;
    void endUndoGroup() override;
    bool undo(int times) override;
    bool groupsUndo() const override;
    void smallScroll(int down, int up) override;
    void largeScroll(int down, int up) override;
    void setCommandBarsVisible(bool visible) override;

    // Read access for writers and tests: the stored character at a position (not mapped to
    // the symbol-font form) and its format.
    char16_t storedCode(int position) const;
    const CharFormat& charFormatAt(int position) const;
    // The format of the paragraph holding position (kept on its paragraph mark).
    const ParagraphFormat& paragraphFormatAt(int position) const;

    // Observers of changes (not owned; an observer removes itself before it goes).
    void addObserver(DocumentObserver* observer);
    void removeObserver(DocumentObserver* observer);

    // Takes back the last undone steps again; any new edit forgets what could be redone.
    bool redo(int times);
    bool canUndo() const;
    bool canRedo() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace qz
