/*
 * Defines the five tokens of the lyrics window. The run steps fill a field of the lyrics window
 * where one is needed and then call its action. Most run inside asOneCommand, but lyrics-mass
 * calls richPaste directly. Counts are parsed by positive both when checking and when running.
 */
#include "lyrics_tokens.h"

#include "core/document_port.h"
#include "core/session.h"
#include "lyrics/lyrics_actions.h"
#include "lyrics/lyrics_window.h"

namespace qz::cli {

namespace {

using namespace Qt::StringLiterals;

// Only integers of at least 1 pass: "0", "-2" and "x" give nullopt.
std::optional<int> positive(const QString& text)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    return ok && n >= 1 ? std::optional<int>(n) : std::nullopt;
}


TokenExtension lyricToken()
{
    // Any rest, the empty one included, is accepted as the syllable text.
    return {u"lyric"_s, [](const QString&) { return QString(); },
            [](TokenContext& context, const QString& text) {
                asOneCommand(context, [&] {
                    lyrics::lyricsWindow(context.session).Edit1.setText(text);
                    lyrics::enterSyllable(context.session);
                });
            }};
}

TokenExtension findToken()
{
    return {u"find"_s,
            [](const QString& rest) {
                const QStringList parts = rest.split(u':');
                // "R:3" passes, while "R:3:x" has three parts and fails. The direction letter is
                // case-sensitive, so "r:3" fails too.
                if (parts.size() != 2 || (parts[0] != u"R"_s && parts[0] != u"L"_s) || !positive(parts[1]))
                    return u"find wants R:N or L:N with N at least 1: find:"_s + rest;
                return QString();
            },
            [](TokenContext& context, const QString& rest) {
                const QStringList parts = rest.split(u':');
                // Once checked, anything other than "R" can only be "L".
                const auto direction = parts[0] == u"R"_s ? lyrics::Direction::Forward : lyrics::Direction::Backward;
                asOneCommand(context, [&] { lyrics::navigate(context.session, direction, *positive(parts[1])); });
            }};
}

TokenExtension massToken()
{
    return {u"lyrics-mass"_s, [](const QString&) { return QString(); },
            [](TokenContext& context, const QString& text) { lyrics::richPaste(context.session, text); }};
}

TokenExtension tenToken()
{
    return {u"lyrics-ten"_s,
            [](const QString& rest) {
                return positive(rest) ? QString() : u"lyrics-ten wants a count of at least 1: lyrics-ten:"_s + rest;
            },
            [](TokenContext& context, const QString& rest) {
                asOneCommand(context, [&] {
                    // The text goes into Edit5 exactly as given, so "lyrics-ten:05" passes the
                    // check and sets "05".
                    lyrics::lyricsWindow(context.session).Edit5.setText(rest);
                    lyrics::richTen(context.session);
                });
            }};
}

TokenExtension allToken()
{
    return {u"lyrics-all"_s,
            [](const QString& rest) { return rest.isEmpty() ? QString() : u"lyrics-all takes nothing: lyrics-all:"_s + rest; },
            [](TokenContext& context, const QString&) {
                asOneCommand(context, [&] { lyrics::richAll(context.session); });
            }};
}

} // namespace

std::vector<TokenExtension> lyricsTokenExtensions()
{
    // The order in which this group's tokens join the shared list.
    return {lyricToken(), findToken(), massToken(), tenToken(), allToken()};
}

} // namespace qz::cli
