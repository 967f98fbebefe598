/*
 * Checks the nine-part image: how a picture is cut around a centre rectangle, and how the parts
 * are placed and scaled when the image is stretched. The fixture fills a storage with small plain
 * pictures, one of them in a directory with slice info, and each test creates an image from a path
 * or a sprite. Expected rectangles follow from the picture size and the centre, so changing a
 * picture's size in the fixture changes the numbers in the tests. Further tests cover illegal
 * centres, sizes below the borders, cutting out a part first, and sources without a picture.
 */
#include "PictureFixture.h"

#include "base/object/CCMakeShared.h"
#include "gui/GUIType.h"
#include "gui/Image9Slice.h"
#include "sprite/Sprite.h"

#include <memory>

namespace {

using jqv::gui::Image9Slice;

// One expected part of the cut: its slot, where it is placed in the image and which piece of the
// texture it shows.
struct SliceCase {
    int slot;
    engine::Vec2 position;
    engine::Rect textureRect;
};

class Image9SliceTest : public PictureFixture {
protected:
    Image9SliceTest()
    {
        // The sizes are picked up by the tests' arithmetic: 30 x 30 divides evenly into thirds,
        // the 20-wide part of the strip does not, and the panel has a centre named in its
        // directory's JSON.
        startWith(resourcetest::StorageContents()
                      .file("gui/test/frame.png", png(30, 30, engine::Color4B(90, 90, 90, 255)))
                      .file("gui/test/strip.png", png(40, 20, engine::Color4B(90, 90, 90, 255)))
                      .file("gui/sliced/panel.png", png(30, 24, engine::Color4B(90, 90, 90, 255)))
                      .file("gui/sliced/slice_info.json", R"({"sliceInfo": [
                          {"name": "panel", "centerRect": {"top": 4, "bottom": 20, "left": 0, "right": 26}}]})"));
    }

    // Wraps the raw pointer from create in shared ownership for the length of a test. A failed
    // create shows up as an empty pointer, which the callers assert on before using the image.
    static std::shared_ptr<Image9Slice> hold(Image9Slice* pImage) { return jqv::cc_make_shared(pImage); }
};

