/*
 * Builds the usage text and turns the argument list, without the program name, into a
 * ParsedCommand. The first argument is taken as the verb without any check. The rest are read left
 * to right: options fill RunOptions and every other word is collected as a token. For verbs other
 * than run, the collected words then move to operands. Parsing stops at the first bad argument,
 * and the reason is left in error with whatever fields were read before it. The usage text puts
 * one line for each registered verb extension after the fixed text.
 */
#include "cli_options.h"

#include "extensions.h"

namespace qz::cli {

QString usage()
{
    // The extension lines are gathered first and the fixed text is prepended to them, so extension
    // verbs are listed last, each indented by two spaces and ending in a newline.
    QString extra;
    for (const VerbExtension& verb : verbExtensions())
        extra += QStringLiteral("  ") + verb.usage + u'\n';
    return extra.prepend(QStringLiteral(
        "usage:\n"
        "  qz-cli run [options] [TOKEN...]\n"
        "    --home DIR              qz home\n"
        "    --doc FILE.docx         open this document (default: a new empty one)\n"
        "    --out FILE.docx         save the document there after the tokens ran\n"
        "    --set FIELD=VALUE       set a settings field (repeatable)\n"
        "    --answer yes|no|cancel  the answer to every question (default no)\n"
        "    --fixed-metrics         every character is round(0.6 x size x 96/72) pixels wide\n"
        "    --script FILE           more tokens, one per line (\"-\" = standard input)\n"
        "    --dump                  print the document as JSON after the tokens\n"
        "    --dump-settings         print the settings after the tokens as FIELD=VALUE lines\n"
        "  tokens: NAME | caret:N | select:S:E | raw:FONT:HHHH[:SIZE] | text:STRING |\n"
        "          alt:on|off | ctrl:on|off | undo\n"
        "  qz-cli dump FILE.docx\n"
        "  qz-cli settings [--home DIR]          print the settings as FIELD=VALUE lines\n"
        "  qz-cli set-save NAME [--home DIR]     save the settings as the named set\n"
        "  qz-cli set-apply NAME [--home DIR]    apply the named set and keep it in QZ.ini\n"
        "  qz-cli set-delete NAME [--home DIR] [--answer yes|no]   delete the named set\n"
        "  qz-cli factory-reset [--home DIR]     bring back the factory settings\n"));
}

ParsedCommand parseCommandLine(const QStringList& arguments)
{
    ParsedCommand parsed;
    // With an empty list the verb stays empty and only error is set.
    if (arguments.isEmpty()) {
        parsed.error = QStringLiteral("no command given");
        return parsed;
    }
    parsed.verb = arguments.first();
    RunOptions& o = parsed.run;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        // Takes the next argument by advancing the loop's own index, so the loop resumes after the
        // value. At the end of the list it sets error and returns nullopt, and every caller then
        // returns at once; ["run", "--doc"] gives "--doc needs a value".
        auto value = [&]() -> std::optional<QString> {
            if (i + 1 >= arguments.size()) {
                parsed.error = a + QStringLiteral(" needs a value");
                return std::nullopt;
            }
            return arguments[++i];
        };
        if (a == QLatin1String("--home")) {
            // These are plain assignments, so a repeated option keeps its last value.
            if (auto v = value()) o.home = *v; else return parsed;
        } else if (a == QLatin1String("--doc")) {
            if (auto v = value()) o.doc = *v; else return parsed;
        } else if (a == QLatin1String("--out")) {
            if (auto v = value()) o.out = *v; else return parsed;
        } else if (a == QLatin1String("--script")) {
            if (auto v = value()) o.script = *v; else return parsed;
        } else if (a == QLatin1String("--set")) {
            auto v = value();
            if (!v) return parsed;
            const auto eq = v->indexOf(u'=');
            // indexOf gives -1 when there is no '=' and 0 for an empty field name like "=x", and
            // both are rejected. Only the first '=' splits: "a=b=c" becomes ("a", "b=c"), and "a="
            // gives an empty value.
            if (eq <= 0) {
                parsed.error = QStringLiteral("--set wants FIELD=VALUE, not ") + *v;
                return parsed;
            }
            // Pairs keep command-line order, and a repeated field is kept twice.
            o.sets.emplace_back(v->left(eq), v->mid(eq + 1));
        } else if (a == QLatin1String("--answer")) {
            auto v = value();
            if (!v) return parsed;
            // answerGiven tells apart an explicit answer from the default No left in answer.
            o.answerGiven = true;
            if (*v == QLatin1String("yes")) o.answer = Answer::Yes;
            else if (*v == QLatin1String("no")) o.answer = Answer::No;
            else if (*v == QLatin1String("cancel")) o.answer = Answer::Cancel;
            else {
                parsed.error = QStringLiteral("--answer wants yes, no or cancel");
                return parsed;
            }
        } else if (a == QLatin1String("--fixed-metrics")) {
            o.fixedMetrics = true;
        } else if (a == QLatin1String("--port") && parsed.verb != QLatin1String("run")) {
            // A verb's own option (serve): it reads it from its operands.
            auto v = value();
            if (!v) return parsed;
            // The option and its value are kept as two tokens in order, so the move below hands
            // them to the verb as operands; for run, --port falls to the unknown-option branch.
            o.tokens << a << *v;
        } else if (a == QLatin1String("--dump")) {
            o.dump = true;
        } else if (a == QLatin1String("--dump-settings")) {
            o.dumpSettings = true;
        } else if (a.startsWith(QLatin1String("--"))) {
            parsed.error = QStringLiteral("unknown option ") + a;
            return parsed;
        } else {
            o.tokens << a;
        }
    }
    // For ["dump", "a.docx"] this leaves operands ["a.docx"] and run.tokens empty, so only run
    // ever keeps tokens there.
    if (parsed.verb != QLatin1String("run")) {
        parsed.operands = o.tokens;
        o.tokens.clear();
    }
    return parsed;
}

} // namespace qz::cli
