// qz [FILE.docx]: the desktop program. One copy per user: a second start hands
// its file to the running copy and ends.
#include "desktop.h"
#include "dialog_prompts.h"
#include "screenshots.h"
#include "single_instance.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>
#include <QTextStream>
#include <QPushButton>

#include <cstdlib>

namespace {

using namespace Qt::StringLiterals;

// Palettes must stay on top and keep out of the keyboard's way, which Wayland does
// not let a program do: run through XWayland when it is there.
void preferX11()
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return;
    if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY") && qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

void alreadyRunning()
{
    QMessageBox box(QMessageBox::Information, u"Ενημέρωση!"_s, u"Το QZ είναι ήδη ανοικτό!"_s);
    box.addButton(u"OK"_s, QMessageBox::AcceptRole);
    // Over the running copy's palettes, which stay on top themselves.
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.exec();
}

} // namespace

int main(int argc, char** argv)
{
    preferX11();
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"qz"_s);
    QApplication::setQuitOnLastWindowClosed(false);

    QCommandLineParser parser;
    parser.setApplicationDescription(qz::app::kApplicationTitle);
    parser.addHelpOption();
    parser.addPositionalArgument(u"FILE.docx"_s, u"the document to open"_s);
    const QCommandLineOption home(u"home"_s, u"the qz home (settings and sets)"_s, u"DIR"_s);
    const QCommandLineOption set(u"set"_s, u"set a settings field after the home is read"_s, u"FIELD=VALUE"_s);
    const QCommandLineOption screenshots(u"screenshots"_s, u"draw every window into PNG files and end"_s, u"DIR"_s);
    const QCommandLineOption noAbout(u"no-about"_s, u"start without the about window"_s);
    parser.addOptions({home, set, screenshots, noAbout});
    parser.process(app);

    qz::app::DesktopOptions options;
    options.file = parser.positionalArguments().value(0);
    options.home = parser.value(home);
    options.sets = parser.values(set);
    options.showAbout = !parser.isSet(noAbout) && !parser.isSet(screenshots);
    options.askAboutFonts = !parser.isSet(screenshots);

    if (parser.isSet(screenshots)) {
        qz::app::Desktop desktop(options);
        // Nobody answers while the windows are drawn: what would be asked is printed.
        desktop.prompts().unattended = [](const QString& text) { QTextStream(stderr) << text << "\n"; };
        if (!desktop.open())
            return EXIT_FAILURE;
        return qz::app::takeScreenshots(desktop, parser.value(screenshots));
    }

    qz::app::SingleInstance instance;
    if (!instance.acquire()) {
        if (!options.file.isEmpty())
            instance.handOver(options.file);
        alreadyRunning();
        return EXIT_SUCCESS;
    }

    qz::app::Desktop desktop(options);
    if (!desktop.open())
        return EXIT_FAILURE;
    QObject::connect(&instance, &qz::app::SingleInstance::fileHandedOver, &desktop,
                     &qz::app::Desktop::openHandedOver);
    desktop.start();
    return app.exec();
}
