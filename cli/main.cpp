#include "cli/cli_app.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    QTextStream in(stdin);
    const int code = qz::cli::runCli(app.arguments().mid(1), out, err, &in);
    out.flush();
    err.flush();
    return code;
}
