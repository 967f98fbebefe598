#pragma once

namespace jqv::chat {

// The channels of the chat input and window. 4 and 6 only carry balloon styles; team messages use
// area addresses, so no server category maps to the team channel.
enum class Channel : int {
    World = 0,
    Area = 1,
    Group = 2,
    Party = 3,
    Reserved4 = 4,
    Direct = 5,
    Reserved6 = 6,
    Team = 7
};

struct ChannelHash {
    int operator()(Channel channel) const { return static_cast<int>(channel); }
};

} // namespace jqv::chat
