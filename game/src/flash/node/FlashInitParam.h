#pragma once

namespace jqv {

class FlashMovieClip;
class FlashPlayer;

// What the builders pass down: the player and the clip under construction (null for the main clip).
struct FlashInitParam {
    FlashPlayer* pPlayer = nullptr;
    FlashMovieClip* pClip = nullptr;
};

} // namespace jqv
