// The palette commands that compose ison signs, pen signs, measure bars,
// phthorai, sharps and flats with what stands before the insertion point.
#pragma once

namespace qz {

class CommandRegistry;

// k1 to k8, l1 to l3, pen1 to pen4, di1 to di5, dm4 to dm6, sa1 to sa6, ft1 to ft21.
void registerIsonMeasurePhthoraCommands(CommandRegistry& registry);

} // namespace qz
