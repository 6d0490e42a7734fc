// A port that forwards every call to another and counts the calls per member,
// and a host that hands it out over a memory host: how tests and benchmarks
// see how many round trips a command costs a backend. The offset calls are the
// members that say or set a position of the selection; on a word processor that
// keeps no offsets each of them walks the story from its start.
#pragma once

#include "core/document_host.h"
#include "core/document_port.h"
#include "core/memory_host.h"

#include <map>
#include <memory>
#include <string>

namespace qz::test {

// Each override below records its member name and then forwards the call to the wrapped port with
// the same arguments, returning the wrapped result unchanged. The count is taken first, so a
// forwarded call that throws still counts.
class CountingPort : public DocumentPort {
public:
    // The wrapped port is held by reference, not owned, so it must outlive this counter.
    explicit CountingPort(DocumentPort& inner) : inner_(inner) {}

    // Calls per member name since the last reset.
    const std::map<std::string, int>& calls() const { return calls_; }
    // Looks the member up with find rather than operator[], so asking about a member never called
    // returns 0 without adding an entry to calls() or changing total().
    int calls(const std::string& member) const
    {
        const auto it = calls_.find(member);
        return it == calls_.end() ? 0 : it->second;
    }
    // Sums the counts of every member. For example, two setRange calls and one typeText give 3.
    int total() const
    {
        int n = 0;
        for (const auto& [member, count] : calls_)
            n += count;
        return n;
    }
    // Adds up the four offset members. For example, one setRange and two selectionStart calls give
    // 3, while anchor and position calls are left out.
    int offsetCalls() const
    {
        return calls("setRange") + calls("selectionStart") + calls("selectionEnd") + calls("charactersCount");
    }
    // Anchor positions read back (each a walk to the anchor on some word processors).
    int anchorReads() const { return calls("anchorPosition"); }
    // The reads and writes by position, which leave the selection where it is.
    int positionCalls() const { return calls("readRange") + calls("readEach") + calls("formatRange"); }
    // After a reset, every member reads 0 again, so a test can clear the counts after setup and
    // measure only the command it runs.
    void reset() { calls_.clear(); }

