#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vardel {

// The player's input as a script of one step per line, the stand-in for the touch screen: what is
// touched, where or on which named component, and the waits between. Points are screen pixels from
// the top left of the 720 x 1280 screen, as the screenshots show them.
class InputScript {
public:
    struct Point {
        float x = 0.0f;
        float y = 0.0f;
    };

    struct Step {
        enum class Kind { Tap, Hold, Swipe, Pinch, Back, Text, WaitScene, WaitFor, Wait, Shot };

        Kind kind = Kind::Tap;
        // The line of the file, from 1, for the messages.
        int line = 0;
        // Not before this frame (from 1).
        std::optional<std::uint64_t> atFrame;
        // The component touched at its centre, or waited for, once visible and touchable; empty for
        // `point`.
        std::string component;
        Point point;
        // The end of a swipe.
        Point to;
        // A pinch's finger distances.
        float fromDistance = 0.0f;
        float toDistance = 0.0f;
        // How long a hold, a swipe or a pinch lasts, or a wait waits.
        double seconds = 0.0;
        // A text answer, a scene name or a file.
        std::string text;
    };

    // Null, with `error` naming the line, when the text is not a script.
    static std::optional<InputScript> parse(const std::string& text, std::string& error);
    // Null, with `error` set, when the file cannot be read or is not a script.
    static std::optional<InputScript> read(const std::string& path, std::string& error);
    // The form of the lines, for the program's help.
    static const char* form();

    const std::vector<Step>& steps() const { return m_steps; }

private:
    std::vector<Step> m_steps;
};

} // namespace vardel
