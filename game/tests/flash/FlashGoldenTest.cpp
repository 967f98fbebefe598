/*
 * Draws one moment of a small animation on the software device and compares the pixels with a
 * stored picture. slideDocument describes the animation; the test loads it, gives each image
 * instance a texture chosen by its library index, and seeks a paused player to the middle. A
 * single harness step then draws the frame that is compared. The one picture covers layer order, a
 * nested symbol, motion, fading and the player's tint.
 */
#include "FlashPlayerFixture.h"

#include "engine/testing/GoldenImage.h"
#include "testing/files/SourcePath.h"

#include <array>
#include <memory>
#include <vector>

namespace {

using jqv::FlashPlayer;
using qxan::data::FRAME_TYPE_STATIC;
using qxan::data::FRAME_TYPE_TWEEN;
using qxan::data::INSTANCE_TYPE_IMAGE;
using qxan::data::INSTANCE_TYPE_SYMBOL;

constexpr int kSize = 64;

// A 64 x 64 animation of 1 s: a red square that stays and, over it, a symbol holding a blue square
// that slides right by 32 and fades out over the second; the player tints both.
qxan::data::Document slideDocument()
{
    qxan::data::Document document = testkit::flashDocument(kSize, kSize, flashtest::kTimeScale);
    // The order of these two calls sets the library indices, red 0 and blue 1, and has to match
    // the texture list in the test.
    testkit::addImage(document, "red", "img/red.png");
    testkit::addImage(document, "blue", "img/blue.png");
    // Layers are drawn from the last of the file to the first: the sliding one goes on top.
    qxan::data::Layer& slide = testkit::addLayer(*document.mutable_movieclip(), "slide", 30);
    qxan::data::Frame& moving = testkit::addFrame(slide, FRAME_TYPE_TWEEN, 0, 30, flashtest::kTimeScale);
    // Half way, at tick 15, the motion stands at 16 and the alpha amount below at 50.
    testkit::addKeyframe(moving.mutable_motionx(), 0, 0.0f);
    testkit::addKeyframe(moving.mutable_motionx(), 30, 32.0f);
    qxan::data::ColorProperty& colors = *moving.mutable_colors();
    colors.set_format(qxan::data::COLOR_TYPE_3);
    testkit::addKeyframe(colors.mutable_alphaamount(), 0, 100.0f);
    testkit::addKeyframe(colors.mutable_alphaamount(), 30, 0.0f);
    // The slide starts at x 8. With the 16 of motion at half time the 16-pixel blue square covers
    // 24 to 40 in both directions, the middle of the picture.
    testkit::setMatrix(testkit::addInstance(moving, INSTANCE_TYPE_SYMBOL, "slider"), 1.0f, 0.0f, 0.0f, 1.0f,
                       8.0f, 24.0f);
    qxan::data::SymbolItem& slider = testkit::addSymbol(document, "slider", "");
    qxan::data::Frame& inside = testkit::addFrame(testkit::addLayer(*slider.mutable_movieclip(), "s", 30),
                                                  FRAME_TYPE_STATIC, 0, 30, flashtest::kTimeScale);
    // The blue image sits inside the symbol's own clip, so the motion and the fade must be passed
    // down from the instance to its content.
    testkit::addInstance(inside, INSTANCE_TYPE_IMAGE, "blue");
    qxan::data::Layer& base = testkit::addLayer(*document.mutable_movieclip(), "base", 30);
    qxan::data::Frame& still = testkit::addFrame(base, FRAME_TYPE_STATIC, 0, 30, flashtest::kTimeScale);
    // Scaled by 2, the 16-pixel texture covers 32, and the offset of 16 centres it in the 64-pixel
    // frame.
    testkit::setMatrix(testkit::addInstance(still, INSTANCE_TYPE_IMAGE, "red"), 2.0f, 0.0f, 0.0f, 2.0f, 16.0f,
                       16.0f);
    return document;
}

class FlashGoldenTest : public flashtest::PlayerFixture {
protected:
    FlashGoldenTest() : flashtest::PlayerFixture(engine::Size(kSize, kSize)) {}
};

TEST_F(FlashGoldenTest, HalfWayThroughTheSlideOnTheSoftwareDevice)
{
    engine::gfx::SoftwareDevice& pixels = m_harness.usePixels();
    const std::vector<std::shared_ptr<jqv::TextureResource>> textures{
        flashtest::solidTexture(16, 16, {220, 40, 40, 255}, "red.png"),
        flashtest::solidTexture(16, 16, {40, 60, 230, 255}, "blue.png")};
    auto pPlayer = jqv::cc_make_shared(FlashPlayer::create(load(slideDocument()), false));
    FlashPlayer* pRaw = pPlayer.get();
    // The creator is stored in the player, so it captures a raw pointer; a shared one would make
    // the player keep itself alive.
    pPlayer->setSpriteCreator([pRaw, textures](jqv::FlashImageInstance& instance) {
        // at() throws for an index without a texture, so a document that gains an image cannot
        // read past the list.
        const auto index = static_cast<std::size_t>(instance.getInstanceResource()->getLibraryIndex());
        auto pSprite = jqv::FlashSprite::create(pRaw, textures.at(index));
        pSprite->setAnchorPoint(Eigen::Vector2f(0.0f, 1.0f));
        instance.addSprite(0, pSprite);
    });
    m_players.push_back(pPlayer);
    pPlayer->setPosition(engine::Vec2(kSize / 2.0f, kSize / 2.0f));
    // Lowers the blue part alone, which lets the picture show whether the tint reaches both
    // squares.
    pPlayer->setColor(1.0f, 1.0f, 0.8f);
    m_harness.scene().addChild(pPlayer.get());
    pPlayer->play();
    // Paused before the seek, so that the step which draws does not also move the animation past
    // 0.5 s.
    pPlayer->pauseAnimation();
    pPlayer->seek(0.5f);
    m_harness.step();

    EXPECT_TRUE(
        engine::testing::matchesGolden(pixels, testkit::sourcePath(VARDEL_GOLDEN_DIR "/slide_half_way.png")));
}

} // namespace
