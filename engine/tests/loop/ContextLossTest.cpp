/*
 * Checks what becomes of textures when the graphics device is replaced or its context is lost. The
 * harness's recording device tells which textures are resident and what was drawn. Textures reach
 * the device with a frame, so tests run step() before they look. After a loss the engine first
 * brings back what it can make again by itself, then calls the restored handler and last sends the
 * recreated event; pictures made from raw pixels return only if someone loads them again.
 */
#include "engine/input/CustomEvent.h"
#include "engine/input/CustomEventListener.h"
#include "engine/loop/Director.h"
#include "engine/pictures/RenderTexture.h"
#include "engine/pictures/Sprite.h"
#include "engine/pictures/Texture.h"
#include "engine/pictures/TextureRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/text/TextLabel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Size;

engine::Texture* picture()
{
    // Four by four pixels of four bytes each, 64 in all.
    const std::vector<std::uint8_t> pixels(4 * 4 * 4, 200);
    return engine::Texture::createWithData(pixels.data(), pixels.size(), engine::PixelFormat::RGBA8888, 4, 4,
                                           Size(4, 4));
}

class ContextLossTest : public ::testing::Test {
protected:
    // Asks the device and not the texture, which keeps its name even while the device has nothing
    // under it.
    bool resident(const engine::Texture* texture) { return harness.device().hasTexture(texture->getName()); }

    engine::testing::Harness harness;
};

TEST_F(ContextLossTest, TexturesReachTheDeviceBeforeTheFrameAndLeaveItWhenReleased)
{
    engine::RefPtr<engine::Texture> texture = picture();
    EXPECT_FALSE(resident(texture.get()));
    harness.step();
    EXPECT_TRUE(resident(texture.get()));
    // Kept apart because the texture is released below and the device must still be asked about
    // its name.
    const engine::gfx::TextureId name = texture->getName();
    // Changes a texture that is already uploaded; the new filter is looked up after the next
    // frame.
    texture->setAliasTexParameters();
    harness.step();
    EXPECT_EQ(harness.device().findTexture(name)->filter, engine::gfx::TextureFilter::Nearest);
    texture.reset();
    harness.step();
    EXPECT_FALSE(harness.device().hasTexture(name));
    EXPECT_FALSE(resident(engine::Texture::create())) << "a texture without pixels is not uploaded";
}

TEST_F(ContextLossTest, ANewDeviceIsGivenEveryLiveTexture)
{
    engine::RefPtr<engine::Texture> texture = picture();
    harness.step();
    // The director takes ownership of the new device, so the test reaches it through getDevice()
    // from here on.
    harness.director().setDevice(std::make_unique<engine::gfx::RecordingDevice>());
    auto& fresh = static_cast<engine::gfx::RecordingDevice&>(harness.director().getDevice());
    EXPECT_FALSE(fresh.hasTexture(texture->getName()));
    // Until a frame is drawn the new device is empty; drawing one uploads the live texture again,
    // with no reload by its owner.
    harness.director().drawScene();
    EXPECT_TRUE(fresh.hasTexture(texture->getName()));
}

TEST_F(ContextLossTest, VolatileTexturesComeBackAndTheOthersWaitForTheirOwners)
{
    engine::RefPtr<engine::Texture> image = picture();
    auto* label = engine::TextLabel::create("Hello", "", 16);
    harness.scene().addChild(label);
    engine::RefPtr<engine::RenderTexture> target = engine::RenderTexture::create(Size(8, 8));
    harness.director().setDepthTest(true);
    // Puts the textures on the device first, so that there is something to lose.
    harness.step();
    ASSERT_NE(label->getTexture(), nullptr);
    ASSERT_TRUE(resident(image.get()));

    std::vector<std::string> order;
    // Notes what is resident on entry and only then reloads the image, so the trace shows that the
    // label was already back and the image was not.
    harness.director().setContextRestoredHandler([&] {
        order.push_back(std::string("handler, label ") + (resident(label->getTexture()) ? "back" : "lost") +
                        ", image " + (resident(image.get()) ? "back" : "lost"));
        const std::vector<std::uint8_t> pixels(2 * 2 * 4, 9);
        // Loads 2x2 pixels in place of the 4x4 ones, so the width checked at the end tells the new
        // content from the old.
        image->initWithData(pixels.data(), pixels.size(), engine::PixelFormat::RGBA8888, 2, 2, Size(2, 2));
    });
    auto* listener = engine::CustomEventListener::create(
        engine::Director::kEventRendererRecreated, [&](engine::CustomEvent*) {
            order.push_back(std::string("event, image ") + (resident(image.get()) ? "back" : "lost"));
        });
    harness.director().getEventDispatcher().addListenerWithSceneGraphPriority(listener, label);

    // The whole recovery happens within this call: handler and event have both run, and the image
    // is resident, before any further frame.
    harness.director().simulateContextLoss();
    EXPECT_EQ(harness.device().contextsLost(), 1u);
    EXPECT_EQ(harness.director().getContextRestoreCount(), 1u);
    EXPECT_EQ(order, (std::vector<std::string>{"handler, label back, image lost", "event, image back"}));
    EXPECT_TRUE(resident(target->getTexture()));
    EXPECT_TRUE(harness.device().isDepthTest()) << "the director's settings are given again";
    EXPECT_EQ(harness.device().findTexture(image->getName())->width, 2);
}

TEST_F(ContextLossTest, ATextureNoOneReloadsDrawsWithoutPixelsAfterTheLoss)
{
    // Nobody listens for the loss here, so nothing loads these pixels again.
    engine::Texture* texture = picture();
    auto* sprite = engine::Sprite::createWithTexture(texture);
    harness.scene().addChild(sprite);
    harness.step();
    EXPECT_TRUE(harness.device().draws()[0].state.textureResident);
    harness.director().simulateContextLoss();
    harness.step();
    // The sprite is still drawn after the loss; only its texture is missing from the device.
    ASSERT_EQ(harness.device().draws().size(), 1u);
    EXPECT_FALSE(harness.device().draws()[0].state.textureResident);
}

TEST_F(ContextLossTest, CustomListenersHearOnlyTheirEventAndNotWhileTheirNodeIsOffStage)
{
    int heard = 0;
    engine::Node* node = engine::Node::create();
    harness.scene().addChild(node);
    // Adds up the number behind the event's data pointer, so one delivery gives 2 and a second
    // would give 4.
    auto* listener = engine::CustomEventListener::create(
        "ping", [&heard](engine::CustomEvent* event) { heard += *static_cast<int*>(event->getUserData()); });
    harness.director().getEventDispatcher().addListenerWithSceneGraphPriority(listener, node);
    int two = 2;
    engine::CustomEvent ping("ping", &two);
    engine::CustomEvent other("pong", &two);
    harness.director().getEventDispatcher().dispatchEvent(ping);
    harness.director().getEventDispatcher().dispatchEvent(other);
    EXPECT_EQ(heard, 2);
    // Takes the node off the stage, after which the same event object is dispatched again and the
    // sum stays at 2.
    node->removeFromParent(false);
    harness.director().getEventDispatcher().dispatchEvent(ping);
    EXPECT_EQ(heard, 2);
}

} // namespace
