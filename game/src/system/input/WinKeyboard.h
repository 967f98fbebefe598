#pragma once

#include "system/input/IKeyboard.h"

#include <array>

namespace jqv {

// The desktop keyboard state. This platform reads no keyboard, so every key reads as neither down,
// up nor pressed.
class WinKeyboard : public IKeyboard {
public:
    static WinKeyboard& getInstance();

    WinKeyboard() = default;

    bool isDown(unsigned key) const override;
    bool isUp(unsigned key) const override;
    bool isPressed(unsigned key) const override;
    void UpdateKeys() override;
    // Disallowing clears both key states; allowing again after that marks the resumption.
    void setAllowUpdate(bool allow) override;

    bool isUpdateAllowed() const { return m_allowUpdate; }
    bool isResumed() const { return m_resumed; }

private:
    static constexpr unsigned kKeyCount = 256;

    std::array<bool, kKeyCount> m_currentKeys{};
    std::array<bool, kKeyCount> m_previousKeys{};
    bool m_allowUpdate = true;
    bool m_resumed = false;
};

} // namespace jqv