TEST_F(Image9SliceTest, WithoutACentreTheImageIsCutIntoThirds)
{
    const auto pImage = hold(Image9Slice::create("gui/test/frame.png"));
    ASSERT_TRUE(pImage);
    EXPECT_EQ(pImage->getGUIType(), jqv::gui::kGUI_Image9Slice);
    // 30 / 3 = 10, so each border is 10 wide and the centre starts at (10, 10).
    EXPECT_EQ(pImage->getOriginCenterRect(), engine::Rect(10, 10, 10, 10));
    EXPECT_EQ(pImage->getOriginSize(), engine::Size(30, 30));
    EXPECT_EQ(pImage->getScaledSize(), engine::Size(30, 30));
    EXPECT_EQ(pImage->getContentSize(), engine::Size(30, 30));
    EXPECT_EQ(pImage->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    // The source sprite stays reachable through its own slot but is hidden, as the nine parts show
    // the picture in its place.
    EXPECT_FALSE(pImage->getSlice(Image9Slice::kOriginSprite)->isVisible());
    EXPECT_FALSE(log().contains("Not found storage")) << "a directory without slice info is not an error";

    // Positions are y up from the bottom left; texture rectangles y down from the top left.
    for (const SliceCase& slice : {
             SliceCase{Image9Slice::kBottomLeft, {0, 0}, {0, 20, 10, 10}},
             SliceCase{Image9Slice::kBottom, {10, 0}, {10, 20, 10, 10}},
             SliceCase{Image9Slice::kBottomRight, {20, 0}, {20, 20, 10, 10}},
             SliceCase{Image9Slice::kLeft, {0, 10}, {0, 10, 10, 10}},
             SliceCase{Image9Slice::kCenter, {10, 10}, {10, 10, 10, 10}},
             SliceCase{Image9Slice::kRight, {20, 10}, {20, 10, 10, 10}},
             SliceCase{Image9Slice::kTopLeft, {0, 20}, {0, 0, 10, 10}},
             SliceCase{Image9Slice::kTop, {10, 20}, {10, 0, 10, 10}},
             SliceCase{Image9Slice::kTopRight, {20, 20}, {20, 0, 10, 10}},
         }) {
        // The two y axes run opposite ways, so the bottom row sits at y = 0 but reads the texture
        // from y = 20.
        const jqv::Sprite* pSlice = pImage->getSlice(slice.slot);
        EXPECT_EQ(pSlice->getPosition(), slice.position) << "slot " << slice.slot;
        EXPECT_EQ(pSlice->getTextureRect(), slice.textureRect) << "slot " << slice.slot;
        EXPECT_EQ(pSlice->getAnchorPoint(), engine::Vec2(0.0f, 0.0f));
        // The parts share the source sprite's texture and differ in the rectangle they show.
        EXPECT_EQ(pSlice->getTexture(), pImage->getSlice(Image9Slice::kOriginSprite)->getTexture());
    }
}

TEST_F(Image9SliceTest, StretchingMovesTheRightColumnAndTopRowAndScalesTheMiddle)
{
    const auto pImage = hold(Image9Slice::create("gui/test/frame.png"));
    ASSERT_TRUE(pImage);
    pImage->setContentSize(engine::Size(100, 50));

    EXPECT_EQ(pImage->getContentSize(), engine::Size(100, 50));
    EXPECT_EQ(pImage->getScaledSize(), engine::Size(100, 50));
    // The borders keep their 10 on each side, so the centre takes what is left: 100 - 20 = 80 by
    // 50 - 20 = 30.
    EXPECT_EQ(pImage->getScaledCenterRect(), engine::Rect(10, 10, 80, 30));
    // The right column starts where the stretched centre ends, at 10 + 80 = 90; the top row
    // likewise at 10 + 30 = 40.
    EXPECT_EQ(pImage->getSlice(Image9Slice::kBottomRight)->getPosition(), engine::Vec2(90, 0));
    EXPECT_EQ(pImage->getSlice(Image9Slice::kRight)->getPosition(), engine::Vec2(90, 10));
    EXPECT_EQ(pImage->getSlice(Image9Slice::kTopLeft)->getPosition(), engine::Vec2(0, 40));
    EXPECT_EQ(pImage->getSlice(Image9Slice::kTop)->getPosition(), engine::Vec2(10, 40));
    EXPECT_EQ(pImage->getSlice(Image9Slice::kTopRight)->getPosition(), engine::Vec2(90, 40));
    EXPECT_EQ(pImage->getSlice(Image9Slice::kCenter)->getPosition(), engine::Vec2(10, 10));
    // Scale is the stretched centre over the original one: 80 / 10 = 8 across and 30 / 10 = 3 up.
    EXPECT_FLOAT_EQ(pImage->getSlice(Image9Slice::kCenter)->getScaleX(), 8.0f);
    EXPECT_FLOAT_EQ(pImage->getSlice(Image9Slice::kCenter)->getScaleY(), 3.0f);
    // An edge part stretches along its own edge and keeps its thickness, so the bottom one scales
    // in x alone. Corners keep scale 1.
    EXPECT_FLOAT_EQ(pImage->getSlice(Image9Slice::kBottom)->getScaleX(), 8.0f);
    EXPECT_FLOAT_EQ(pImage->getSlice(Image9Slice::kBottom)->getScaleY(), 1.0f);
    EXPECT_FLOAT_EQ(pImage->getSlice(Image9Slice::kLeft)->getScaleY(), 3.0f);
    EXPECT_FLOAT_EQ(pImage->getSlice(Image9Slice::kTopRight)->getScaleX(), 1.0f);
}

TEST_F(Image9SliceTest, ASizeBelowTheBordersTakesTheBordersPlusOnePixel)
{
    const auto pImage = hold(Image9Slice::create("gui/test/frame.png"));
    ASSERT_TRUE(pImage);
    pImage->setContentSize(engine::Size(0, 0));
    // Both borders plus one pixel of centre: 10 + 10 + 1 = 21, which keeps the centre's size above
    // zero.
    EXPECT_EQ(pImage->getContentSize(), engine::Size(21, 21));
    EXPECT_EQ(pImage->getScaledCenterRect().size, engine::Size(1, 1));
    // Each axis is raised by itself: 50 is wide enough and stays, while 5 is below the borders and
    // becomes 21.
    pImage->set9SliceScaleSize(engine::Size(50, 5));
    EXPECT_EQ(pImage->getContentSize(), engine::Size(50, 21));
}

// A centre asked for and the one the image ends up with; they are equal when the request is legal.
struct CentreCase {
    engine::Rect requested;
    engine::Rect expected;
};

class Image9SliceCentreTest : public Image9SliceTest, public testing::WithParamInterface<CentreCase> {};

TEST_P(Image9SliceCentreTest, AnIllegalCentreGivesTheDefaultThirds)
{
    const auto pImage = hold(Image9Slice::create("gui/test/frame.png", GetParam().requested));
    ASSERT_TRUE(pImage);
    EXPECT_EQ(pImage->getOriginCenterRect(), GetParam().expected);
}

// The default for a 30 x 30 picture, which is what a rejected centre falls back to.
const engine::Rect kThirds(10, 10, 10, 10);

// Rejected are a left or top border of 0, a centre reaching past the picture (5 + 26 = 31 > 30), a
// width of 1 and a height of 0. A centre ending exactly at the edge (5 + 25 = 30) is kept.
INSTANTIATE_TEST_SUITE_P(
    Centres, Image9SliceCentreTest,
    testing::Values(CentreCase{{0, 10, 10, 10}, kThirds}, CentreCase{{10, 0, 10, 10}, kThirds},
                    // The right column would start past the picture.
                    CentreCase{{5, 5, 26, 20}, kThirds},
                    // An empty right column is legal.
                    CentreCase{{5, 5, 25, 20}, {5, 5, 25, 20}}, CentreCase{{5, 5, 1, 20}, kThirds},
                    CentreCase{{5, 5, 20, 0}, kThirds}, CentreCase{{4, 6, 12, 8}, {4, 6, 12, 8}}));

TEST_F(Image9SliceTest, ANewCentreRebuildsAtThePictureSizeAndTheSameOneChangesNothing)
{
    const auto pImage = hold(Image9Slice::create("gui/test/frame.png"));
    ASSERT_TRUE(pImage);
    pImage->set9SliceScaleSize(engine::Size(100, 50));
    // This equals the current centre, so nothing is rebuilt and the stretched size survives.
    pImage->set9SliceCenterRect(engine::Rect(10, 10, 10, 10));
    EXPECT_EQ(pImage->getScaledSize(), engine::Size(100, 50));

    // A different centre cuts the parts anew and drops the stretched 100 x 50 for the picture's
    // own 30 x 30. A caller that wants the stretch has to set the size again afterwards.
    pImage->set9SliceCenterRect(engine::Rect(5, 5, 20, 20));
    EXPECT_EQ(pImage->getOriginCenterRect(), engine::Rect(5, 5, 20, 20));
    EXPECT_EQ(pImage->getScaledSize(), engine::Size(30, 30));
    EXPECT_EQ(pImage->getContentSize(), engine::Size(30, 30));
    // The corner starts after the new border and centre: 5 + 20 = 25 on both axes.
    EXPECT_EQ(pImage->getSlice(Image9Slice::kTopRight)->getPosition(), engine::Vec2(25, 25));
    EXPECT_FLOAT_EQ(pImage->getSlice(Image9Slice::kCenter)->getScaleX(), 1.0f);
}

TEST_F(Image9SliceTest, TheSliceInfoOfTheDirectoryNamesTheCentre)
{
    // top 4, bottom 20, left 0 (raised to 1), right 26 of a 30 x 24 picture.
    const auto pImage = hold(Image9Slice::create("gui/sliced/panel.png", engine::Rect(10, 10, 5, 5)));
    ASSERT_TRUE(pImage);
    // The directory's entry wins over the centre passed to create. Its edges become a rectangle by
    // subtraction: width 26 - 1 = 25, height 20 - 4 = 16.
    EXPECT_EQ(pImage->getOriginCenterRect(), engine::Rect(1, 4, 25, 16));
}

TEST_F(Image9SliceTest, APartRectangleCutsTheSourceBeforeTheSlices)
{
    const auto pImage =
        hold(Image9Slice::create("gui/test/strip.png", engine::Vec2(10, 0), engine::Size(20, 20)));
    ASSERT_TRUE(pImage);
    EXPECT_EQ(pImage->getOriginSize(), engine::Size(20, 20));
    // 20 does not divide by three, so the borders are cut down to 6 and the centre takes the rest:
    // 20 - 6 - 6 = 8.
    EXPECT_EQ(pImage->getOriginCenterRect(), engine::Rect(6, 6, 8, 8));
    // Texture rectangles stay in the coordinates of the full strip, so the part's x offset of 10
    // is added to each column. The last one starts at 10 + 6 + 8 = 24.
    EXPECT_EQ(pImage->getSlice(Image9Slice::kTopLeft)->getTextureRect(), engine::Rect(10, 0, 6, 6));
    EXPECT_EQ(pImage->getSlice(Image9Slice::kBottomRight)->getTextureRect(), engine::Rect(24, 14, 6, 6));
}

TEST_F(Image9SliceTest, ASpriteLendsItsPictureAndThePartIsTakenFromWhatItShows)
{
    jqv::Sprite* pSprite = jqv::Sprite::create("gui/test/strip.png", engine::Rect(10, 0, 30, 20));
    ASSERT_NE(pSprite, nullptr);
    const auto pImage = hold(Image9Slice::create(pSprite, engine::Rect(), engine::Rect(5, 0, 15, 15)));
    ASSERT_TRUE(pImage);
    // The part is relative to the rectangle the sprite shows, so x is 10 + 5 = 15 in the texture.
    EXPECT_EQ(pImage->getSlice(Image9Slice::kOriginSprite)->getTextureRect(), engine::Rect(15, 0, 15, 15));
    EXPECT_EQ(pImage->getSlice(Image9Slice::kCenter)->getTexture(), pSprite->getTexture());

    const auto pWhole = hold(Image9Slice::create(pSprite));
    ASSERT_TRUE(pWhole);
    // With no part given, the full 40 x 20 picture is used and not the 30 x 20 the sprite shows.
    EXPECT_EQ(pWhole->getOriginSize(), engine::Size(40, 20));
}

TEST_F(Image9SliceTest, WithoutAPictureThereIsNoImageAndAnEmptyOneDoesNotStretch)
{
    // A missing file, a sprite without a picture and a null sprite all make create return null.
    EXPECT_EQ(Image9Slice::create("gui/test/missing.png"), nullptr);
    EXPECT_EQ(Image9Slice::create(jqv::Sprite::create()), nullptr);
    EXPECT_EQ(Image9Slice::create(static_cast<jqv::Sprite*>(nullptr)), nullptr);

    // Creating without any source does succeed, but there are no parts yet, so the size stays zero
    // and a slot gives null.
    const auto pEmpty = hold(Image9Slice::create());
    ASSERT_TRUE(pEmpty);
    pEmpty->setContentSize(engine::Size(50, 50));
    EXPECT_EQ(pEmpty->getContentSize(), engine::Size());
    EXPECT_EQ(pEmpty->getSlice(Image9Slice::kCenter), nullptr);
}

} // namespace
