/*
 * Joins the quality-sign, placement and time-sign command lists into one vector. Registration and
 * the name list each rebuild it on every call, so both always see the same commands in the same
 * order.
 */
#include "quality_commands.h"

#include "breath_time.h"
#include "quality_placement.h"
#include "quality_signs.h"

namespace qz {

namespace {

std::vector<quality::NamedCommand> allCommands()
{
    std::vector<quality::NamedCommand> all = quality::qualitySignCommands();
    for (auto part : {quality::qualityPlacementCommands(), quality::timeSignCommands()})
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

} // namespace

void registerQualityAndTimeCommands(CommandRegistry& registry) { quality::addCommands(registry, allCommands()); }

QStringList qualityAndTimeCommandNames()
{
    QStringList names;
    for (const quality::NamedCommand& command : allCommands())
        names << command.name;
    return names;
}

} // namespace qz
