#pragma once

namespace jqv {

// The pictures of one kind of chat balloon: the stretched frame, the tail under it, and how far the
// tail reaches up into the frame.
struct BalloonImageInfo {
    const char* frameImage;
    const char* tailImage;
    float tailOverlap;

    // Null for a balloon type without pictures.
    static const BalloonImageInfo* find(int balloonType);
};

} // namespace jqv
