/*
 * Reads and writes one record value through a pointer variant, so every operation below is a visit
 * that picks the branch for the held type. It converts values to and from text, reads and writes
 * them in an INI file, and checks a value against an INI type. A text, integer or flag always has
 * a value. An optional integer can be absent: it shows as empty text, is written to no key, and
 * keeps its current value when its key is missing.
 */
#include "value_ref.h"

#include "ini_file.h"
#include "number.h"

namespace qz {

namespace {

// Merges the lambdas given to it into one visitor, so a single std::visit call can handle every
// alternative of ValueRef.
template <class... F>
struct Overload : F... {
    using F::operator()...;
};
// Lets Overload{...} deduce its bases from the lambda types, so no call has to name them.
template <class... F>
Overload(F...) -> Overload<F...>;

} // namespace

QString valueText(const ValueRef& ref)
{
    return std::visit(Overload{
                          [](QString* p) { return *p; },
                          [](int* p) { return QString::number(*p); },
                          [](bool* p) { return *p ? QStringLiteral("1") : QStringLiteral("0"); },
                          [](std::optional<int>* p) { return *p ? QString::number(**p) : QString(); },
                      },
                      ref);
}

bool setValueText(const ValueRef& ref, const QString& text)
{
    return std::visit(Overload{
                          [&](QString* p) {
                              if (text.contains(u'\n') || text.contains(u'\r'))
                                  return false;
                              *p = text;
                              return true;
                          },
                          [&](int* p) {
                              const auto v = toInt(text);
                              if (!v)
                                  return false;
                              *p = *v;
                              return true;
                          },
                          [&](bool* p) {
                              // Only exact "1" or "0", or true/false in any case, are accepted:
                              // "TRUE" sets true, while "yes" returns false and leaves the flag as
                              // it was.
                              if (text == u"1" || text.compare(u"true", Qt::CaseInsensitive) == 0)
                                  *p = true;
                              else if (text == u"0" || text.compare(u"false", Qt::CaseInsensitive) == 0)
                                  *p = false;
                              else
                                  return false;
                              return true;
                          },
                          [&](std::optional<int>* p) {
                              // Empty text clears the position, so the empty text that valueText
                              // gives for an absent value sets it back to absent.
                              if (text.isEmpty()) {
                                  p->reset();
                                  return true;
                              }
                              const auto v = toInt(text);
                              if (!v)
                                  return false;
                              *p = *v;
                              return true;
                          },
                      },
                      ref);
}

void readIniValue(const ValueRef& ref, const IniFile& ini, const QString& section, const QString& key)
{
    std::visit(Overload{
                   [&](QString* p) { *p = ini.readString(section, key, *p); },
                   [&](int* p) { *p = ini.readInteger(section, key, *p); },
                   [&](bool* p) { *p = ini.readBool(section, key, *p); },
                   [&](std::optional<int>* p) {
                       // The position changes only when the key exists and its text converts to an
                       // integer; otherwise the field keeps whatever it held before.
                       if (const auto text = ini.value(section, key)) {
                           if (const auto v = toInt(*text))
                               *p = *v;
                       }
                   },
               },
               ref);
}

void writeIniValue(const ValueRef& ref, IniFile& ini, const QString& section, const QString& key)
{
    std::visit(Overload{
                   [&](QString* p) { ini.writeString(section, key, *p); },
                   [&](int* p) { ini.writeInteger(section, key, *p); },
                   [&](bool* p) { ini.writeBool(section, key, *p); },
                   [&](std::optional<int>* p) {
                       // An absent position writes nothing, so the key is missing, and a later
                       // readIniValue leaves the field as it is.
                       if (*p)
                           ini.writeInteger(section, key, **p);
                   },
               },
               ref);
}

bool iniTypeFits(IniType type, const ValueRef& ref)
{
    switch (type) {
    case IniType::Text:
        return std::holds_alternative<QString*>(ref);
    case IniType::Integer:
        // An Integer row can carry either a plain or an optional integer; a Colour row takes only
        // a plain int, so a position can never be a colour.
        return std::holds_alternative<int*>(ref) || std::holds_alternative<std::optional<int>*>(ref);
    case IniType::Boolean:
        return std::holds_alternative<bool*>(ref);
    case IniType::Colour:
        return std::holds_alternative<int*>(ref);
    }
    // Reached only when type holds none of the four enumerators.
    return false;
}

} // namespace qz
