/*
 * Checks how an image fills its area with copies of a 64 by 32 pattern. Tiles are laid out when a
 * frame is drawn, not when the size or the pattern changes, so the tests run a frame before they
 * read the result. `visibleTiles` turns the layout into short texts, which lets one comparison
 * cover the order, position and clipping of the tiles. Tiles that are no longer needed stay in the
 * list but are hidden, so the list's length and the number of visible tiles can differ.
 */
#include "PictureFixture.h"

#include "gui/GUIType.h"
#include "gui/TiledImage.h"
#include "sprite/Sprite.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using jqv::gui::TiledImage;
using ::testing::ElementsAre;

// "x,y texture-rectangle" of each visible tile, in layout order.
std::vector<std::string> visibleTiles(const TiledImage& image)
{
    std::vector<std::string> tiles;
    for (const auto& pTile : image.getTiles()) {
        if (!pTile->isVisible()) {
            continue;
        }
        const engine::Rect& r = pTile->getTextureRect();
        // The cast cuts off fractions, so the sizes and offsets in the tests are chosen to give
        // whole numbers.
        auto text = [](float value) { return std::to_string(static_cast<int>(value)); };
        tiles.push_back(text(pTile->getPositionX()) + "," + text(pTile->getPositionY()) + " " +
                        text(r.origin.x) + "," + text(r.origin.y) + "," + text(r.size.width) + "," +
                        text(r.size.height));
    }
    return tiles;
}

class TiledImageTest : public PictureFixture {
protected:
    TiledImageTest()
    {
        startWith(resourcetest::StorageContents().file("gui/test/pattern.png",
                                                       png(64, 32, engine::Color4B(30, 120, 200, 255))));
    }

    // A tiled image on the scene, laid out by one frame.
    TiledImage* shown(const engine::Size& size, const engine::Vec2& ratio = engine::Vec2())
    {
        TiledImage* pImage = TiledImage::create("gui/test/pattern.png", ratio);
        scene().addChild(pImage);
        pImage->setContentSize(size);
        harness().step();
        return pImage;
    }
};

TEST_F(TiledImageTest, RowsFromTheBottomLeftAreClippedAtTheRightAndTopEdges)
{
    // Two full columns take 128 of the 150 units, which leaves 22 for the third; one full row
    // takes 32 of 40, which leaves 8 for the second.
    TiledImage* pImage = shown(engine::Size(150, 40));
    ASSERT_NE(pImage, nullptr);
    EXPECT_EQ(pImage->getGUIType(), jqv::gui::kGUI_TiledImage);
    EXPECT_FALSE(pImage->getOriginalSprite()->getParent()) << "the pattern is never drawn";
    // The top row shows the bottom strip of the pattern: texture rows 24 to 32.
    EXPECT_THAT(visibleTiles(*pImage), ElementsAre("0,0 0,0,64,32", "64,0 0,0,64,32", "128,0 0,0,22,32",
                                                   "0,32 0,24,64,8", "64,32 0,24,64,8", "128,32 0,24,22,8"));
    // The tiles draw from the pattern's own texture and differ only in the rectangle they show.
    EXPECT_EQ(pImage->getTiles().front()->getTexture(), pImage->getOriginalSprite()->getTexture());
}

TEST_F(TiledImageTest, TheOffsetRatioCutsTheFirstColumnAndTheFirstRow)
{
    // Half of 64 is 32, so the first tile shows the right half of the pattern. Full tiles follow
    // from x 32, and the one at 96 keeps 4 of its units to end at 100.
    TiledImage* pHalf = shown(engine::Size(100, 32), engine::Vec2(0.5f, 0.0f));
    ASSERT_NE(pHalf, nullptr);
    EXPECT_EQ(pHalf->getOffsetPoint(), engine::Vec2(32, 0));
    EXPECT_THAT(visibleTiles(*pHalf), ElementsAre("0,0 32,0,32,32", "32,0 0,0,64,32", "96,0 0,0,4,32"));

    // A quarter of 32 is 8, cut from the bottom of the first row: 24 units remain, from texture
    // rows 0 to 24. The second row starts at y 24 and needs 16 more to reach 40.
    TiledImage* pRaised = shown(engine::Size(64, 40), engine::Vec2(0.0f, 0.25f));
    ASSERT_NE(pRaised, nullptr);
    EXPECT_THAT(visibleTiles(*pRaised), ElementsAre("0,0 0,0,64,24", "0,24 0,16,64,16"));
}

