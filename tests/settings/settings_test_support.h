// Helpers for the settings tests: a throw-away qz home and file access.
#pragma once

#include "settings/qz_home.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

// Readable failure messages for texts.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace qz::test {

inline QString fixturePath(const QString& name)
{
    return QStringLiteral(QZ_TEST_DATA_DIR "/settings/") + name;
}

inline QByteArray readBytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

inline void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// A home with files/ and set/ made, as a first run leaves it (default.ini
// included when withDefault).
class TempHome {
public:
    explicit TempHome(bool withDefault = true)
        : home_(dir_.path())
    {
        QDir().mkpath(home_.filesDir());
        QDir().mkpath(home_.setDir());
        if (withDefault)
            writeBytes(home_.defaultFile(), shippedDefaultIni());
    }
    const QzHome& home() const { return home_; }
    QString path(const QString& relative) const { return dir_.path() + u'/' + relative; }

private:
    QTemporaryDir dir_;
    QzHome home_;
};

} // namespace qz::test
