#pragma once

#include <string>

namespace GmClProto {
class t_TelopElement;
}

namespace jqv {

// One telop the server announced.
struct TelopInfo {
    static TelopInfo fromElement(const GmClProto::t_TelopElement& element);

    std::string message;
    // 0 marks a system telop; a smaller number is more important.
    int priority = 0;
    // Kept as received; nothing reads them.
    int flowType = 0;
    int displayPlace = 0;
    // Set once a window has taken the telop for display.
    bool touched = false;
};

} // namespace jqv
