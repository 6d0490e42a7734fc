// A session with the export and initial-letter commands and a way to write a
// character with a given size, position and spacing.
#pragma once

#include "tests/support/session_fixture.h"

#include "extras/export_file.h"
#include "extras/initial_commands.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

namespace qz::test {

using namespace Qt::StringLiterals;

inline const QByteArray kStar = " \"*\" ";

class ExportTest : public SessionTest {
protected:
    ExportTest()
    {
        doc();
    }

    // Types code in font at size with the position and spacing given.
    void put(const QString& font, char16_t code, float size = 22.0f, int position = 0, float spacing = 0.0f)
    {
        const int at = doc().selectionEnd();
        raw(font, code, size);
        doc().setRange(at, at + 1);
        Font f;
        f.position = position;
        f.spacing = spacing;
        doc().setSelectionFont(f);
        doc().setRange(at + 1, at + 1);
    }

    void paragraphEnd() { doc().typeText(u"\r"_s); }

    QByteArray stream(ExportProgress* progress = nullptr)
    {
        return exportStream(doc(), session.roleFonts(), progress);
    }

    static QByteArray read(const QString& path)
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return "<missing>";
        return f.readAll();
    }

    QTemporaryDir dir;
};

} // namespace qz::test