    // The comma operator records the count and then yields the wrapped call's value as the return
    // value; every member below uses the same pattern.
    QString name() const override { return count("name"), inner_.name(); }
    int charactersCount() const override { return count("charactersCount"), inner_.charactersCount(); }
    int paragraphsCount() const override { return count("paragraphsCount"), inner_.paragraphsCount(); }
    int selectionStart() const override { return count("selectionStart"), inner_.selectionStart(); }
    int selectionEnd() const override { return count("selectionEnd"), inner_.selectionEnd(); }
    void setRange(int start, int end) override { count("setRange"), inner_.setRange(start, end); }
    QString selectionText() const override { return count("selectionText"), inner_.selectionText(); }
    void typeText(const QString& text) override { count("typeText"), inner_.typeText(text); }
    void insertAfter(const QString& text) override { count("insertAfter"), inner_.insertAfter(text); }
    void typeBackspace() override { count("typeBackspace"), inner_.typeBackspace(); }
    void wholeStory() override { count("wholeStory"), inner_.wholeStory(); }
    void homeKey(bool extend) override { count("homeKey"), inner_.homeKey(extend); }
    void endKey(bool extend) override { count("endKey"), inner_.endKey(extend); }
    Font selectionFont() const override { return count("selectionFont"), inner_.selectionFont(); }
    void setSelectionFont(const Font& font) override { count("setSelectionFont"), inner_.setSelectionFont(font); }
    ParagraphFormatPatch paragraphFormat() const override
    {
        return count("paragraphFormat"), inner_.paragraphFormat();
    }
    void setParagraphFormat(const ParagraphFormatPatch& format) override
    {
        count("setParagraphFormat"), inner_.setParagraphFormat(format);
    }
    RangeRead readRange(int start, int end) const override
    {
        return count("readRange"), inner_.readRange(start, end);
    }
    std::vector<RangeRead> readEach(int start, int end) const override
    {
        return count("readEach"), inner_.readEach(start, end);
    }
    void formatRange(int start, int end, const Font& font) override
    {
        count("formatRange"), inner_.formatRange(start, end, font);
    }
    bool execute(const FindSpec& find, Replace replace) override
    {
        return count("execute"), inner_.execute(find, replace);
    }
    // Counted once per call, however many steps it carries: a batch of five find steps adds 1 to
    // executeAll.
    bool executeAll(const std::vector<FindSpec>& steps) override
    {
        return count("executeAll"), inner_.executeAll(steps);
    }
    int setAnchor(int position, bool moveOnInsert) override
    {
        return count("setAnchor"), inner_.setAnchor(position, moveOnInsert);
    }
    int anchorPosition(int anchor) const override { return count("anchorPosition"), inner_.anchorPosition(anchor); }
    void removeAnchor(int anchor) override { count("removeAnchor"), inner_.removeAnchor(anchor); }
    int shapesCount() const override { return count("shapesCount"), inner_.shapesCount(); }
    ShapeType shapeType(int index) const override { return count("shapeType"), inner_.shapeType(index); }
    QString shapeText(int index) const override { return count("shapeText"), inner_.shapeText(index); }
    int shapeAnchor(int index) const override { return count("shapeAnchor"), inner_.shapeAnchor(index); }
    void deleteShape(int index) override { count("deleteShape"), inner_.deleteShape(index); }
    void beginUndoGroup() override { count("beginUndoGroup"), inner_.beginUndoGroup(); }
    void endUndoGroup() override { count("endUndoGroup"), inner_.endUndoGroup(); }
    bool undo(int times) override { return count("undo"), inner_.undo(times); }
    bool groupsUndo() const override { return count("groupsUndo"), inner_.groupsUndo(); }
    void smallScroll(int down, int up) override { count("smallScroll"), inner_.smallScroll(down, up); }
    void largeScroll(int down, int up) override { count("largeScroll"), inner_.largeScroll(down, up); }
    void setCommandBarsVisible(bool visible) override
    {
        count("setCommandBarsVisible"), inner_.setCommandBarsVisible(visible);
    }

private:
    // This is const because const members such as selectionStart must count too. operator[] starts
    // a new member at 0 before incrementing it.
    void count(const char* member) const { ++calls_[member]; }

    DocumentPort& inner_;
    // This is mutable so that const reads can be counted. The ordered map makes calls() list
    // members by name.
    mutable std::map<std::string, int> calls_;
};

// A memory host whose document is reached through a counting port.
class CountingHost : public DocumentHost {
public:
    explicit CountingHost(std::unique_ptr<MemoryDocument> document = nullptr)
        : inner_(std::move(document))
    {
    }

    // The first request builds the counting port (see counter()), so every document access through
    // this host is counted from the start.
    DocumentPort& activeDocument() override { return counter(); }
    // Returns the counting port only while the memory host reports a current document. Otherwise
    // it returns null without building the port.
    DocumentPort* currentDocument() override { return inner_.currentDocument() ? &counter() : nullptr; }
    void disconnect() override { inner_.disconnect(); }
    void setSymbolFontSource(std::function<QSet<QString>()> source) override
    {
        inner_.setSymbolFontSource(std::move(source));
    }
    void refreshSymbolFonts() override { inner_.refreshSymbolFonts(); }

    MemoryDocument& memoryDocument() { return inner_.memoryDocument(); }
    // The port is built on first use around the memory host's document and then reused. Counts
    // therefore accumulate across activeDocument and currentDocument until reset() is called.
    CountingPort& counter()
    {
        if (!port_)
            port_ = std::make_unique<CountingPort>(inner_.memoryDocument());
        return *port_;
    }

private:
    // Declared before port_, so members are destroyed in reverse order and the counting port goes
    // before the document it refers to.
    MemoryHost inner_;
    std::unique_ptr<CountingPort> port_;
};

} // namespace qz::test
