/*
 * These tests check that a WeakRef finds its object while it lives, gives null afterwards and
 * never adds to the reference count. The object is held by a RefPtr alone, without the autorelease
 * pool, so resetting that pointer destroys it at once. The last test applies the same rule to
 * weakCallback, which binds a method to an object without owning it.
 */
#include "engine/base/WeakRef.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Holds a callback on itself, as a window holds the listeners it registers.
class SelfListener : public engine::Ref {
public:
    static engine::RefPtr<SelfListener> make(int* destroyed)
    {
        // A test object: running out of memory ends the test.
        // NOLINTNEXTLINE(bugprone-unhandled-exception-at-new)
        return engine::RefPtr<SelfListener>::adopt(new SelfListener(destroyed));
    }

    void add(int amount) { m_total += amount; }
    int total() const { return m_total; }

    std::function<void(int)> m_listener;
    // Runs at the start of the destructor, while the members still exist, so a test can look at
    // the object as it dies.
    std::function<void()> m_onDestroy;

private:
    explicit SelfListener(int* destroyed) : m_destroyed(destroyed) {}
    // Private, so the object cannot be deleted directly or placed on the stack; it goes when its
    // last reference is released.
    ~SelfListener() override
    {
        if (m_onDestroy) {
            m_onDestroy();
        }
        ++*m_destroyed;
    }

    int* m_destroyed;
    int m_total = 0;
};

TEST(WeakRefTest, LockGivesAStrongHolderWhileTheObjectLivesAndNullOnceItWent)
{
    int destroyed = 0;
    engine::RefPtr<SelfListener> pOwner = SelfListener::make(&destroyed);
    const engine::WeakRef<SelfListener> pWeak(pOwner.get());
    engine::WeakRef<SelfListener> pCopy;
    pCopy = pWeak;
    // Two weak references point at the object by now, and the count is still 1.
    EXPECT_EQ(pOwner->getReferenceCount(), 1u);
    {
        // Locking adds a strong reference for as long as `pLocked` lives, which makes the count 2
        // inside this block.
        const engine::RefPtr<SelfListener> pLocked = pCopy.lock();
        ASSERT_EQ(pLocked.get(), pOwner.get());
        EXPECT_EQ(pOwner->getReferenceCount(), 2u);
    }
    pOwner.reset();
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(pWeak.expired());
    EXPECT_EQ(pWeak.lock(), nullptr);
    EXPECT_EQ(pCopy.lock(), nullptr);
    EXPECT_EQ(engine::WeakRef<SelfListener>().lock(), nullptr);
}

TEST(WeakRefTest, AnObjectInItsDestructorIsNoLongerReachable)
{
    int destroyed = 0;
    engine::RefPtr<SelfListener> pOwner = SelfListener::make(&destroyed);
    const engine::WeakRef<SelfListener> pWeak(pOwner.get());
    // Starts as true, so the test fails if the callback never runs.
    bool reachedWhileDying = true;
    // The count has already reached zero here. A lock that succeeded would hand out a strong
    // pointer to an object whose destruction can no longer be halted.
    pOwner->m_onDestroy = [&] { reachedWhileDying = static_cast<bool>(pWeak.lock()); };
    pOwner.reset();
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(reachedWhileDying);
}

TEST(WeakRefTest, AWeakCallbackOnItselfRunsWhileTheObjectLivesAndDoesNotKeepItAlive)
{
    int destroyed = 0;
    engine::RefPtr<SelfListener> pOwner = SelfListener::make(&destroyed);
    // The object stores a callback on itself. A strong reference inside it would form a cycle, and
    // the count would never fall to zero.
    pOwner->m_listener = engine::weakCallback(pOwner.get(), &SelfListener::add);
    // This copy outlives the object, so the call after the reset shows that a weak callback does
    // nothing once its target has gone.
    const std::function<void(int)> kept = pOwner->m_listener;
    kept(2);
    kept(3);
    EXPECT_EQ(pOwner->total(), 5);
    EXPECT_EQ(pOwner->getReferenceCount(), 1u);
    pOwner.reset();
    EXPECT_EQ(destroyed, 1);
    kept(4);
}

} // namespace
