// A started desktop program on a qz home of its own, without the about window
// and the font question, as a user sees it once they are closed.
#pragma once

#include "app/desktop.h"
#include "app/palette_window.h"
#include "app/sign_button.h"

#include "core/command_registry.h"
#include "core/memory_document.h"
#include "core/session.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include <memory>

namespace qz::test {

class DesktopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        app::DesktopOptions options;
        options.home = home.path();
        options.showAbout = false;
        options.askAboutFonts = false;
        options.sets = extraSets();
        desktop = std::make_unique<app::Desktop>(options);
        ASSERT_TRUE(desktop->open());
        desktop->start();
        QApplication::processEvents();
    }
    virtual QStringList extraSets() const { return {}; }

    app::PaletteWindow& horizontal() { return *desktop->palette(PaletteKind::Horizontal); }
    app::PaletteWindow& vertical() { return *desktop->palette(PaletteKind::Vertical); }
    Session& session() { return desktop->session(); }
    int characters() { return session().document().charactersCount(); }

    QTemporaryDir home;
    std::unique_ptr<app::Desktop> desktop;
};

} // namespace qz::test
