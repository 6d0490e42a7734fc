// The keyboard's commands, by name: the polytonic keyboard panel (pn1 .. pn12,
// pn15, the letters SpeedButton42 .. SpeedButton55, SpeedButton_rm,
// SpeedButton_rk, stigma, koppa, sampi, xiliades, ateleia) and its panel button
// SpeedButton12. The key handler, the capture field and the programmable
// buttons are reached through key_handler.h, capture_field.h and macro_store.h.
#pragma once

namespace qz {
class CommandRegistry;
void registerKeyboardCommands(CommandRegistry& registry);
} // namespace qz
