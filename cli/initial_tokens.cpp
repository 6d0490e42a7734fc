/*
 * Defines the export, arxigramma, initial-convert, textbox-initials and lyrics-tidy tokens. Each
 * one pairs a check of the text after the colon with a run step that drives the engine inside
 * asOneCommand. The two pass tokens start their pass, tick it in a loop with a fixed bound, and
 * stop it themselves if it is still running when the bound is reached.
 */
#include "initial_tokens.h"

#include "core/document_port.h"
#include "core/messages.h"
#include "core/session.h"
#include "extras/convert_window.h"
#include "extras/export_file.h"
#include "extras/initial_letter.h"
#include "extras/initial_pass.h"
#include "extras/initial_textbox.h"
#include "lyrics/tidy_pass.h"

#include <exception>

namespace qz::cli {

namespace {

using namespace Qt::StringLiterals;


// An empty rest is valid. Otherwise the message quotes the token back, as in "initial-convert
// takes nothing: initial-convert:x".
std::function<QString(const QString&)> nothingAfter(const QString& head)
{
    return [head](const QString& rest) {
        return rest.isEmpty() ? QString() : head + u" takes nothing: "_s + head + u':' + rest;
    };
}

// The reverse check: only an empty rest fails, and the message shows the expected form with the
// placeholder upper-cased, as in "export wants path: export:PATH".
std::function<QString(const QString&)> somethingAfter(const QString& head, const QString& what)
{
    return [head, what](const QString& rest) {
        return rest.isEmpty() ? head + u" wants "_s + what + u": "_s + head + u":"_s + what.toUpper() : QString();
    };
}

TokenExtension exportToken()
{
    return {u"export"_s, somethingAfter(u"export"_s, u"path"_s), [](TokenContext& context, const QString& path) {
                asOneCommand(context, [&] { exportToFile(context.session, path); });
            }};
}

TokenExtension initialLetterToken()
{
    return {u"arxigramma"_s, somethingAfter(u"arxigramma"_s, u"text"_s),
            [](TokenContext& context, const QString& text) {
                // The window is shown first, then its arxigrama field is filled, then the letter
                // is inserted from it.
                asOneCommand(context, [&] {
                    showInitialLetterWindow(context.session);
                    initialLetterWindow(context.session).arxigrama = text;
                    insertInitialLetter(context.session);
                });
            }};
}

TokenExtension initialConvertToken()
{
    return {u"initial-convert"_s, nothingAfter(u"initial-convert"_s), [](TokenContext& context, const QString&) {
                Session& session = context.session;
                asOneCommand(context, [&] {
                    activateConversionWindow(session);
                    startInitialLetterPass(session);
                    InitialLetterPass& pass = initialLetterPass(session);
                    // If the pass did not start, there is nothing to tick.
                    if (!pass.running())
                        return;
                    DocumentPort& document = session.document();
                    // Alike letters are found again and again: one tick per paragraph is a
                    // whole round. Otherwise every tick converts a letter for good.
                    const int ticks = initialLettersAlike(session) ? document.paragraphsCount()
                                                                   : document.charactersCount() + 1;
                    for (int i = 0; i < ticks && pass.running(); ++i)
                        initialLetterTick(session);
                    // Stopped here so that the pass is never left running after the token.
                    if (pass.running())
                        stopInitialLetterPass(session);
                });
            }};
}

TokenExtension textBoxToken()
{
    return {u"textbox-initials"_s, nothingAfter(u"textbox-initials"_s), [](TokenContext& context, const QString&) {
                asOneCommand(context, [&] { moveTextBoxInitials(context.session); });
            }};
}

TokenExtension lyricsTidyToken()
{
    return {u"lyrics-tidy"_s, nothingAfter(u"lyrics-tidy"_s), [](TokenContext& context, const QString&) {
                Session& session = context.session;
                asOneCommand(context, [&] {
                    // Nothing more runs when askLyricsTidy returns false.
                    if (!lyrics::askLyricsTidy(session))
                        return;
                    const lyrics::LyricsTidyPass& pass = lyrics::lyricsTidyPass(session);
                    // Every tick moves on by a neume; the bound only guards against a document
                    // that keeps giving the same one.
                    const int ticks = 2 * session.document().charactersCount() + 16;
                    for (int i = 0; i < ticks && pass.running(); ++i)
                        lyrics::lyricsTidyTick(session);
                    if (pass.running())
                        lyrics::stopLyricsTidy(session);
                });
            }};
}

} // namespace

std::vector<TokenExtension> initialTokenExtensions()
{
    // The order in which this group's tokens join the shared list.
    return {exportToken(), initialLetterToken(), initialConvertToken(), textBoxToken(), lyricsTidyToken()};
}

} // namespace qz::cli
