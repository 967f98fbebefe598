/*
 * Checks that reference counting deletes an object exactly once, when its last smart pointer lets
 * go. The test object raises an outside counter in its destructor, and the tests compare that
 * counter and the reference count after copying, assigning, clearing and casting. The last two
 * tests repeat this with threads that drop or copy pointers to one object at the same time.
 */
#include "corelib/object/SmartPtr.h"
#include "corelib/exception/Exceptions.h"
#include "corelib/object/RefObject.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

// The counter lives outside the object so it can still be read after deletion. It must outlive the
// object, which is why the tests declare it first.
class Counted : public tavol::RefObject {
public:
    explicit Counted(std::atomic<int>& destroyed) : m_destroyed(destroyed) {}
    ~Counted() override { m_destroyed.fetch_add(1); }

    int value = 7;

private:
    std::atomic<int>& m_destroyed;
};

TEST(SmartPtrTest, NewObjectStartsAtZeroAndTheLastPointerDeletesIt)
{
    std::atomic<int> destroyed{0};
    Counted* object = new Counted(destroyed);
    // A bare object counts 0, not 1: the first pointer raises it to 1 and the copy to 2. After the
    // inner scope the raw pointer must not be used.
    EXPECT_EQ(object->getReferenceCount(), 0);
    {
        tavol::SmartPtr<Counted> first(object);
        // Counts the copy. NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
        tavol::SmartPtr<Counted> second = first;
        EXPECT_EQ(object->getReferenceCount(), 2);
    }
    EXPECT_EQ(destroyed.load(), 1);
}

TEST(SmartPtrTest, DestroyAlwaysClearsSoASecondDropCannotHappen)
{
    std::atomic<int> destroyed{0};
    tavol::SmartPtr<Counted> keeper(new Counted(destroyed));
    {
        tavol::SmartPtr<Counted> other = keeper;
        other.destroy();
        EXPECT_TRUE(other.isNull());
        // The first destroy took the count from 2 to 1 and cleared the pointer. If this call or
        // the destructor dropped again, the count would reach 0 and delete the object under
        // keeper.
        other.destroy();
        EXPECT_EQ(keeper->getReferenceCount(), 1);
    }
    EXPECT_EQ(destroyed.load(), 0);
    EXPECT_EQ(keeper->getReferenceCount(), 1);
}

TEST(SmartPtrTest, SelfAssignmentKeepsTheObject)
{
    std::atomic<int> destroyed{0};
    tavol::SmartPtr<Counted> pointer(new Counted(destroyed));
    tavol::SmartPtr<Counted>& alias = pointer;
    pointer = alias;
    // The count is 1 here. Releasing the old reference before taking the new one would delete the
    // object that is being assigned.
    pointer = pointer.get();
    EXPECT_EQ(destroyed.load(), 0);
    EXPECT_EQ(pointer->getReferenceCount(), 1);
    EXPECT_EQ(pointer->value, 7);
}

TEST(SmartPtrTest, AssignmentDropsTheOldReference)
{
    std::atomic<int> destroyed{0};
    tavol::SmartPtr<Counted> pointer(new Counted(destroyed));
    pointer = new Counted(destroyed);
    EXPECT_EQ(destroyed.load(), 1);
    pointer = nullptr;
    EXPECT_EQ(destroyed.load(), 2);
}

TEST(SmartPtrTest, AccessThroughNullRaisesNullPointerException)
{
    tavol::SmartPtr<Counted> pointer;
    EXPECT_TRUE(pointer.isNull());
    EXPECT_FALSE(pointer);
    try {
        (void)pointer->value;
        FAIL() << "no exception";
    } catch (const tavol::Exception& exception) {
        EXPECT_STREQ(exception.getMessage(), "NullPointerException");
    }
    EXPECT_THROW((void)*pointer, tavol::NullPointerException);
}

TEST(SmartPtrTest, DynamicCastNarrowsOrGivesNull)
{
    std::atomic<int> destroyed{0};
    tavol::SmartPtr<tavol::RefObject> base(new Counted(destroyed));
    EXPECT_FALSE(tavol::dynamicCast<Counted>(base).isNull());
    struct Other : tavol::RefObject {};
    EXPECT_TRUE(tavol::dynamicCast<Other>(base).isNull());
}

TEST(RefObjectTest, ThreadsDroppingTheLastReferencesDeleteExactlyOnce)
{
    for (int round = 0; round < 200; ++round) {
        std::atomic<int> destroyed{0};
        // The pointers are on the heap so that each thread can end its own with delete. The count
        // starts at 2, and the threads spin on the flag to make the two drops collide.
        auto* first = new tavol::SmartPtr<Counted>(new Counted(destroyed));
        auto* second = new tavol::SmartPtr<Counted>(*first);
        std::atomic<bool> go{false};
        std::thread a([&] {
            while (!go) {
            }
            delete first;
        });
        std::thread b([&] {
            while (!go) {
            }
            delete second;
        });
        go = true;
        a.join();
        b.join();
        // A value of 0 would mean neither thread saw the last drop, and 2 that both did.
        ASSERT_EQ(destroyed.load(), 1) << "round " << round;
    }
}

TEST(RefObjectTest, CountsStayExactUnderConcurrentCopies)
{
    std::atomic<int> destroyed{0};
    tavol::SmartPtr<Counted> shared(new Counted(destroyed));
    std::vector<std::thread> threads;
    threads.reserve(4);
    for (int thread = 0; thread < 4; ++thread) {
        threads.emplace_back([&] {
            for (int copy = 0; copy < 10000; ++copy) {
                // Counts the copy. NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
                tavol::SmartPtr<Counted> local = shared;
                tavol::SmartPtr<Counted> another(local);
                // Both sides already share the object, so this must leave the count unchanged.
                // When the threads have finished, only shared remains and the count is back at 1.
                another = local;
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(shared->getReferenceCount(), 1);
    EXPECT_EQ(destroyed.load(), 0);
}

} // namespace
