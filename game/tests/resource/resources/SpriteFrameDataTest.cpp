/*
 * Checks the two steps that turn sprite sheet bytes into frames. First readFrameData checks the
 * marker, takes the texture name and notes for each frame where its values lie in the buffer; then
 * buildSpriteFrameData makes the sprite frames from those places. The buffer must therefore live
 * until the second step is done. The helpers write sheets byte by byte, so the tests can repeat
 * names, spoil the marker or cut the data at a chosen place.
 */
#include "../../system/LogCapture.h"

#include "resource/resources/SpriteFrameData.h"

#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

namespace {

using jqv::sprite_sheet::SpriteFrameData;
using Frames = std::unordered_map<std::string, SpriteFrameData>;

std::vector<unsigned char> sheetHeader(const std::string& texture)
{
    // The marker 04 02 is followed by one length byte and the name without a terminator, so a name
    // can have at most 255 characters.
    std::vector<unsigned char> bytes = {0x04, 0x02, static_cast<unsigned char>(texture.size())};
    bytes.insert(bytes.end(), texture.begin(), texture.end());
    return bytes;
}

void appendRecord(std::vector<unsigned char>& bytes, const std::string& name,
                  std::initializer_list<std::int16_t> values)
{
    bytes.push_back(static_cast<unsigned char>(name.size()));
    bytes.insert(bytes.end(), name.begin(), name.end());
    for (std::int16_t value : values) {
        // Going through the unsigned type gives fixed bits to split, low byte first: -2 becomes
        // 0xFFFE and is written as FE FF.
        const auto bits = static_cast<std::uint16_t>(value);
        bytes.push_back(static_cast<unsigned char>(bits & 0xFF));
        bytes.push_back(static_cast<unsigned char>(bits >> 8));
    }
}

class SpriteFrameDataTest : public testing::Test {
protected:
    engine::testing::Harness m_harness;
    LogCapture m_log;
    Frames m_frames;
    std::string m_textureName;
};

TEST_F(SpriteFrameDataTest, ReadsTheTextureNameAndEveryRecord)
{
    auto bytes = sheetHeader("sheet.png");
    // The nine values are x, y, width, height, offset x, offset y, original width, original height
    // and the rotation flag.
    appendRecord(bytes, "icon.png", {2, 4, 32, 30, 0, 0, 32, 30, 0});
    appendRecord(bytes, "frame.png", {40, 0, 16, 24, -2, 3, 20, 30, 1});
    ASSERT_TRUE(jqv::sprite_sheet::readFrameData(bytes, m_frames, m_textureName));
    EXPECT_EQ(m_textureName, "sheet.png");
    ASSERT_EQ(m_frames.size(), 2u);
    // The pointer leads into bytes itself: 3 for marker and length, 9 for "sheet.png", 1 for the
    // name length and 8 for "icon.png" give offset 21, the first value of the record.
    EXPECT_EQ(m_frames["icon.png"].data, bytes.data() + 3 + 9 + 1 + 8);
    EXPECT_FALSE(m_frames["icon.png"].pSpriteFrame);

    ASSERT_TRUE(jqv::sprite_sheet::buildSpriteFrameData(m_frames));
    const engine::SpriteFrame* icon = m_frames["icon.png"].pSpriteFrame.get();
    ASSERT_NE(icon, nullptr);
    // A frame is built from its numbers alone and has no texture yet.
    EXPECT_EQ(icon->getTexture(), nullptr);
    EXPECT_EQ(icon->getRect().origin.x, 2.0f);
    EXPECT_EQ(icon->getRect().origin.y, 4.0f);
    EXPECT_EQ(icon->getRect().size.width, 32.0f);
    EXPECT_EQ(icon->getRect().size.height, 30.0f);
    EXPECT_FALSE(icon->isRotated());
    const engine::SpriteFrame* frame = m_frames["frame.png"].pSpriteFrame.get();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getOffset().x, -2.0f);
    EXPECT_EQ(frame->getOffset().y, 3.0f);
    EXPECT_EQ(frame->getOriginalSize().width, 20.0f);
    EXPECT_EQ(frame->getOriginalSize().height, 30.0f);
    EXPECT_TRUE(frame->isRotated());
    for (const auto& entry : m_frames) {
        // Building clears the pointers into the buffer, so after this step the frames no longer
        // depend on bytes.
        EXPECT_EQ(entry.second.data, nullptr);
    }
}

