/*
 * Runs the qz-cli command line: runCli parses the arguments and hands them by verb to run, dump,
 * the settings verbs, a registered verb extension or help. The run verb gathers its tokens, parses
 * them all, opens one CliSession, runs each token against it, saves, then optionally writes the
 * document as JSON and the settings. The settings verbs open the qz home, load its settings, act
 * on them, and save when the settings change. Every path ends in kOk, kUsage or kFileError.
 */
#include "cli_app.h"

#include "cli_options.h"
#include "cli_session.h"
#include "io/docx_document.h"
#include "extensions.h"
#include "json_dump.h"
#include "token_runner.h"

#include "core/command_registry.h"
#include "core/key_state.h"
#include "core/memory_host.h"
#include "core/recording_prompts.h"
#include "core/session.h"
#include "core/text_measure.h"
#include "core/core_commands.h"

#include "settings/settings_api.h"

#include <QFile>

#include <exception>

namespace qz::cli {

namespace {

constexpr int kOk = kExitOk;
constexpr int kFileError = kExitFileError;
constexpr int kUsage = kExitUsage;


// Reads the script's tokens, one per line; blank lines are skipped.
bool readScript(const QString& path, QTextStream* in, QStringList& tokens, QTextStream& err)
{
    QString text;
    // A path of "-" reads the script from the given input stream; with no stream the script cannot
    // be read and the run stops as a file error.
    if (path == QLatin1String("-")) {
        if (!in) {
            err << "qz-cli: no standard input to read the script from\n";
            return false;
        }
        text = in->readAll();
    } else {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            err << "qz-cli: cannot read the script " << path << ": " << file.errorString() << "\n";
            return false;
        }
        text = QString::fromUtf8(file.readAll());
    }
    // Splitting on LF and chopping one trailing CR accepts both LF and CRLF scripts; only the
    // emptiness test trims, so a kept token keeps its own spaces.
    for (QString line : text.split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (!line.trimmed().isEmpty())
            tokens << line;
    }
    return true;
}

int runVerb(const RunOptions& options, QTextStream& out, QTextStream& err, QTextStream* in)
{
    // Tokens given on the command line come first and the script's tokens are appended after them.
    QStringList words = options.tokens;
    if (!options.script.isEmpty() && !readScript(options.script, in, words, err))
        return kFileError;
    std::vector<Token> tokens;
    // Every token is parsed before the session opens, so one bad token returns kUsage without
    // opening, changing or saving any document.
    for (const QString& word : words) {
        auto parsed = parseToken(word);
        if (auto* reason = std::get_if<QString>(&parsed)) {
            err << "qz-cli: " << *reason << "\n";
            return kUsage;
        }
        tokens.push_back(std::get<Token>(parsed));
    }
    CliSession cli(err);
    if (const int code = cli.open(options); code != kOk)
        return code;
    Session& session = cli.session();
    TokenContext context{session, cli.keys()};
    // The music size comes from the MMegethos setting only when it reads as a positive integer;
    // otherwise the context keeps its own size.
    if (const auto size = toInt(session.settings().MMegethos); size && *size > 0)
        context.musicSize = static_cast<float>(*size);

    // A token that throws becomes an error message through the session's prompts and the loop goes
    // on, so the document is still saved afterwards.
    for (const Token& token : tokens) {
        try {
            runToken(context, token);
        } catch (const std::exception& e) {
            // A fixture token that fails is reported like any failure and the script goes on.
            session.prompts().message(QStringLiteral("QZ"), QString::fromUtf8(e.what()), Severity::Error);
        }
    }
    // Saving comes before the dumps: a failed save returns its code and nothing is dumped.
    if (const int code = cli.saveTo(options.out); code != kOk)
        return code;
    if (options.dump)
        out << documentJson(cli.host().memoryDocument(), session.undoSteps()) << "\n";
    if (options.dumpSettings)
        out << formatSettings(session.settings());
    return kOk;
}

// The verbs that work on the qz home's settings files.
int settingsVerb(const ParsedCommand& parsed, QTextStream& out, QTextStream& err)
{
    const QString& verb = parsed.verb;
    // "settings" and "factory-reset" take no operand; set-save, set-apply and set-delete each want
    // exactly one non-empty set name.
    const bool named = verb != QLatin1String("settings") && verb != QLatin1String("factory-reset");
    if (parsed.operands.size() != (named ? 1 : 0) || (named && parsed.operands.first().isEmpty())) {
        err << "qz-cli: " << verb << (named ? " wants one set name\n" : " takes no operand\n") << usage();
        return kUsage;
    }
    try {
        const QzHome home = openHome(parsed.run.home);
        Settings settings;
        SessionValues values;
        loadSettings(home, settings, values);
        const QString name = named ? parsed.operands.first() : QString();
        const QString extension = setExtension(SetKind::Settings);
        // The set extension is added unless already there, so a name given with or without it
        // gives the same file; set-save strips it again and takes the bare name.
        const QString fileName = name.endsWith(extension) ? name : name + extension;
        if (verb == QLatin1String("settings")) {
            out << formatSettings(settings);
        } else if (verb == QLatin1String("set-save")) {
            saveSettingsSet(home, fileName.chopped(extension.size()), settings, values);
        } else if (verb == QLatin1String("set-apply")) {
            // The settings are saved only when the named set was found and applied.
            if (!applySettingsSet(home, fileName, settings, values)) {
                err << "qz-cli: no settings set " << name << "\n";
                return kFileError;
            }
            saveSettings(home, settings, values);
        } else if (verb == QLatin1String("set-delete")) {
            // The user named the set on the command line: that is the Yes, unless --answer says otherwise.
            const Answer answer = parsed.run.answerGiven ? parsed.run.answer : Answer::Yes;
            // The question is written to err and answered from the chosen answer, so set-delete
            // never waits for input.
            const AskYesNo ask = [&](const QString& caption, const QString& text) {
                err << caption << ": " << text << "\n";
                return answer == Answer::Yes;
            };
            deleteSet(home, fileName, ask);
        } else {
            // Reached only by factory-reset, the one verb left of the five that lead here.
            factoryReset(home, settings, values);
            saveSettings(home, settings, values);
        }
    } catch (const std::exception& e) {
        err << "qz-cli: " << QString::fromUtf8(e.what()) << "\n";
        return kFileError;
    }
    return kOk;
}

int dumpVerb(const QStringList& operands, QTextStream& out, QTextStream& err)
{
    if (operands.size() != 1) {
        err << "qz-cli: dump wants one file\n" << usage();
        return kUsage;
    }
    try {
        // The file is read directly, with no session, so there are no undo steps to add to the
        // JSON.
        auto document = openDocxDocument(operands.first());
        out << documentJson(*document, std::nullopt) << "\n";
    } catch (const std::exception& e) {
        err << "qz-cli: " << QString::fromUtf8(e.what()) << "\n";
        return kFileError;
    }
    return kOk;
}

} // namespace

int runCli(const QStringList& arguments, QTextStream& out, QTextStream& err, QTextStream* in)
{
    const ParsedCommand parsed = parseCommandLine(arguments);
    if (!parsed.error.isEmpty()) {
        err << "qz-cli: " << parsed.error << "\n" << usage();
        return kUsage;
    }
    if (parsed.verb == QLatin1String("run"))
        return runVerb(parsed.run, out, err, in);
    if (parsed.verb == QLatin1String("dump"))
        return dumpVerb(parsed.operands, out, err);
    // Built-in verbs are matched before the extensions, so an extension with a built-in verb's
    // name never runs; help is checked only after the extensions.
    for (const char* verb : {"settings", "set-save", "set-apply", "set-delete", "factory-reset"})
        if (parsed.verb == QLatin1String(verb))
            return settingsVerb(parsed, out, err);
    for (const VerbExtension& verb : verbExtensions())
        if (parsed.verb == verb.verb)
            return verb.run(parsed, out, err);
    if (parsed.verb == QLatin1String("help") || parsed.verb == QLatin1String("--help")) {
        out << usage();
        return kOk;
    }
    err << "qz-cli: unknown command " << parsed.verb << "\n" << usage();
    return kUsage;
}

} // namespace qz::cli
