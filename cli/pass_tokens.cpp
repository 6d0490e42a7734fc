/*
 * Defines the convert, convert-other, recolour, recover, paragraph and connect tokens. The two
 * convert tokens activate the conversion window, set its source mode and colour switch, and run
 * the conversion. recolour activates the colour window and performs one row. The plain tokens call
 * one session function inside asOneCommand.
 */
#include "pass_tokens.h"

#include "core/document_port.h"
#include "core/session.h"
#include "extras/connection.h"
#include "extras/convert_window.h"
#include "core/paragraph_format.h"
#include "extras/recolour_window.h"
#include "extras/recovery.h"

namespace qz::cli {

namespace {

using namespace Qt::StringLiterals;


QString keepOrNothing(const QString& head, const QString& rest)
{
    // The empty rest and "keep" are accepted, and anything else is quoted back in the message.
    return rest.isEmpty() || rest == u"keep"_s ? QString() : head + u" takes nothing or keep: "_s + head + u':' + rest;
}

TokenExtension convertToken(const QString& head, SourceMode mode)
{
    return {head, [head](const QString& rest) { return keepOrNothing(head, rest); },
            [mode](TokenContext& context, const QString& rest) {
                Session& session = context.session;
                activateConversionWindow(session);
                ConversionWindow& window = conversionWindow(session);
                window.sourceMode = mode;
                // Colours change only with an empty rest, so "convert:keep" converts and leaves
                // the colours. This run step does not use asOneCommand.
                window.changeColours = rest.isEmpty();
                runConversion(session);
            }};
}

std::optional<int> colourRowOf(const QString& text)
{
    bool ok = false;
    const int row = text.toInt(&ok);
    // The row must parse and lie from 1 to kColourRowCount, as in "recolour:3"; "0" and "x" give
    // nullopt.
    return ok && row >= 1 && row <= kColourRowCount ? std::optional<int>(row) : std::nullopt;
}

TokenExtension recolourToken()
{
    return {u"recolour"_s,
            [](const QString& rest) {
                return colourRowOf(rest) ? QString() : u"recolour wants a row from 1 to 12: recolour:"_s + rest;
            },
            [](TokenContext& context, const QString& rest) {
                activateColourWindow(context.session);
                performColourRow(context.session, *colourRowOf(rest));
            }};
}

// A token that takes nothing after its name.
TokenExtension plainToken(const QString& head, void (*work)(Session&))
{
    // Same check and message form as nothingAfter in the initial tokens.
    return {head,
            [head](const QString& rest) {
                return rest.isEmpty() ? QString() : head + u" takes nothing: "_s + head + u':' + rest;
            },
            [work](TokenContext& context, const QString&) { asOneCommand(context, [&] { work(context.session); }); }};
}

} // namespace

std::vector<TokenExtension> passTokenExtensions()
{
    // The lambda for recover captures nothing, so it converts to the plain function pointer that
    // plainToken takes.
    return {
        convertToken(u"convert"_s, SourceMode::OwnFonts),
        convertToken(u"convert-other"_s, SourceMode::OtherMakers),
        recolourToken(),
        plainToken(u"recover"_s, [](Session& s) { recoverOnDemand(s); }),
        plainToken(u"paragraph"_s, paragraphFormatCommand),
        plainToken(u"connect"_s, connectToDocument),
    };
}

} // namespace qz::cli
