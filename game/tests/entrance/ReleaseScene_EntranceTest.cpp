/*
 * Checks what entrance scenes share and own: the background and build tag that pass from one
 * entrance scene to the next, the numbered flash player slots, and the resource cache that the
 * preload empties. Two minimal scenes stand for the two sides of the boundary, one derived from
 * the entrance base and one from the plain scene class. A test moves between them with changeTo,
 * which hands a new scene to SceneManager and steps a few frames until it is current. The scene
 * manager is static state, so the fixture starts it in its constructor and ends it in its
 * destructor around each test.
 */
#include "EntranceFixture.h"

#include "entrance/ReleaseScene_Entrance.h"
#include "flash/resource/FlashResource.h"
#include "resource/ResourceManager.h"
#include "resource/resources/BinaryResource.h"
#include "system/layer/DeactivateInputLayer.h"
#include "system/layer/LoadingLayer.h"
#include "system/scene/SceneManager.h"

#include <gtest/gtest.h>

namespace {

using jqv::ReleaseScene_Entrance;
using jqv::SceneManager;

// An entrance scene with nothing of its own, ready at once.
class PlainEntranceScene : public ReleaseScene_Entrance {
public:
    static PlainEntranceScene* create()
    {
        // init() runs while the arguments are evaluated, so finishCreate receives the object and
        // the result of its initialisation together.
        auto* pScene = new PlainEntranceScene();
        return engine::finishCreate(pScene, pScene->init());
    }

    void onInitializeEnd(const std::shared_ptr<jqv::Scene>& pPrevious) override
    {
        // The base handler runs before activate(), so the scene becomes active with its entrance
        // parts already set up. There is nothing else to wait for, hence the activation in the
        // same call.
        ReleaseScene_Entrance::onInitializeEnd(pPrevious);
        activate();
    }

    using ReleaseScene_Entrance::setFlashPlayer;
};

// A scene outside the entrance, such as the host selector or the splash.
class OtherScene : public jqv::Scene {
public:
    static OtherScene* create()
    {
        auto* pScene = new OtherScene();
        return engine::finishCreate(pScene, pScene->init());
    }

    void onInitializeEnd(const std::shared_ptr<jqv::Scene>& pPrevious) override
    {
        Scene::onInitializeEnd(pPrevious);
        activate();
    }
};

class ReleaseScene_EntranceTest : public EntranceFixture {
protected:
    ReleaseScene_EntranceTest()
    {
        startEntrance();
        SceneManager::initialize(&scene());
    }

    // A derived destructor runs before its base's, so these static services end while the members
    // of EntranceFixture still exist.
    ~ReleaseScene_EntranceTest() override
    {
        SceneManager::terminate();
        jqv::loading::LoadingLayer::terminate();
        jqv::DeactivateInputLayer::terminate();
    }

    // Replaces the current scene by a new T and returns it once three frames have passed. The
    // check is an EXPECT because gtest's ASSERT macros need a function returning void; on a wrong
    // scene the caller gets null and must test for it before use. The returned pointer also keeps
    // the scene alive after later changes.
    template <class T> std::shared_ptr<T> changeTo()
    {
        SceneManager::changeScene(T::create(), nullptr);
        harness().step(3);
        auto pCurrent = std::dynamic_pointer_cast<T>(SceneManager::getCurrentScene());
        EXPECT_NE(pCurrent, nullptr);
        return pCurrent;
    }

