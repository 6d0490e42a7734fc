/*
 * Drives the application through its named commands to draw each palette state, the about window
 * and a sample document into PNG files, plus a PDF of the document. Each palette state is reached
 * by running commands, saved, then reached back by running the same commands a second time, so the
 * next picture starts from where the previous one began. Every result is folded into one flag, so
 * a failed file does not stop the later pictures but still turns the exit code into 1.
 */
#include "screenshots.h"

#include "about_window.h"
#include "desktop.h"
#include "palette_window.h"

#include "app/docview/document_window.h"
#include "core/command_names.h"
#include "core/session.h"
#include "lyrics/lyrics_window.h"
#include "lyrics/neume_navigation.h"
#include "shell/palette_pages.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>
#include <QWidget>

#include <cstdio>

namespace qz::app {

using namespace Qt::StringLiterals;

namespace {

bool save(QWidget* widget, const QString& folder, const QString& name)
{
    // Pending layout and paint work from the commands just run is handled first, so the grab shows
    // the new state rather than the previous one.
    QApplication::processEvents();
    const QString path = QDir(folder).filePath(name + u".png"_s);
    const bool ok = widget->grab().save(path);
    QTextStream(stdout) << (ok ? "wrote " : "could not write ") << path << "\n";
    return ok;
}

} // namespace

int takeScreenshots(Desktop& desktop, const QString& folder)
{
    QDir().mkpath(folder);
    desktop.start();
    bool ok = true;
    for (PaletteKind kind : {PaletteKind::Horizontal, PaletteKind::Vertical}) {
        PaletteWindow* p = desktop.palette(kind);
        const QString tag = kind == PaletteKind::Horizontal ? u"palette-h"_s : u"palette-v"_s;
        p->show();
        // The save comes before `&& ok` so it runs even after an earlier failure; written as `ok
        // && save(...)` it would be skipped once ok turned false.
        ok = save(p, folder, tag + u"-first-pages"_s) && ok;
        // Every place on its second page, then back.
        for (const PageSwitch& row : pageSwitches())
            desktop.run(row.command);
        ok = save(p, folder, tag + u"-second-pages"_s) && ok;
        for (const PageSwitch& row : pageSwitches())
            desktop.run(row.command);
        // Each panel is opened by its command, pictured and closed by the same command; the name
        // becomes the file suffix, e.g. palette-h-phthorai.png.
        const struct {
            const char16_t* command;
            const char16_t* name;
        } panels[] = {
            {u"SpeedButton27Click", u"-phthorai"},
            {u"SpeedButton11Click", u"-initial-martyriae"},
            {u"SpeedButton12Click", u"-polytonic"},
            {u"SpeedButton18Click", u"-tidy-up"},
        };
        for (const auto& panel : panels) {
            desktop.run(QString::fromUtf16(panel.command));
            ok = save(p, folder, tag + QString::fromUtf16(panel.name)) && ok;
            desktop.run(QString::fromUtf16(panel.command));
        }
        // Run twice around the picture, as with the panels, so the next palette starts from the
        // same faces.
        desktop.run(u"SpeedButton1Click"_s);
        ok = save(p, folder, tag + u"-old-signs"_s) && ok;
        desktop.run(u"SpeedButton1Click"_s);
        p->hide();
    }
    desktop.showAbout();
    ok = save(desktop.aboutWindow(), folder, u"about"_s) && ok;
    desktop.aboutWindow()->hide();

    // Without a document window neither the document picture nor the PDF is made, and the result
    // is left as it was.
    if (QWidget* doc = desktop.documentWindow()) {
        // A short chant: neumes from the palettes, then a syllable under each of the first
        // three through the lyrics window's entry, as a chanter enters them.
        for (const QString& command : {u"a1Click"_s, u"c4Click"_s, u"a1Click"_s, u"c4Click"_s, u"a1Click"_s})
            desktop.run(command);
        Session& session = desktop.session();
        // The range is put at the very start so that the forward search finds the first neume.
        session.document().setRange(0, 0);
        lyrics::find(session, lyrics::Direction::Forward, 1);  // the first neume
        for (const QString& syllable : {u"Κύ"_s, u"ρι"_s, u"ε"_s}) {
            lyrics::lyricsWindow(session).Edit1.setText(syllable);
            desktop.run(cmd::TpoihtikoForm_SpeedButton16Click);
        }
        ok = save(doc, folder, u"document"_s) && ok;
        // The PDF is only written when the window is a DocumentWindow; otherwise qobject_cast
        // gives null and the step is skipped.
        if (auto* window = qobject_cast<docview::DocumentWindow*>(doc)) {
            const QString pdf = QDir(folder).filePath(u"document.pdf"_s);
            const bool written = window->exportPdfTo(pdf);
            QTextStream(stdout) << (written ? "wrote " : "could not write ") << pdf << "\n";
            ok = written && ok;
        }
    }
    return ok ? 0 : 1;
}

} // namespace qz::app
