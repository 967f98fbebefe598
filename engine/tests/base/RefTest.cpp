/*
 * These tests follow reference counts from creation to destruction, using objects that add to a
 * counter in their destructor. An object made through finishCreate starts with one reference that
 * belongs to the autorelease pool, and clearing the pool gives that reference up. The tests then
 * vary who else holds the object: a manual retain, a RefPtr, its copies, or an adopted or detached
 * pointer.
 */
#include "engine/base/Ref.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"

#include <gtest/gtest.h>

namespace {

// Stands for an object whose init either succeeds or fails, as chosen by `succeeds`. The counter
// behind `destroyed` belongs to the test and must outlive the probe, which writes to it on
// destruction.
class Probe : public engine::Ref {
public:
    static Probe* create(bool succeeds, int* destroyed)
    {
        auto* probe = new Probe(destroyed);
        return engine::finishCreate(probe, succeeds);
    }

    // Public so that a test can make a probe directly, without the pool taking the first
    // reference.
    explicit Probe(int* destroyed) : m_destroyed(destroyed) {}
    ~Probe() override { ++*m_destroyed; }

private:
    int* m_destroyed;
};

class AutoreleaseTest : public ::testing::Test {
protected:
    void TearDown() override { engine::AutoreleasePool::getInstance().clear(); }
};

TEST_F(AutoreleaseTest, CreatedObjectLivesUntilThePoolDrains)
{
    int destroyed = 0;
    Probe* probe = Probe::create(true, &destroyed);
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->getReferenceCount(), 1u);
    EXPECT_TRUE(engine::AutoreleasePool::getInstance().contains(probe));
    engine::AutoreleasePool::getInstance().clear();
    EXPECT_EQ(destroyed, 1);
}

TEST_F(AutoreleaseTest, RetainedObjectSurvivesTheDrain)
{
    int destroyed = 0;
    Probe* probe = Probe::create(true, &destroyed);
    // The count goes to 2 here, back to 1 when the pool drains, and to 0 with the release below.
    probe->retain();
    engine::AutoreleasePool::getInstance().clear();
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(probe->getReferenceCount(), 1u);
    probe->release();
    EXPECT_EQ(destroyed, 1);
}

TEST_F(AutoreleaseTest, FailedInitDeletesAndGivesNull)
{
    int destroyed = 0;
    // On failure finishCreate deletes the object itself and never leaves it in the pool, so the
    // caller has nothing to release.
    EXPECT_EQ(Probe::create(false, &destroyed), nullptr);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(engine::AutoreleasePool::getInstance().size(), 0u);
}

TEST_F(AutoreleaseTest, RefPtrHoldsOneReferenceAcrossCopies)
{
    int destroyed = 0;
    engine::RefPtr<Probe> first = Probe::create(true, &destroyed);
    // The RefPtr added its own reference to the pool's, so this drain takes the count from 2 to 1.
    engine::AutoreleasePool::getInstance().clear();
    ASSERT_EQ(destroyed, 0);
    {
        engine::RefPtr<Probe> second = first;
        EXPECT_EQ(first->getReferenceCount(), 2u);
        // Moving transfers the reference, so the count stays at 2. At the end of the block
        // `second` is empty and only `moved` releases.
        engine::RefPtr<Probe> moved = std::move(second);
        EXPECT_EQ(first->getReferenceCount(), 2u);
    }
    EXPECT_EQ(first->getReferenceCount(), 1u);
    first.reset();
    EXPECT_EQ(destroyed, 1);
}

TEST_F(AutoreleaseTest, AdoptedRefPtrOwnsTheReferenceAnObjectIsBornWith)
{
    int destroyed = 0;
    // A test object: running out of memory ends the test.
    // NOLINTNEXTLINE(bugprone-unhandled-exception-at-new)
    engine::RefPtr<Probe> pOwner = engine::RefPtr<Probe>::adopt(new Probe(&destroyed));
    // Adopting takes over the reference from `new` without adding one. An ordinary RefPtr would
    // raise the count to 2, and the reset would then leak the object.
    EXPECT_EQ(pOwner->getReferenceCount(), 1u);
    EXPECT_EQ(engine::AutoreleasePool::getInstance().size(), 0u);
    pOwner.reset();
    EXPECT_EQ(destroyed, 1);
}

TEST_F(AutoreleaseTest, DetachHandsTheReferenceOverWithoutReleasingIt)
{
    int destroyed = 0;
    engine::RefPtr<Probe> pOwner = Probe::create(true, &destroyed);
    engine::AutoreleasePool::getInstance().clear();
    Probe* pHanded = pOwner.detach();
    EXPECT_FALSE(pOwner);
    ASSERT_EQ(destroyed, 0);
    EXPECT_EQ(pHanded->getReferenceCount(), 1u);
    // The detached pointer still carries one reference that nobody releases automatically.
    // Adopting it into a temporary and resetting that gives it up.
    engine::RefPtr<Probe>::adopt(pHanded).reset();
    EXPECT_EQ(destroyed, 1);
}

// Autoreleases a second Chain from its destructor when `spawns` is set. The second is made with
// `spawns` false, so the chain ends after two objects.
class Chain : public engine::Ref {
public:
    explicit Chain(int* destroyed, bool spawns) : m_destroyed(destroyed), m_spawns(spawns) {}
    ~Chain() override
    {
        ++*m_destroyed;
        if (m_spawns) {
            // A test object: running out of memory ends the test.
            // NOLINTNEXTLINE(bugprone-unhandled-exception-at-new)
            (new Chain(m_destroyed, false))->autorelease();
        }
    }

private:
    int* m_destroyed;
    bool m_spawns;
};

TEST_F(AutoreleaseTest, ObjectsAutoreleasedDuringTheDrainGoInTheSameDrain)
{
    int destroyed = 0;
    (new Chain(&destroyed, true))->autorelease();
    // The pool gains an object while it is being cleared. One clear must handle that one too,
    // which brings the counter to 2 and leaves the pool empty.
    engine::AutoreleasePool::getInstance().clear();
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(engine::AutoreleasePool::getInstance().size(), 0u);
}

} // namespace
