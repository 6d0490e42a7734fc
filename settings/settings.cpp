/*
 * Gives the record its factory values and by-name access from the record rows of the field table.
 */
#include "settings.h"

#include "settings_table.h"

namespace qz {

namespace {

// Null for unknown names and for session rows, so set("Micro", ...) is refused.
const MainFileRow* recordRow(QStringView field)
{
    const MainFileRow* row = findMainFileRow(field);
    return row && row->inRecord ? row : nullptr;
}

} // namespace

Settings::Settings()
{
    for (const MainFileRow& row : mainFileRows()) {
        if (row.inRecord)
            setValueText(row.inRecord(*this), QString::fromUtf8(row.factory));
    }
}

bool Settings::set(const QString& field, const QString& value)
{
    const MainFileRow* row = recordRow(field);
    // False when the name is unknown or setValueText cannot convert the text, for example "abc"
    // for a colour.
    return row && setValueText(row->inRecord(*this), value);
}

std::optional<QString> Settings::get(const QString& field) const
{
    const MainFileRow* row = recordRow(field);
    if (!row)
        return std::nullopt;
    // The accessor only hands out a pointer; reading through it changes nothing.
    return valueText(row->inRecord(const_cast<Settings&>(*this)));
}

QStringList Settings::fieldNames()
{
    QStringList names;
    for (const MainFileRow& row : mainFileRows()) {
        if (row.inRecord)
            names << QString::fromUtf8(row.field);
    }
    return names;
}

QString formatSettings(const Settings& settings)
{
    QString out;
    for (const QString& name : Settings::fieldNames())
        out += name + u'=' + *settings.get(name) + u'\n';
    return out;
}

} // namespace qz
