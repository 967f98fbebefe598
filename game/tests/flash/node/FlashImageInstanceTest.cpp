/*
 * Checks the sprites that an image instance holds while a player runs: how they are ordered and
 * replaced, and when their textures are drawn flipped. Each test builds a document, starts a
 * player on it and then reaches through the root clip's layers to the instance. Sprites are made
 * once play is called, so the instance is looked at only after that. The second test also hangs
 * the player under a scaled node, since flipping depends on what lies above.
 */
#include "../FlashPlayerFixture.h"

#include "flash/node/FlashFrame.h"
#include "flash/node/FlashLayer.h"
#include "flash/node/FlashMovieClip.h"

#include <memory>
#include <vector>

namespace {

using jqv::FlashImageInstance;
using jqv::FlashPlayer;
using jqv::FlashSprite;
using qxan::data::FRAME_TYPE_STATIC;
using qxan::data::INSTANCE_TYPE_IMAGE;

// Takes the first element of the layer's first frame. The cast is not checked, so that element
// must be an image; at throws if the layer, frame or element is missing.
const FlashImageInstance& imageOf(const FlashPlayer& p, std::size_t layer)
{
    const auto& pElement = p.getRootClip()->getLayers().at(layer)->getFrames().at(0)->getElements().at(0);
    return static_cast<const FlashImageInstance&>(*pElement);
}

class FlashImageInstanceTest : public flashtest::PlayerFixture {};

TEST_F(FlashImageInstanceTest, ASpriteOfAnOrderAlreadyHeldReplacesTheOldOneWhichLosesItsParent)
{
    FlashPlayer& p = player(flashtest::imageDocument(60));
    std::vector<std::shared_ptr<FlashSprite>> made;
    FlashPlayer* pPlayer = &p;
    // Copied into a local so that the creator holds its own share of the texture.
    const std::shared_ptr<jqv::TextureResource> pTexture = m_pTexture;
    // Called from within play. The list is captured by reference and must outlive those calls; it
    // also keeps each sprite alive, so the replaced one can still be examined.
    p.setSpriteCreator([pPlayer, pTexture, &made](FlashImageInstance& instance) {
        // The third sprite has the same order as the first and takes its place; the one of order 1
        // is added second but sorts ahead.
        for (const int order : {2, 1, 2}) {
            made.push_back(FlashSprite::create(pPlayer, pTexture));
            instance.addSprite(order, made.back());
        }
    });
    p.play();
    ASSERT_EQ(made.size(), 3u);
    const FlashImageInstance& image = imageOf(p, 0);
    // Sorted by order, not by time of adding: made[1] has order 1 and made[2] has order 2.
    EXPECT_EQ(image.getSprites(), (std::vector<std::shared_ptr<FlashSprite>>{made[1], made[2]}));
    EXPECT_EQ(made[0]->getParent(), nullptr);
    EXPECT_EQ(made[1]->getParent(), &image);
    EXPECT_EQ(made[2]->getParent(), &image);
    EXPECT_EQ(made[2]->getOrder(), 2);
    EXPECT_EQ(image.getSpriteAtOrder(2), made[2]);
}

TEST_F(FlashImageInstanceTest, ANotFlipFrameUnderAMirroredAncestorDrawsItsTexturesFlipped)
{
    qxan::data::Document document = flashtest::imageDocument(60);
    qxan::data::Layer& layer = testkit::addLayer(*document.mutable_movieclip(), "kept", 60);
    qxan::data::Frame& frame = testkit::addFrame(layer, FRAME_TYPE_STATIC, 0, 60, flashtest::kTimeScale);
    // The mark sits in the frame's label and applies to this layer only; the document's first
    // layer stays without it for comparison.
    frame.set_label("face [not_flip]");
    testkit::addInstance(frame, INSTANCE_TYPE_IMAGE, "img");
    // Each case pairs the scale of the node above with the player's flip. With -2 and a flip the
    // picture is still mirrored, so only the sign of the scale counts and the flip does not cancel
    // it; with 1 and a flip nothing is mirrored.
    struct Case {
        float ancestorScaleX;
        bool playerFlipX;
        bool mirrored;
    };
    // The player's own flip mirrors its node but is no negative scale above the picture.
    const Case cases[] = {
        {-1.0f, false, true}, {1.0f, false, false}, {-2.0f, true, true}, {1.0f, true, false}};
    for (const Case& c : cases) {
        engine::Node* pAncestor = engine::Node::create();
        pAncestor->setScaleX(c.ancestorScaleX);
        m_harness.scene().addChild(pAncestor);
        FlashPlayer& p = player(document);
        p.setFlipX(c.playerFlipX);
        pAncestor->addChild(&p);
        p.play();
        m_harness.step();
        // Layers are held in reverse file order: the "[not_flip]" layer comes first.
        EXPECT_EQ(imageOf(p, 0).getSprites().at(0)->isFlippedX(), c.mirrored)
            << c.ancestorScaleX << " " << c.playerFlipX;
        // The unmarked picture simply turns over with its ancestor, so its own texture is left as
        // it is in all four cases.
        EXPECT_FALSE(imageOf(p, 1).getSprites().at(0)->isFlippedX())
            << c.ancestorScaleX << " " << c.playerFlipX;
        // Takes the player out together with its ancestor, so the next case starts without them in
        // the scene.
        m_harness.scene().removeChild(pAncestor);
    }
}

} // namespace
