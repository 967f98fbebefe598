#pragma once

#include "engine/base/RefPtr.h"
#include "engine/pictures/SpriteFrame.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace jqv::sprite_sheet {

// One frame of a sprite sheet: its record's 18 data bytes inside the sheet's file data (only until
// the frames are built), then the engine sprite frame made from them.
struct SpriteFrameData {
    const unsigned char* data = nullptr;
    engine::RefPtr<engine::SpriteFrame> pSpriteFrame;
};

// Reads ".bss" frame data: the marker 04 02, the texture file name, then frame records to the end.
// The first record of a name wins. A record cut short by the end of the data is dropped with a log
// line, keeping the whole ones before it. False, with no frames and no texture name, for data
// without the marker or whose texture name is cut short.
bool readFrameData(const std::vector<unsigned char>& bytes,
                   std::unordered_map<std::string, SpriteFrameData>& frames, std::string& textureName);

// Makes the engine sprite frames, without a texture, from the data pointers, which it then clears.
// A frame the engine refuses is logged and left without a sprite frame. True when every frame was made.
bool buildSpriteFrameData(std::unordered_map<std::string, SpriteFrameData>& frames);

} // namespace jqv::sprite_sheet
