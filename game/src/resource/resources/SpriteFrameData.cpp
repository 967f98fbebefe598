/*
 * Parses sprite sheet bytes in two steps that share one frame map. readFrameData splits the bytes
 * into named records and stores pointers into them, without creating engine objects.
 * buildSpriteFrameData later decodes those pointers into sprite frames, so the byte vector must
 * stay alive and unmoved between the two calls.
 */
#include "resource/resources/SpriteFrameData.h"

#include "base/logging/Log.h"

#include <cstdint>

namespace jqv::sprite_sheet {

namespace {

constexpr unsigned char kMarker[2] = {0x04, 0x02};
constexpr std::size_t kHeaderSize = 3;
constexpr std::size_t kRecordDataSize = 18;

// Reads the index-th 16-bit field, low byte first. Bytes FE FF combine to 0xFFFE, which the signed
// cast turns into -2.
float readSigned16(const unsigned char* data, int index)
{
    const unsigned char* field = data + 2 * index;
    return static_cast<float>(
        static_cast<std::int16_t>(static_cast<std::uint16_t>(field[0] | field[1] << 8)));
}

} // namespace

bool readFrameData(const std::vector<unsigned char>& bytes,
                   std::unordered_map<std::string, SpriteFrameData>& frames, std::string& textureName)
{
    frames.clear();
    textureName.clear();
    if (bytes.size() < sizeof kMarker || bytes[0] != kMarker[0] || bytes[1] != kMarker[1]) {
        return false;
    }
    // The size is tested before bytes[2], so data ending after the marker never has its length
    // byte read.
    if (bytes.size() < kHeaderSize || bytes.size() < kHeaderSize + bytes[2]) {
        log::push(log::Resource, log::Error, "[SpriteSheet] The texture name is cut short.");
        return false;
    }
    const std::size_t nameLength = bytes[2];
    textureName.assign(bytes.begin() + kHeaderSize,
                       bytes.begin() + static_cast<std::ptrdiff_t>(kHeaderSize + nameLength));
    std::size_t position = kHeaderSize + nameLength;
    while (position < bytes.size()) {
        const std::size_t frameNameLength = bytes[position];
        // A length byte, the name and 18 data bytes: a 5-character name makes a 24-byte record.
        const std::size_t recordSize = 1 + frameNameLength + kRecordDataSize;
        if (bytes.size() - position < recordSize) {
            log::push(log::Resource, log::Error,
                      "[SpriteSheet] The last frame record is cut short at byte %zu.", position);
            break;
        }
        const unsigned char* name = bytes.data() + position + 1;
        // emplace leaves an existing entry untouched, which is how the first record of a duplicate
        // name wins.
        frames.emplace(std::string(name, name + frameNameLength),
                       SpriteFrameData{name + frameNameLength, nullptr});
        position += recordSize;
    }
    return true;
}

bool buildSpriteFrameData(std::unordered_map<std::string, SpriteFrameData>& frames)
{
    bool allMade = true;
    for (auto& [name, frame] : frames) {
        if (!frame.data) {
            continue;
        }
        const unsigned char* data = frame.data;
        const engine::Rect rect(readSigned16(data, 0), readSigned16(data, 1), readSigned16(data, 2),
                                readSigned16(data, 3));
        const engine::Vec2 offset(readSigned16(data, 4), readSigned16(data, 5));
        const engine::Size untrimmedSize(readSigned16(data, 6), readSigned16(data, 7));
        // Field 8 is the ninth and last of the 18 bytes; any non-zero value means rotated.
        const bool rotated = readSigned16(data, 8) != 0.0f;
        frame.pSpriteFrame = engine::SpriteFrame::createWithoutTexture(rect, rotated, offset, untrimmedSize);
        if (!frame.pSpriteFrame) {
            log::push(log::Resource, log::Error, "%s(%d): SpriteFrame create failed. %s", __FILE__, __LINE__,
                      name.c_str());
            allMade = false;
        }
    }
    // Refused frames lose their pointer too, so none outlives the file bytes and a second call
    // builds nothing.
    for (auto& entry : frames) {
        entry.second.data = nullptr;
    }
    return allMade;
}

} // namespace jqv::sprite_sheet
