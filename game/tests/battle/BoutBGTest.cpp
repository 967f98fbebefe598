/*
 * Checks how a bout background derives its picture path from a number, loads the picture and
 * places it. The fixture's storage is given one picture, for parts 3 and 4, so 0x0304.... loads
 * while 0x0506.... finds nothing. Both cases must end up active, because an upcoming bout waits
 * for that.
 */
#include "BattleFixture.h"

#include "battle/BoutBG.h"

#include "engine/scene/Scene.h"
#include "engine/testing/PictureFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using jqv::BoutBG;

std::string png(int width, int height)
{
    const std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height * 4), 128);
    const std::vector<std::uint8_t> bytes = engine::testing::encodePng(width, height, pixels);
    return std::string(bytes.begin(), bytes.end());
}

class BoutBGTest : public battletest::BattleFixture {
protected:
    BoutBGTest()
        : BattleFixture(engine::Size(720, 1280),
                        resourcetest::StorageContents().file("battle/field/bfd_003_004.png", png(96, 64)))
    {
    }
};

// The top two bytes are printed as three decimal digits each, so 0xff0a gives 255 and 010. The low
// 16 bits, 0x0304 in the first case, leave no trace.
TEST_F(BoutBGTest, PathComesFromTheUpperAndMiddleParts)
{
    EXPECT_EQ(BoutBG::getFilePath(0x01020304u), "battle/field/bfd_001_002.png");
    EXPECT_EQ(BoutBG::getFilePath(0xff0a0000u), "battle/field/bfd_255_010.png");
}

TEST_F(BoutBGTest, LoadedBackgroundStandsInTheMiddleOfTheBout)
{
    // Loaded off the stage too: an upcoming bout waits for it before it is shown.
    engine::RefPtr<BoutBG> pBackground = BoutBG::create(0x03040000u);
    EXPECT_FALSE(pBackground->isActive());
    ASSERT_TRUE(m_harness.runUntil([&pBackground] { return pBackground->isActive(); }, 2000));
    EXPECT_EQ(pBackground->getPosition(), engine::Vec2(480.0f, 320.0f));
    const engine::Node* pSprite = pBackground->getChildByTag(BoutBG::s_tagBoutBG);
    ASSERT_NE(pSprite, nullptr);
    EXPECT_EQ(pSprite->getContentSize(), engine::Size(96.0f, 64.0f));
}

TEST_F(BoutBGTest, MissingBackgroundLeavesItActiveAndEmpty)
{
    engine::RefPtr<BoutBG> pMissing = BoutBG::create(0x05060000u);
    // Active at once, before any frame has run.
    EXPECT_TRUE(pMissing->isActive());
    m_harness.step();
    EXPECT_EQ(pMissing->getChildrenCount(), 0u);
}

} // namespace
