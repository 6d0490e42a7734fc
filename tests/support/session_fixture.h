// A session on a fresh in-memory document with the headless platform
// (recording prompts, a fixed text measure, hand-held keys, a recording
// desktop, a plain clipboard, manual timers) and every command of the
// assembly: the room most command tests run in.
#pragma once

#include "assembly/all_commands.h"
#include "core/command_registry.h"
#include "core/memory_host.h"
#include "core/platform.h"
#include "core/raw_character.h"
#include "core/session.h"

#include <gtest/gtest.h>

#include <QString>

#include <vector>

namespace qz::test {

// One character as the port reads it back, with the format a test looks at.
struct Char {
    char16_t code;
    QString font;
    float size;
    int color;
    bool bold;
    bool shadow;
    int position;
    float spacing;
};

class SessionTest : public ::testing::Test {
protected:
    SessionTest() : session(host, Platform{prompts, keys, measure, os, clipboard, timers}, registry)
    {
        registerAllCommands(registry);
        host.memoryDocument();  // connected from the start, as the program is
    }

    MemoryDocument& doc() { return host.memoryDocument(); }

    // Types code in font as a fixture (size 22, colour 0, position 0), caret after it.
    void raw(const QString& font, char16_t code, float size = 22.0f)
    {
        typeRawCharacter(doc(), font, code, size);
    }

    // Every character but the final mark, as read back.
    std::vector<Char> chars()
    {
        MemoryDocument& d = doc();
        const int start = d.selectionStart(), end = d.selectionEnd();
        std::vector<Char> out;
        for (int i = 0; i + 1 < d.charactersCount(); ++i) {
            d.setRange(i, i + 1);
            const Font f = d.selectionFont();
            out.push_back({d.selectionText()[0].unicode(), *f.name, *f.size, *f.color, *f.bold, *f.shadow,
                           *f.position, *f.spacing});
        }
        d.setRange(start, end);
        return out;
    }

    std::vector<char16_t> codes()
    {
        std::vector<char16_t> out;
        for (const Char& c : chars())
            out.push_back(c.code);
        return out;
    }

    bool run(const QString& command) { return session.run(command); }

    MemoryHost host;
    RecordingPrompts prompts;
    FixedTextMeasure measure;
    ManualKeyState keys;
    RecordingOsServices os;
    MemoryClipboard clipboard;
    ManualTimerFactory timers;
    CommandRegistry registry;
    Session session;
};

} // namespace qz::test
