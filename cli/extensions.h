// Tokens and verbs that the subsystems add to qz-cli. Each subsystem keeps its
// own in a file of its own here (lyrics_tokens.cpp, serve_verb.cpp, ...) and
// lists them in extensions.cpp.
#pragma once

#include "cli_options.h"
#include "token_runner.h"

#include <QString>
#include <QTextStream>

#include <functional>
#include <vector>

namespace qz::cli {

// A token "HEAD" or "HEAD:REST".
struct TokenExtension {
    QString head;
    // The reason REST is malformed, or an empty text. Runs before any token runs.
    std::function<QString(const QString& rest)> validate;
    std::function<void(TokenContext& context, const QString& rest)> run;
};

// A verb: "qz-cli VERB [options] [operands]".
struct VerbExtension {
    QString verb;
    QString usage;  // one line for the usage text
    std::function<int(const ParsedCommand& command, QTextStream& out, QTextStream& err)> run;
};

const std::vector<TokenExtension>& tokenExtensions();
const std::vector<VerbExtension>& verbExtensions();

} // namespace qz::cli
