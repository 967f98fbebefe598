#pragma once

namespace engine {

// Android key codes; other codes pass through as their number.
enum class KeyCode : int {
    Back = 6,
    Menu = 15,
};

} // namespace engine
