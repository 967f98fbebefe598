#include "corelib/memory/MemObject.h"
#include "corelib/memory/Containers.h"
#include "corelib/memory/OSAllocator.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Records which slot served each request; accepts frees only when told to.
class RecordingAllocator : public tavol::IAllocator {
public:
    RecordingAllocator(int slot, std::vector<int>& calls, bool acceptsFree)
        : m_slot(slot), m_calls(calls), m_acceptsFree(acceptsFree)
    {
    }

    void* alloc(unsigned int size) override
    {
        m_calls.push_back(m_slot);
        return std::malloc(size == 0 ? 1 : size);
    }
    int free(void* block) override
    {
        m_calls.push_back(m_slot);
        if (!m_acceptsFree) {
            return 0;
        }
        std::free(block);
        return 1;
    }
    void dump(std::ostream&) override {}
    const char* getName() override { return "RecordingAllocator"; }
    int getMaxSize() override { return 0; }
    int getUsedSize() override { return 0; }
    int getUnusedSize() override { return 0; }

private:
    int m_slot;
    std::vector<int>& m_calls;
    bool m_acceptsFree;
};

class MemObjectRoutingTest : public ::testing::Test {
protected:
    void install(bool slotsAcceptFree[4])
    {
        for (int slot = 0; slot < 4; ++slot) {
            m_saved[slot] = tavol::MemObject::m_pAllocators[slot];
            m_allocators.emplace_back(new RecordingAllocator(slot, m_calls, slotsAcceptFree[slot]));
            tavol::MemObject::m_pAllocators[slot] = m_allocators.back().get();
        }
    }

    void TearDown() override
    {
        for (int slot = 0; slot < 4; ++slot) {
            if (m_saved[slot] != nullptr) {
                tavol::MemObject::m_pAllocators[slot] = m_saved[slot];
            }
        }
    }

    std::vector<int> m_calls;
    std::vector<std::unique_ptr<RecordingAllocator>> m_allocators;
    tavol::IAllocator* m_saved[4] = {};
};

TEST_F(MemObjectRoutingTest, RoutesEachSizeToItsClassSlot)
{
    bool accept[4] = {true, true, true, true};
    install(accept);
    const struct {
        unsigned int size;
        int slot;
    } cases[] = {{0, 3}, {15, 3}, {16, 2}, {63, 2}, {64, 0}, {128, 0}, {256, 0}, {257, 1}, {656, 1}};
    for (const auto& routing : cases) {
        m_calls.clear();
        void* block = tavol::MemObject::alloc(routing.size);
        ASSERT_EQ(m_calls, std::vector<int>{routing.slot}) << "size " << routing.size;
        m_calls.clear();
        tavol::MemObject::free(block);
    }
}

TEST_F(MemObjectRoutingTest, FreeOffersTheBlockSmallestClassFirstUntilOneAccepts)
{
    bool accept[4] = {true, false, false, false};
    install(accept);
    void* block = tavol::MemObject::alloc(300);
    m_calls.clear();
    tavol::MemObject::free(block);
    EXPECT_EQ(m_calls, (std::vector<int>{3, 2, 1, 0}));

    bool acceptLarge[4] = {false, true, false, false};
    TearDown();
    m_allocators.clear();
    install(acceptLarge);
    block = tavol::MemObject::alloc(300);
    m_calls.clear();
    tavol::MemObject::free(block);
    EXPECT_EQ(m_calls, (std::vector<int>{3, 2, 1}));
}

TEST_F(MemObjectRoutingTest, ClassAllocationPicksTheSlotFromTheObjectSize)
{
    struct Small : tavol::MemObject {
        char bytes[8];
    };
    struct Large : tavol::MemObject {
        char bytes[656];
    };
    bool accept[4] = {true, true, true, true};
    install(accept);
    delete new Small();
    EXPECT_EQ(m_calls, (std::vector<int>{3, 3}));
    m_calls.clear();
    delete new Large();
    EXPECT_EQ(m_calls, (std::vector<int>{1, 3}));
}

TEST(OSAllocatorTest, ReportsTheHeapAndTakesEveryBlock)
{
    tavol::OSAllocator* allocator = tavol::getOSAllocator();
    EXPECT_STREQ(allocator->getName(), "OSAllocator");
    EXPECT_EQ(allocator->getMaxSize(), -1);
    EXPECT_EQ(allocator->getUnusedSize(), -1);
    EXPECT_EQ(allocator->getUsedSize(), 0);
    void* block = allocator->alloc(100);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(allocator->free(block), 1);
    EXPECT_EQ(allocator->getUsedSize(), 0);
    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_EQ(tavol::MemObject::m_pAllocators[slot], allocator);
    }
}

TEST(AVLTreeTest, StaysBalancedThroughInsertsAndErasesAndDumpsSideways)
{
    tavol::AVLTree<int, unsigned int, 10u> tree;
    for (int key = 1; key <= 7; ++key) {
        tree.insert(key, static_cast<unsigned int>(key * 10));
    }
    EXPECT_EQ(tree.size(), 7u);
    EXPECT_EQ(tree.height(), 3);
    ASSERT_NE(tree.find(5), nullptr);
    EXPECT_EQ(*tree.find(5), 50u);

    std::ostringstream dumped;
    tree.dump(dumped);
    EXPECT_EQ(dumped.str(),
              "    >7 : 70\n  >6 : 60\n    >5 : 50\n4 : 40\n    >3 : 30\n  >2 : 20\n    >1 : 10\n");

    tree.erase(4);
    tree.erase(1);
    tree.erase(2);
    EXPECT_EQ(tree.size(), 4u);
    EXPECT_EQ(tree.find(4), nullptr);
    EXPECT_LE(tree.height(), 3);
    EXPECT_EQ(tree.root()->count, 4u);
}

TEST(ContainersTest, UseTheLibraryAllocator)
{
    tavol::string text("a fairly long text that does not fit the small buffer");
    text += " and grows";
    tavol::vector<int> numbers{3, 1, 2};
    tavol::map<int, tavol::string> names{{2, "two"}, {1, "one"}};
    tavol::queue<int> queue;
    queue.push(1);
    queue.push(2);
    tavol::stringstream stream;
    stream << numbers.size() << ":" << names.begin()->second;
    EXPECT_EQ(stream.str(), "3:one");
    EXPECT_EQ(queue.front(), 1);
    EXPECT_EQ(text.substr(text.size() - 5), "grows");
}

} // namespace