TEST_F(SpriteFrameDataTest, TheFirstRecordOfANameWins)
{
    auto bytes = sheetHeader("a.png");
    appendRecord(bytes, "x.png", {1, 2, 3, 4, 0, 0, 3, 4, 0});
    appendRecord(bytes, "x.png", {9, 9, 9, 9, 9, 9, 9, 9, 9});
    ASSERT_TRUE(jqv::sprite_sheet::readFrameData(bytes, m_frames, m_textureName));
    ASSERT_EQ(m_frames.size(), 1u);
    ASSERT_TRUE(jqv::sprite_sheet::buildSpriteFrameData(m_frames));
    EXPECT_EQ(m_frames["x.png"].pSpriteFrame->getRect().origin.x, 1.0f);
}

TEST_F(SpriteFrameDataTest, AHeaderWithoutRecordsGivesNoFrame)
{
    // The buffer is a temporary that ends with this statement. That does no harm here, as without
    // records there is no frame to point into it.
    ASSERT_TRUE(jqv::sprite_sheet::readFrameData(sheetHeader("only.png"), m_frames, m_textureName));
    EXPECT_EQ(m_textureName, "only.png");
    EXPECT_TRUE(m_frames.empty());
}

TEST_F(SpriteFrameDataTest, DataWithoutTheMarkerGivesNothing)
{
    // Old contents are put in first to show that a refused read empties both outputs instead of
    // leaving the previous sheet behind.
    m_frames["old.png"];
    m_textureName = "old.png";
    const std::vector<std::vector<unsigned char>> refused = {
        {}, {0x04}, {0x02, 0x04, 0x00}, {0x04, 0x03, 0x00}};
    for (const auto& bytes : refused) {
        EXPECT_FALSE(jqv::sprite_sheet::readFrameData(bytes, m_frames, m_textureName));
        EXPECT_TRUE(m_frames.empty());
        EXPECT_TRUE(m_textureName.empty());
    }
}

TEST_F(SpriteFrameDataTest, ACutShortTextureNameIsRefusedWithALogLine)
{
    for (const std::vector<unsigned char>& bytes :
         {std::vector<unsigned char>{0x04, 0x02}, std::vector<unsigned char>{0x04, 0x02, 0x05, 'a', 'b'}}) {
        m_log.clear();
        EXPECT_FALSE(jqv::sprite_sheet::readFrameData(bytes, m_frames, m_textureName));
        EXPECT_TRUE(m_textureName.empty());
        EXPECT_TRUE(m_log.contains("[Resource][Error] [SpriteSheet] The texture name is cut short."));
    }
}

TEST_F(SpriteFrameDataTest, ACutShortLastRecordIsDroppedWithALogLine)
{
    auto bytes = sheetHeader("t.png");
    appendRecord(bytes, "a.png", {0, 0, 1, 1, 0, 0, 1, 1, 0});
    const std::size_t wholeRecords = bytes.size();
    appendRecord(bytes, "b.png", {0, 0, 1, 1, 0, 0, 1, 1, 0});
    // The first record ends at byte 3 + 5 + 24 = 32, where a cut would leave a well-formed sheet,
    // so the cuts start at 33. Steps of 5 up to 53 end the second record after its length byte,
    // after its name and within its values.
    for (std::size_t cut = wholeRecords + 1; cut < bytes.size(); cut += 5) {
        SCOPED_TRACE(cut);
        m_log.clear();
        const std::vector<unsigned char> shortened(bytes.begin(),
                                                   bytes.begin() + static_cast<std::ptrdiff_t>(cut));
        ASSERT_TRUE(jqv::sprite_sheet::readFrameData(shortened, m_frames, m_textureName));
        // Just the names are looked at: shortened ends with each pass, and a.png would then point
        // into freed memory.
        EXPECT_EQ(m_frames.size(), 1u);
        EXPECT_EQ(m_frames.count("a.png"), 1u);
        // The reported place is the start of the incomplete record, 32 for each cut, and not the
        // byte where the data ran out.
        EXPECT_TRUE(m_log.contains("[SpriteSheet] The last frame record is cut short at byte " +
                                   std::to_string(wholeRecords)));
    }
}

} // namespace
