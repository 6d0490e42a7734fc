// qz-cli tokens: parsed first (a malformed one is bad usage and nothing runs),
// then run in order on a session.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <variant>

namespace qz {
class Session;
class ManualKeyState;
}

namespace qz::cli {

struct Token {
    enum Kind { Command, Undo, Caret, Select, Raw, Text, Alt, Ctrl, Extension } kind = Command;
    QString name;      // Command: the handler name; Raw: the font; Text: the text; Extension: REST
    int a = 0;         // Caret: N; Select: S; Raw: the code
    int b = 0;         // Select: E
    std::optional<float> size;  // Raw
    bool on = false;   // Alt, Ctrl
    int extension = -1;  // Extension: its index in tokenExtensions()
};

// The token, or the reason it is malformed.
std::variant<Token, QString> parseToken(const QString& text);

struct TokenContext {
    Session& session;
    ManualKeyState& keys;
    float musicSize = 22.0f;  // the size raw characters take when the token gives none
};

void runToken(TokenContext& context, const Token& token);

// Everything a token does to the document is one undo step, as a command is. A failure
// goes on to the caller, which shows it as the general error report does.
void asOneCommand(TokenContext& context, const std::function<void()>& work);

} // namespace qz::cli
