/*
 * Gives the flash tests small documents, loaded textures and a test base that owns the engine and
 * the players. A document goes through load, which serializes it and reads it back as a resource,
 * and player then wraps that resource in a FlashPlayer whose images get a sprite with the shared
 * texture. Players are kept in m_players so that the destructor can release them before the flash
 * engine ends.
 */
#pragma once

#include "../system/LogCapture.h"
#include "game/testing/flash/FlashDocumentFixtures.h"

#include "base/object/CCMakeShared.h"
#include "base/utility/ReleaseObjectPool.h"
#include "flash/engine/FlashEngine.h"
#include "flash/node/FlashImageInstance.h"
#include "flash/player/FlashPlayer.h"
#include "flash/player/FlashSprite.h"
#include "flash/renderer/FlashRenderer.h"
#include "resource/resources/TextureResource.h"

#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/testing/PictureFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace flashtest {

// Ticks per second: a layer of 30 ticks lasts one second.
constexpr int kTimeScale = 30;

// A document of one layer of `duration` ticks holding one static frame with one 8 by 4 image placed
// 10 right of and 20 below the document's top-left.
inline qxan::data::Document imageDocument(int duration, int width = 200, int height = 100)
{
    qxan::data::Document document = testkit::flashDocument(width, height, kTimeScale);
    testkit::addImage(document, "img", "img/body.gif");
    qxan::data::Layer& layer = testkit::addLayer(*document.mutable_movieclip(), "a", duration);
    qxan::data::Frame& frame =
        testkit::addFrame(layer, qxan::data::FRAME_TYPE_STATIC, 0, duration, kTimeScale);
    // The first four numbers are the identity, so the image is neither scaled nor turned; the last
    // two are the offset.
    testkit::setMatrix(testkit::addInstance(frame, qxan::data::INSTANCE_TYPE_IMAGE, "img"), 1.0f, 0.0f, 0.0f,
                       1.0f, 10.0f, 20.0f);
    return document;
}

// A loaded texture of the given size whose pixels are all `rgba`.
inline std::shared_ptr<jqv::TextureResource>
solidTexture(int width, int height, std::array<std::uint8_t, 4> rgba = {255, 255, 255, 255},
             const std::string& name = "img.png")
{
    // Four bytes per pixel, so an 8 by 4 texture needs 128; the loop below advances by one pixel
    // each time.
    std::vector<std::uint8_t> pixels(4 * static_cast<std::size_t>(width * height));
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        std::copy(rgba.begin(), rgba.end(), pixels.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // The pixels are encoded as a PNG because the resource expects file bytes and decodes them
    // itself.
    const std::vector<std::uint8_t> png = engine::testing::encodePng(width, height, pixels);
    std::vector<unsigned char> data(png.begin(), png.end());
    auto pTexture = std::make_shared<jqv::TextureResource>(jqv::StorageType::Package, name, name);
    pTexture->initialize();
    // The two loading steps are called by hand, in the order a loader would use, so the texture is
    // ready on return without waiting for a thread.
    pTexture->onLoadingAsync(data);
    pTexture->onLoadComplete(data);
    return pTexture;
}

// Players on a harness's manual clock, with the flash engine up and every image dressed with one
// texture.
class PlayerFixture : public ::testing::Test {
protected:
    explicit PlayerFixture(const engine::Size& frameSize = engine::Size(200, 100)) : m_harness(frameSize)
    {
        // The engine comes up before any test body can create a resource or a player.
        jqv::flash::Engine::initialize();
        m_pTexture = solidTexture(8, 4);
    }

    ~PlayerFixture() override
    {
        // The order matters: the scene lets go of the players, the list drops its references, and
        // the pool is cleared while the engine and the renderer still exist.
        m_harness.scene().removeAllChildren();
        m_players.clear();
        jqv::utility::ReleaseObjectPool::clear();
        jqv::flash::Engine::terminate();
        jqv::FlashRenderer::terminate();
    }

    std::shared_ptr<jqv::FlashResource> load(const qxan::data::Document& document)
    {
        auto pResource = std::make_shared<jqv::FlashResource>(jqv::StorageType::Package, "anim/test.qxan",
                                                              "anim/test.qxan");
        std::vector<unsigned char> bytes = testkit::serialize(document);
        // A failed load marks the test as failed but does not stop it; the resource is returned in
        // either case.
        EXPECT_TRUE(pResource->loading(bytes));
        return pResource;
    }

    // The reference stays valid until m_players is cleared. The player is not added to the scene
    // here; a test that wants it drawn does that itself.
    jqv::FlashPlayer& player(const qxan::data::Document& document)
    {
        auto pPlayer = jqv::cc_make_shared(jqv::FlashPlayer::create(load(document), false));
        // The local copy lets the creator hold the texture itself and not the fixture. Changing
        // m_pTexture later does not affect players made earlier.
        const std::shared_ptr<jqv::TextureResource> pTexture = m_pTexture;
        // Raw on purpose, as the player owns the creator and a shared pointer inside it would form
        // a cycle.
        jqv::FlashPlayer* pRaw = pPlayer.get();
        pPlayer->setSpriteCreator([pRaw, pTexture](jqv::FlashImageInstance& instance) {
            auto pSprite = jqv::FlashSprite::create(pRaw, pTexture);
            // With y pointing up, (0, 1) is the top-left corner of the sprite, the point that the
            // document's coordinates refer to.
            pSprite->setAnchorPoint(Eigen::Vector2f(0.0f, 1.0f));
            instance.addSprite(0, pSprite);
        });
        m_players.push_back(pPlayer);
        return *pPlayer;
    }

    // Declared first and so destroyed last, after the players and the texture.
    engine::testing::Harness m_harness;
    LogCapture m_log;
    std::shared_ptr<jqv::TextureResource> m_pTexture;
    std::vector<std::shared_ptr<jqv::FlashPlayer>> m_players;
};

} // namespace flashtest
