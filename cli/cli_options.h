// The command line of qz-cli.
#pragma once

#include "core/prompts.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace qz::cli {

struct RunOptions {
    QString home;
    QString doc;
    QString out;
    std::vector<std::pair<QString, QString>> sets;  // FIELD, VALUE in order
    Answer answer = Answer::No;
    bool answerGiven = false;
    bool fixedMetrics = false;
    QString script;
    bool dump = false;
    bool dumpSettings = false;
    QStringList tokens;
};

struct ParsedCommand {
    QString verb;         // "run", "dump", ...
    RunOptions run;       // the options (every verb takes --home and --answer)
    QStringList operands; // the words of verbs other than "run"
    QString error;        // bad usage when not empty
};

ParsedCommand parseCommandLine(const QStringList& arguments);  // arguments without the program name
QString usage();

} // namespace qz::cli
