// The text clipboard: the desktop's in the GUI, a plain text in tests and
// scripted runs.
#pragma once

#include <QString>

namespace qz {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual QString text() const = 0;
    virtual void setText(const QString& text) = 0;
};

class MemoryClipboard : public Clipboard {
public:
    QString contents;
    QString text() const override { return contents; }
    void setText(const QString& text) override { contents = text; }
};

} // namespace qz
