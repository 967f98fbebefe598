/*
 * Exercises the helpers that join the engine's own reference counts to std::shared_ptr, and the
 * wrappers that carry a value or a function as an engine object. The tests follow a node's count
 * through creation, explicit retains and shared owners. A step of the harness drains the
 * autorelease pool, so an expected count depends on whether a step has run.
 */
#include "FrameServicesFixture.h"

#include "base/object/CCCallbackProxy.h"
#include "base/object/CCCapsule.h"
#include "base/object/CCMakeShared.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CCMakeShared, RetainsAtOnceAndReleasesWithTheLastOwner)
{
    FrameServicesFixture frames;
    engine::Node* node = engine::Node::create();
    node->retain();
    {
        std::shared_ptr<engine::Node> shared = jqv::cc_make_shared(node);
        // Three references: the pool's from create, the retain above and the shared pointer's. The
        // step drops the pool's one, and the copy adds none because both shared pointers have one
        // control block.
        EXPECT_EQ(node->getReferenceCount(), 3u);
        std::shared_ptr<engine::Ref> copy = shared;
        frames.harness().step();
        EXPECT_EQ(node->getReferenceCount(), 2u);
    }
    EXPECT_EQ(node->getReferenceCount(), 1u);
    node->release();
}

TEST(CCMakeShared, ANullObjectGivesAnEmptyPointer)
{
    EXPECT_EQ(jqv::cc_make_shared<engine::Node>(nullptr), nullptr);
}

TEST(CCAdoptShared, TakesOverTheBornReferenceAndReleasesItWithTheLastOwner)
{
    FrameServicesFixture frames;
    const engine::RefPtr<engine::Node> watcher(engine::Node::create());
    frames.harness().step();
    ASSERT_EQ(watcher->getReferenceCount(), 1u);
    engine::Node* node = watcher.get();
    // This reference is handed over, not added to: the count stays at 2, watcher plus adopted, and
    // falls to 1 when both pointers are gone.
    node->retain();
    {
        const std::shared_ptr<engine::Node> shared = jqv::cc_adopt_shared(node);
        EXPECT_EQ(node->getReferenceCount(), 2u);
        const std::shared_ptr<engine::Ref> copy = shared;
        EXPECT_EQ(node->getReferenceCount(), 2u);
    }
    EXPECT_EQ(node->getReferenceCount(), 1u);
    EXPECT_EQ(jqv::cc_adopt_shared<engine::Node>(nullptr), nullptr);
}

TEST(CCCapsule, HoldsACopyAndIsAutoreleased)
{
    FrameServicesFixture frames;
    std::string text = "hunter";
    auto* capsule = jqv::cc_make_capsule(text);
    text = "changed";
    static_assert(std::is_same_v<decltype(capsule), jqv::CCCapsule<std::string>*>);
    EXPECT_EQ(capsule->getValue(), "hunter");
    EXPECT_TRUE(engine::AutoreleasePool::getInstance().contains(capsule));

    engine::Ref* data = jqv::CCCapsule<int>::create(7);
    // Capsules of int and unsigned are unrelated types, so a cast to the wrong one gives null
    // instead of a reinterpreted value.
    EXPECT_EQ(dynamic_cast<jqv::CCCapsule<unsigned>*>(data), nullptr);
    ASSERT_NE(dynamic_cast<jqv::CCCapsule<int>*>(data), nullptr);
    EXPECT_EQ(dynamic_cast<jqv::CCCapsule<int>*>(data)->getValue(), 7);
}

TEST(CCCallbackProxy, CallsItsFunction)
{
    FrameServicesFixture frames;
    int status = 0;
    std::string body;
    auto* proxy =
        jqv::CCCallbackProxy<void(int, const std::string&)>::create([&](int code, const std::string& text) {
            status = code;
            body = text;
        });
    proxy->onCallback(200, "ok");
    EXPECT_EQ(status, 200);
    EXPECT_EQ(body, "ok");
}

TEST(CCCallbackProxy, AnEmptyFunctionIsRefusedAndItsCallDoesNothing)
{
    FrameServicesFixture frames;
    auto* proxy = jqv::CCCallbackProxy<int(int)>::create({});
    EXPECT_TRUE(frames.log().contains("Assert failed: CCCallbackProxy is made with an empty function."));
    // The refused function still yields a proxy, and its call returns 0.
    EXPECT_EQ(proxy->onCallback(5), 0);
}

} // namespace
