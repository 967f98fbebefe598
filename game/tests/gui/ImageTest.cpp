/*
 * Checks the image component that shows one sprite and takes its size from it. The fixture stores
 * a wide and a tall picture, so that a change of picture is visible in the content size. The tests
 * follow the sprite through creation, replacement, removal and reloading, and look at the child
 * list and the parent pointer as well as at the size.
 */
#include "PictureFixture.h"

#include "base/object/CCMakeShared.h"
#include "gui/GUIType.h"
#include "gui/Image.h"
#include "sprite/Sprite.h"

namespace {

using jqv::gui::Image;

class ImageTest : public PictureFixture {
protected:
    ImageTest()
    {
        startWith(resourcetest::StorageContents()
                      .file("gui/test/wide.png", png(30, 10, engine::Color4B(200, 0, 0, 255)))
                      .file("gui/test/tall.png", png(8, 24, engine::Color4B(0, 200, 0, 255))));
    }
};

TEST_F(ImageTest, AnImageOfAFileTakesThePictureSizeAndShowsItFromItsLowerLeftCorner)
{
    const auto pImage = jqv::cc_make_shared(Image::create("gui/test/wide.png"));
    ASSERT_TRUE(pImage);
    EXPECT_EQ(pImage->getGUIType(), jqv::gui::kGUI_Image);
    EXPECT_EQ(pImage->getContentSize(), engine::Size(30, 10));
    EXPECT_EQ(pImage->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_FALSE(pImage->isEnabled());
    ASSERT_NE(pImage->getSprite(), nullptr);
    // The sprite is a child of the image. Its corner anchor makes it fill the image's box from (0,
    // 0), while the image itself is anchored at its centre.
    EXPECT_EQ(pImage->getSprite()->getParent(), pImage.get());
    EXPECT_EQ(pImage->getSprite()->getAnchorPoint(), engine::Vec2(0.0f, 0.0f));
    EXPECT_EQ(pImage->getResourcePath(), "gui/test/wide.png");
}

TEST_F(ImageTest, AFileThatGivesNoSpriteGivesNoImage)
{
    // A path without a picture fails the creation, whereas creating without a path gives a usable
    // image with no sprite.
    EXPECT_EQ(Image::create("gui/test/missing.png"), nullptr);
    const auto pEmpty = jqv::cc_make_shared(Image::create());
    ASSERT_TRUE(pEmpty);
    EXPECT_EQ(pEmpty->getSprite(), nullptr);
    EXPECT_EQ(pEmpty->getResourcePath(), "");
}

TEST_F(ImageTest, ANullSpriteKeepsTheSizeAndTheSameSpriteChangesNothing)
{
    const auto pImage = jqv::cc_make_shared(Image::create("gui/test/wide.png"));
    ASSERT_TRUE(pImage);
    jqv::Sprite* pShown = pImage->getSprite();
    // Setting the shown sprite again must not detach it from its parent.
    pImage->setSprite(pShown);
    EXPECT_EQ(pImage->getSprite(), pShown);
    EXPECT_EQ(pShown->getParent(), pImage.get());

    pImage->setSprite(nullptr);
    EXPECT_EQ(pImage->getSprite(), nullptr);
    EXPECT_EQ(pShown->getParent(), nullptr);
    EXPECT_TRUE(pImage->getChildren().empty());
    // Removing the sprite takes it out of the children but leaves the last size of 30 x 10.
    EXPECT_EQ(pImage->getContentSize(), engine::Size(30, 10));
}

TEST_F(ImageTest, AnotherSpriteReplacesTheShownOneAndItsSize)
{
    const auto pImage = jqv::cc_make_shared(Image::create(jqv::Sprite::create("gui/test/wide.png")));
    ASSERT_TRUE(pImage);
    jqv::Sprite* pTall = jqv::Sprite::create("gui/test/tall.png");
    pImage->setSprite(pTall);
    EXPECT_EQ(pImage->getContentSize(), engine::Size(8, 24));
    // The old sprite has to leave the child list, or both pictures would be drawn.
    ASSERT_EQ(pImage->getChildren().size(), 1u);
    EXPECT_EQ(pImage->getChildren().front(), pTall);
}

TEST_F(ImageTest, ReloadingAFileIntoTheShownSpriteTakesTheNewSize)
{
    const auto pImage = jqv::cc_make_shared(Image::create("gui/test/wide.png"));
    ASSERT_TRUE(pImage);
    jqv::Sprite* pShown = pImage->getSprite();
    ASSERT_TRUE(pImage->initWithFile("gui/test/tall.png"));
    // Loading a file into an image that has a sprite reuses that sprite object, so a pointer taken
    // earlier still names the shown one.
    EXPECT_EQ(pImage->getSprite(), pShown);
    EXPECT_EQ(pImage->getContentSize(), engine::Size(8, 24));
    EXPECT_FALSE(pImage->initWithFile("gui/test/missing.png"));
}

} // namespace