    // Lets the background's layers arrive.
    bool backgroundLoaded(const ReleaseScene_Entrance& scene)
    {
        // Polls while frames run. The background pointer is tested first because the sky layer can
        // only be asked for once a background exists.
        return runUntil([&scene] {
            const jqv::TitlePlayer* pBackground = scene.getBackGround();
            return pBackground && pBackground->getLayer(jqv::TitlePlayer::kLayerSky);
        });
    }
};

TEST_F(ReleaseScene_EntranceTest, AnEntranceSceneAfterAnotherSceneMakesAFreshBackgroundAndTag)
{
    // Makes the previous scene one without a background to hand over, so the entrance scene has to
    // create its own.
    changeTo<OtherScene>();
    const auto pFirst = changeTo<PlainEntranceScene>();
    ASSERT_NE(pFirst, nullptr);
    ASSERT_NE(pFirst->getBackGround(), nullptr);
    ASSERT_NE(pFirst->getBuildTagLabel(), nullptr);
    EXPECT_EQ(pFirst->getBackGround()->getParent(), pFirst->getRootNode());
    EXPECT_EQ(pFirst->getBuildTagLabel()->getParent(), pFirst.get());
    // 360 and 640 are half of the 720 by 1280 design size, so the root node's origin is the
    // screen's centre. The tag hangs on the scene itself, not on the root node, and therefore
    // needs 360 in its own x to be centred.
    EXPECT_FLOAT_EQ(pFirst->getRootNode()->getPositionX(), 360.0f);
    EXPECT_FLOAT_EQ(pFirst->getRootNode()->getPositionY(), 640.0f);
    EXPECT_FLOAT_EQ(pFirst->getRootNode()->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(pFirst->getBuildTagLabel()->getPositionX(), 360.0f);

    // Kept for comparing addresses only; it is not dereferenced after the scene change.
    const jqv::TitlePlayer* pOldBackground = pFirst->getBackGround();
    changeTo<OtherScene>();
    const auto pAgain = changeTo<PlainEntranceScene>();
    EXPECT_NE(pAgain->getBackGround(), pOldBackground);
}

TEST_F(ReleaseScene_EntranceTest, TheNextEntranceSceneTakesTheRunningBackgroundOver)
{
    const auto pTitle = changeTo<PlainEntranceScene>();
    ASSERT_TRUE(backgroundLoaded(*pTitle));
    harness().runFor(0.5);
    jqv::TitlePlayer* pBackground = pTitle->getBackGround();
    jqv::TitleBuildTag* pTag = pTitle->getBuildTagLabel();
    jqv::FlashPlayer* pFar = pBackground->getLayer(jqv::TitlePlayer::kLayerFar)->getFlashPlayer();
    // Half a second of play must give more than 0.3. That makes the value large enough for a
    // restart in the next scene to show up as a smaller one.
    const float before = pFar->getSeekTime();
    EXPECT_GT(before, 0.3f);

    const auto pNext = changeTo<PlainEntranceScene>();
    EXPECT_EQ(pNext->getBackGround(), pBackground);
    EXPECT_EQ(pNext->getBuildTagLabel(), pTag);
    EXPECT_EQ(pBackground->getParent(), pNext->getRootNode());
    EXPECT_EQ(pTag->getParent(), pNext.get());
    // It plays on from where it was, and glides to the login places.
    EXPECT_GE(pFar->getSeekTime(), before);
    EXPECT_EQ(pFar->getState(), jqv::FlashPlayer::kStatePlaying);
    // Gives the glide time to finish; the middle layer must then lie within 3 units of -225.
    harness().runFor(2.5);
    EXPECT_NEAR(pBackground->getLayer(jqv::TitlePlayer::kLayerMiddle)->getPositionX(), -225.0f, 3.0f);
}

TEST_F(ReleaseScene_EntranceTest, TheFlashPlayerSlotsAreFixedAndOwned)
{
    const auto pScene = changeTo<PlainEntranceScene>();
    const auto pResource =
        jqv::ResourceManager::loadBlockWait<jqv::FlashResource>("gui/title/effect/bg.qxan");
    for (int slot = 0; slot < ReleaseScene_Entrance::kFlashPlayerSlotCount; ++slot) {
        EXPECT_EQ(pScene->getFlashPlayer(slot), nullptr) << slot;
    }
    jqv::FlashPlayer* pPlayer = jqv::FlashPlayer::create(pResource);
    // The slot takes its hold on the player before the node tree does, so removal from the tree
    // below does not take away the last one.
    pScene->setFlashPlayer(3, pPlayer);
    pScene->getRootNode()->addChild(pPlayer);
    // A player that removes itself stays alive in its slot until the scene lets it go.
    pPlayer->removeFromParent();
    EXPECT_EQ(pScene->getFlashPlayer(3), pPlayer);
    EXPECT_EQ(pPlayer->getParent(), nullptr);
    pScene->setFlashPlayer(3, nullptr);
    pScene->setFlashPlayer(ReleaseScene_Entrance::kFlashPlayerSlotCount, pPlayer);
    EXPECT_EQ(pScene->getFlashPlayer(3), nullptr);
    // Valid slots run from 0 to kFlashPlayerSlotCount - 1. The indexes just outside, -1 and the
    // count itself, read as null.
    EXPECT_EQ(pScene->getFlashPlayer(-1), nullptr);
    EXPECT_EQ(pScene->getFlashPlayer(ReleaseScene_Entrance::kFlashPlayerSlotCount), nullptr);
}

TEST_F(ReleaseScene_EntranceTest, ThePreloadDropsTheCacheAndLoadsThePackagedPacks)
{
    // Loading the file first proves that it was cached, so its absence after the preload is the
    // preload's doing.
    EXPECT_NE(jqv::ResourceManager::loadBlockWait<jqv::BinaryResource>("gui/test/box.png"), nullptr);
    EXPECT_TRUE(jqv::ResourceManager::isCached("gui/test/box.png"));

    ReleaseScene_Entrance::preloadEntranceSceneResource();
    EXPECT_FALSE(jqv::ResourceManager::isCached("gui/test/box.png"));
    const auto pMember =
        jqv::ResourceManager::loadBlockWait<jqv::BinaryResource>("entrance/title/member.txt");
    ASSERT_NE(pMember, nullptr);
    // The storage type tells where the bytes came from: here the packs that the preload brought
    // in.
    EXPECT_EQ(pMember->getStorageType(), jqv::StorageType::MicroBinCache);
}

} // namespace
