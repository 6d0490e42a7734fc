/*
 * Gives SessionValues its factory values and by-name access from the session rows of the shared
 * field table, as settings.cpp does for the record.
 */
#include "session_values.h"

#include "settings_table.h"

namespace qz {

namespace {

// Null for an unknown name and for record rows, so a name such as "normal" is refused here.
const MainFileRow* sessionRow(QStringView field)
{
    const MainFileRow* row = findMainFileRow(field);
    return row && row->inSession ? row : nullptr;
}

} // namespace

// Factory texts go through the same conversion as set(), so an empty position text leaves no
// value.
SessionValues::SessionValues()
{
    for (const MainFileRow& row : mainFileRows()) {
        if (row.inSession)
            setValueText(row.inSession(*this), QString::fromUtf8(row.factory));
    }
}

bool SessionValues::set(const QString& field, const QString& value)
{
    const MainFileRow* row = sessionRow(field);
    return row && setValueText(row->inSession(*this), value);
}

std::optional<QString> SessionValues::get(const QString& field) const
{
    const MainFileRow* row = sessionRow(field);
    if (!row)
        return std::nullopt;
    // The accessor only hands out a pointer; reading through it changes nothing.
    return valueText(row->inSession(const_cast<SessionValues&>(*this)));
}

QStringList SessionValues::fieldNames()
{
    QStringList names;
    for (const MainFileRow& row : mainFileRows()) {
        if (row.inSession)
            names << QString::fromUtf8(row.field);
    }
    return names;
}

} // namespace qz
