/*
 * Turns qz-cli token text into Token values and runs them on a session. parseToken first offers
 * the head (the text before the first colon) to each registered token extension, then recognises
 * the built-in forms: a bare word is a command or undo, while caret, select, raw, text, alt and
 * ctrl take operands after the colon. runToken dispatches on the kind, moving the document's
 * selection, typing, setting key state or calling the extension found by its stored index.
 * asOneCommand holds an undo group on the host's current document while the work runs.
 */
#include "token_runner.h"

#include "extensions.h"

#include "core/command_names.h"
#include "core/document_port.h"
#include "core/key_state.h"
#include "core/raw_character.h"
#include "core/session.h"

namespace qz::cli {

namespace {

// Empty for any text QString::toInt rejects, such as an empty string or trailing letters.
std::optional<int> integer(const QString& s)
{
    bool ok = false;
    const int v = s.toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

} // namespace

std::variant<Token, QString> parseToken(const QString& text)
{
    // For "select:3:7" head is "select", rest "3:7" and parts {"3", "7"}; with no colon rest is
    // empty and parts holds one empty string.
    const qsizetype colon = text.indexOf(u':');
    const QString head = colon < 0 ? text : text.left(colon);
    const QString rest = colon < 0 ? QString() : text.mid(colon + 1);
    const QStringList parts = rest.split(u':');
    Token t;
    const auto& extensions = tokenExtensions();
    // Extensions are tried before the built-ins and in registry order, so the first extension
    // whose head matches wins, even over a built-in head such as caret.
    for (std::size_t i = 0; i < extensions.size(); ++i) {
        if (extensions[i].head != head)
            continue;
        if (const QString reason = extensions[i].validate ? extensions[i].validate(rest) : QString();
            !reason.isEmpty())
            return reason;
        t.kind = Token::Extension;
        // The index is only meaningful while tokenExtensions() keeps the same order between
        // parsing and running.
        t.extension = static_cast<int>(i);
        t.name = rest;
        return t;
    }
    if (colon < 0) {
        if (text.isEmpty())
            return QStringLiteral("an empty token");
        if (text.compare(QLatin1String("undo"), Qt::CaseInsensitive) == 0) {
            t.kind = Token::Undo;
            return t;
        }
        t.kind = Token::Command;
        // A bare word names a click handler: "h5" runs "h5Click".
        t.name = text + QStringLiteral("Click");
        return t;
    }
    if (head == QLatin1String("caret")) {
        auto n = integer(rest);
        if (!n) return QStringLiteral("caret wants a number: ") + text;
        t.kind = Token::Caret;
        t.a = *n;
        return t;
    }
    if (head == QLatin1String("select")) {
        // Exactly two parts are needed, so "select:3" and "select:1:2:3" are both refused.
        auto s = parts.size() == 2 ? integer(parts[0]) : std::nullopt;
        auto e = parts.size() == 2 ? integer(parts[1]) : std::nullopt;
        if (!s || !e) return QStringLiteral("select wants S:E: ") + text;
        t.kind = Token::Select;
        t.a = *s;
        t.b = *e;
        return t;
    }
    if (head == QLatin1String("raw")) {
        if (parts.size() < 2 || parts.size() > 3 || parts[0].isEmpty())
            return QStringLiteral("raw wants FONT:HHHH[:SIZE]: ") + text;
        bool ok = false;
        const uint code = parts[1].toUInt(&ok, 16);
        // Codes above FFFF are refused because runToken passes the code on as a single char16_t.
        if (!ok || code > 0xFFFF) return QStringLiteral("raw wants a hexadecimal code up to FFFF: ") + text;
        t.kind = Token::Raw;
        t.name = parts[0];
        t.a = static_cast<int>(code);
        if (parts.size() == 3) {
            const float size = parts[2].toFloat(&ok);
            // Without a third part size stays empty and runToken uses the context's musicSize.
            if (!ok || size <= 0) return QStringLiteral("raw wants a positive size: ") + text;
            t.size = size;
        }
        return t;
    }
    if (head == QLatin1String("text")) {
        t.kind = Token::Text;
        t.name = rest;
        return t;
    }
    if (head == QLatin1String("alt") || head == QLatin1String("ctrl")) {
        if (rest != QLatin1String("on") && rest != QLatin1String("off"))
            return head + QStringLiteral(" wants on or off: ") + text;
        t.kind = head == QLatin1String("alt") ? Token::Alt : Token::Ctrl;
        t.on = rest == QLatin1String("on");
        return t;
    }
    return QStringLiteral("unknown token ") + text;
}

void runToken(TokenContext& context, const Token& t)
{
    Session& session = context.session;
    switch (t.kind) {
    case Token::Command:
        session.run(t.name);  // a name that matches no command does nothing
        return;
    case Token::Undo:
        session.run(cmd::SpeedButton4Click);
        return;
    case Token::Caret: {
        DocumentPort& doc = session.document();
        // A negative caret counts back from the end: with 100 characters, caret:-1 puts the caret
        // at 99.
        const int p = t.a < 0 ? doc.charactersCount() + t.a : t.a;
        doc.setRange(p, p);
        return;
    }
    case Token::Select:
        session.document().setRange(t.a, t.b);
        return;
    case Token::Raw:
        typeRawCharacter(session.document(), t.name, static_cast<char16_t>(t.a), t.size.value_or(context.musicSize));
        return;
    case Token::Text: {
        DocumentPort& doc = session.document();
        // The group makes the whole typed text a single undo step.
        UndoGroup group(&doc);
        doc.typeText(t.name);
        return;
    }
    case Token::Alt:
        context.keys.alt = t.on;
        return;
    case Token::Ctrl:
        context.keys.ctrl = t.on;
        return;
    case Token::Extension:
        tokenExtensions().at(static_cast<std::size_t>(t.extension)).run(context, t.name);
        return;
    }
}

void asOneCommand(TokenContext& context, const std::function<void()>& work)
{
    // The group is held for the whole of work, so everything it changes in the current document
    // belongs to the same undo step.
    UndoGroup group(context.session.host().currentDocument());
    work();
}

} // namespace qz::cli
