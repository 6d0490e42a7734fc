// Whether Alt or Ctrl is held at this moment. The GUI asks the window system;
// tests and scripts hold the keys by hand.
#pragma once

namespace qz {

class KeyState {
public:
    virtual ~KeyState() = default;
    virtual bool altDown() const = 0;
    virtual bool ctrlDown() const = 0;
};

class ManualKeyState : public KeyState {
public:
    bool alt = false;
    bool ctrl = false;
    bool altDown() const override { return alt; }
    bool ctrlDown() const override { return ctrl; }
};

} // namespace qz
