#pragma once

#include <cstdint>
#include <string>

namespace testkit {

// A figure that the world places on the field near the character's arrival tile: its character id,
// the name over its head and its map position.
struct FieldFigure {
    // The client's talk request.
    static constexpr std::uint32_t kTalkRequest = 0x53393da6;

    int cuidLow;
    const char* name;
    float mapX;
    float mapY;

    // The figure's appearance in the area `areaUidLow`, facing the screen with its talk range.
    std::string appearance(int areaUidLow) const;
    // Whether `procedure`, as the client sent it, is a talk request to this figure.
    bool isTalkedToBy(const std::string& procedure) const;
};

} // namespace testkit
