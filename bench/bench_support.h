// What the command benchmarks share: a chant-like document of a given size
// (neumes, lyric syllables and one-point separators, paragraphs every 400
// characters) and a session on it with the commands registered.
#pragma once

#include "assembly/assembled_session.h"
#include "core/memory_host.h"
#include "core/platform.h"
#include "core/session.h"

#include <map>
#include <memory>
#include <utility>

namespace qz::bench {

// About `size` characters of chant, then `tail` (runs of its own) as the last paragraph.
inline DocumentContent chantLike(int size, std::vector<TextRun> tail = {})
{
    DocumentContent content;
    CharFormat neume;
    neume.name = QStringLiteral("BZ Byzantina");
    neume.size = 22;
    CharFormat lyric;
    lyric.name = QStringLiteral("Palatino Linotype");
    CharFormat separator;
    separator.name = QStringLiteral("QZ2015");
    separator.size = 1;
    int tailSize = 0;
    for (const TextRun& run : tail)
        tailSize += static_cast<int>(run.text.size());
    int made = 0;
    while (made + tailSize < size) {
        Paragraph p;
        for (int i = 0; i < 400 && made + tailSize < size; i += 8, made += 8) {
            p.runs.push_back({QStringLiteral("sd"), neume});
            p.runs.push_back({QStringLiteral(" "), separator});
            p.runs.push_back({QStringLiteral("λό"), lyric});
            p.runs.push_back({QStringLiteral(" "), separator});
            p.runs.push_back({QStringLiteral("jk"), neume});
        }
        content.paragraphs.push_back(std::move(p));
    }
    Paragraph last;
    last.runs = std::move(tail);
    content.paragraphs.push_back(std::move(last));
    return content;
}

// A character format for document fixtures: the document's default with these values.
struct FormatValues {
    int colour = 0;
    int position = 0;
    float spacing = 0.0f;
};
inline CharFormat charFormat(const QString& name, float size, FormatValues values = {})
{
    CharFormat f = MemoryDocument::defaultCharFormat();
    f.name = name;
    f.size = size;
    f.color = values.colour;
    f.position = values.position;
    f.spacing = values.spacing;
    return f;
}

// The assembled session on the headless platform, on its own copy of a document.
struct BenchSession {
    explicit BenchSession(const DocumentContent& content)
        : assembled(fakes.platform()), host(*assembled.memoryHost()), session(assembled.session()),
          prompts(fakes.prompts)
    {
        host.setDocument(MemoryDocument::fromContent(content));
        assembled.connect();
    }
    DocumentPort& doc() { return host.activeDocument(); }

    HeadlessPlatform fakes;
    AssembledSession assembled;
    MemoryHost& host;
    Session& session;
    RecordingPrompts& prompts;
};

} // namespace qz::bench
