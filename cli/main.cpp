#include "cli_app.h"

#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>

namespace {

// Standard error carries the program's "Caption: text" lines; Qt's own notes (a missing
// runtime folder, font substitutions) are kept for those who ask with QZ_DEBUG.
void qtMessages(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtCriticalMsg || type == QtFatalMsg || qEnvironmentVariableIsSet("QZ_DEBUG"))
        fprintf(stderr, "%s\n", qPrintable(text));
}

} // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(qtMessages);
    // Fonts are measured without a display: the offscreen platform serves a headless run.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    QTextStream in(stdin);
    const int code = qz::cli::runCli(app.arguments().mid(1), out, err, &in);
    out.flush();
    err.flush();
    return code;
}
