/*
 * Checks where the flash engine gets the memory for its sprites and how long that memory lasts.
 * newSprite hands out shared pointers to a sprite of the wanted class, and the last pointer to go
 * returns the chunk to a pool for that class. The pools are reached through static calls, so
 * initialize must come before them, and sprites may still be held after terminate.
 */
#include "flash/engine/FlashEngine.h"
#include "flash/player/FlashSprite.h"

#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A sprite kind with state of its own, larger than the flash sprite, served from a pool of its size.
class TaggedSprite : public jqv::FlashSprite {
public:
    explicit TaggedSprite(jqv::FlashPlayer* pPlayer) : FlashSprite(pPlayer) {}

    // Values other than zero show that the constructor really ran on the pooled memory.
    int tag = 7;
    double weight = 2.5;
};

class FlashEngineTest : public testing::Test {
protected:
    // The harness is a member, so it is built before this body runs and destroyed after the
    // destructor's body; the flash engine lives wholly within it.
    FlashEngineTest() { jqv::flash::Engine::initialize(); }
    ~FlashEngineTest() override { jqv::flash::Engine::terminate(); }

    engine::testing::Harness m_harness;
};

TEST_F(FlashEngineTest, DerivedSpritesComeFromTheirOwnPoolAndReuseItsChunks)
{
    std::shared_ptr<TaggedSprite> pFirst = jqv::flash::Engine::newSprite<TaggedSprite>(nullptr);
    ASSERT_NE(pFirst, nullptr);
    EXPECT_EQ(pFirst->tag, 7);
    EXPECT_DOUBLE_EQ(pFirst->weight, 2.5);
    // Kept as an address to compare; it must not be dereferenced once the sprite is gone.
    const void* pChunk = pFirst.get();
    pFirst.reset();
    // The chunk given back is the next one handed out.
    std::shared_ptr<TaggedSprite> pAgain = jqv::flash::Engine::newSprite<TaggedSprite>(nullptr);
    EXPECT_EQ(static_cast<const void*>(pAgain.get()), pChunk);
    std::shared_ptr<jqv::FlashSprite> pPlain = jqv::flash::Engine::newSprite(nullptr);
    ASSERT_NE(pPlain, nullptr);
    EXPECT_NE(static_cast<const void*>(pPlain.get()), pChunk);
}

TEST_F(FlashEngineTest, ASpriteOutlivingTheEngineKeepsItsPoolAndNoneComeWithoutAnEngine)
{
    std::vector<std::shared_ptr<TaggedSprite>> sprites;
    sprites.reserve(3);
    for (int i = 0; i < 3; ++i) {
        sprites.push_back(jqv::flash::Engine::newSprite<TaggedSprite>(nullptr));
    }
    // The fixture's destructor calls terminate once more, so a second call has to be allowed.
    jqv::flash::Engine::terminate();
    EXPECT_EQ(jqv::flash::Engine::newSprite<TaggedSprite>(nullptr), nullptr);
    EXPECT_EQ(sprites.back()->tag, 7);
    // Destroys the sprites after the engine has ended; their chunks go back to a pool that they
    // themselves have kept alive.
    sprites.clear();
}

} // namespace