TEST_F(TiledImageTest, AnOffsetOfAWholePatternOrMoreWrapsIntoThePattern)
{
    // 1.5 patterns are 96 units, which wrap to 32, and one whole pattern upwards wraps to 0, so
    // the tiles match those of the ratio (0.5, 0).
    TiledImage* pImage = shown(engine::Size(100, 32), engine::Vec2(1.5f, 1.0f));
    ASSERT_NE(pImage, nullptr);
    EXPECT_THAT(visibleTiles(*pImage), ElementsAre("0,0 32,0,32,32", "32,0 0,0,64,32", "96,0 0,0,4,32"));
}

TEST_F(TiledImageTest, ShrinkingHidesTheSurplusTilesAndKeepsThemForLater)
{
    TiledImage* pImage = shown(engine::Size(150, 40));
    ASSERT_NE(pImage, nullptr);
    // Remembered to show later that the same tile object is reused and not made anew.
    const auto* pFirst = pImage->getTiles().front().get();
    pImage->setContentSize(engine::Size(50, 20));
    EXPECT_EQ(visibleTiles(*pImage).size(), 6u) << "the tiles follow at the next draw";
    harness().step();
    // One tile is enough for 50 by 20; it shows the bottom 20 rows of the pattern, so its
    // rectangle starts at row 12.
    EXPECT_THAT(visibleTiles(*pImage), ElementsAre("0,0 0,12,50,20"));
    EXPECT_EQ(pImage->getTiles().size(), 6u);
    EXPECT_EQ(pImage->getTiles().front().get(), pFirst);

    // An empty area hides the last tile too, yet all six stay in the list.
    pImage->setContentSize(engine::Size());
    harness().step();
    EXPECT_TRUE(visibleTiles(*pImage).empty());
    EXPECT_EQ(pImage->getTiles().size(), 6u);
}

TEST_F(TiledImageTest, TilesTakeThePatternsColourAndOpacity)
{
    TiledImage* pImage = TiledImage::create("gui/test/pattern.png");
    ASSERT_NE(pImage, nullptr);
    // The colour and opacity are set on the pattern before the first frame, because the layout is
    // what passes them on to the tile.
    pImage->getOriginalSprite()->setColor(engine::Color3B(10, 20, 30));
    pImage->getOriginalSprite()->setOpacity(100);
    scene().addChild(pImage);
    pImage->setContentSize(engine::Size(64, 32));
    harness().step();
    ASSERT_EQ(pImage->getTiles().size(), 1u);
    const auto& pTile = pImage->getTiles().front();
    EXPECT_EQ(pTile->getColor(), engine::Color3B(10, 20, 30));
    EXPECT_EQ(pTile->getOpacity(), 100);
    EXPECT_TRUE(pTile->isCascadeOpacityEnabled());
}

TEST_F(TiledImageTest, ANewPatternIsLaidOutAtTheNextDraw)
{
    TiledImage* pImage = shown(engine::Size(64, 32));
    ASSERT_NE(pImage, nullptr);
    jqv::Sprite* pNarrow = jqv::Sprite::create("gui/test/pattern.png", engine::Rect(0, 0, 16, 32));
    pImage->setOriginalSprite(pNarrow);
    EXPECT_EQ(pImage->getOriginalSprite().get(), pNarrow);
    harness().step();
    // The new pattern is 16 wide, so the same 64 units now take four tiles instead of one.
    EXPECT_EQ(visibleTiles(*pImage).size(), 4u);

    EXPECT_EQ(TiledImage::create("gui/test/missing.png"), nullptr);
    EXPECT_EQ(pImage->getResourcePath(), "gui/test/pattern.png");
}

TEST_F(TiledImageTest, APatternWithoutAreaGivesNoTiles)
{
    TiledImage* pImage = TiledImage::create(jqv::Sprite::create());
    ASSERT_NE(pImage, nullptr);
    scene().addChild(pImage);
    pImage->setContentSize(engine::Size(64, 32));
    harness().step();
    // The list itself is empty here, unlike after shrinking, where hidden tiles remain.
    EXPECT_TRUE(pImage->getTiles().empty());
}

} // namespace
