/*
 * Checks the order in which a resource chain reports its loads. Each test builds a chain over
 * files from the fixture's package, steps frames until the expected events have come in, and
 * compares the recorded list. note() and noteFinish() write into that one list, so the order
 * between per-resource callbacks and the finish callback is checked too.
 */
#include "ResourceManagerFixture.h"

#include "resource/resources/BinaryResource.h"

namespace {

using namespace jqv;
using resourcetest::StorageContents;
using resourcetest::textOf;
using Chain = ResourceManager::Chain;

// A dynamic cast of null is null, so a failed load and a resource of another kind both read as
// "<null>".
std::string contentOf(const std::shared_ptr<Resource>& resource)
{
    const auto binary = std::dynamic_pointer_cast<BinaryResource>(resource);
    return binary ? textOf(binary->getFileData()) : std::string("<null>");
}

class ResourceChainTest : public resourcetest::ResourceManagerFixture {
protected:
    void SetUp() override
    {
        // empty.bin is listed but has no bytes, so its load is accepted and fails later. none.bin,
        // used below, is in no list and fails at the request.
        startWith(StorageContents().file("a.bin", "A").file("b.bin", "B").file("empty.bin", ""));
    }

    ResourceManager::Callback note(const std::string& label)
    {
        return [this, label](const std::shared_ptr<Resource>& resource) {
            m_events.push_back(label + "=" + contentOf(resource));
        };
    }

    Chain::FinishCallback noteFinish()
    {
        // Probes a fixed list of paths, so the text does not depend on the map's order. The size
        // in brackets would reveal a key outside that list. Two loaded files give "finish a.bin
        // b.bin (2)".
        return [this](const Chain::ResourceMap& resources) {
            std::string text = "finish";
            for (const char* path : {"a.bin", "b.bin", "empty.bin", "none.bin"}) {
                const auto found = resources.find(path);
                if (found != resources.end()) {
                    text += std::string(" ") + path;
                }
            }
            m_events.push_back(text + " (" + std::to_string(resources.size()) + ")");
        };
    }

    std::vector<std::string> m_events;
};

TEST_F(ResourceChainTest, LaterArrivalWaitsForTheEarlierOne)
{
    // With b.bin cached beforehand its answer can be ready first, yet the chain must hold it back
    // until a.bin has been delivered.
    ResourceManager::loadBlockWait<BinaryResource>("b.bin");
    ResourceManager::loadChain<BinaryResource>("a.bin")
        ->callback(note("a"))
        ->load<BinaryResource>("b.bin")
        ->callback(note("b"))
        ->finish(noteFinish());
    // Building the chain delivers nothing, not even the cached resource. The test keeps no pointer
    // to the chain, so it has to stay alive by itself until it has finished.
    EXPECT_TRUE(m_events.empty());
    ASSERT_TRUE(m_harness.runUntil([this] { return m_events.size() == 3; }, 2000));
    EXPECT_EQ(m_events, (std::vector<std::string>{"a=A", "b=B", "finish a.bin b.bin (2)"}));
}

TEST_F(ResourceChainTest, RepeatedPathLoadsOnce)
{
    // Both callbacks must receive the same object, and the finish map, keyed by path, holds it
    // once.
    std::vector<std::shared_ptr<Resource>> seen;
    ResourceManager::loadChain<BinaryResource>("a.bin")
        ->callback([&seen](const std::shared_ptr<Resource>& r) { seen.push_back(r); })
        ->load<BinaryResource>("a.bin")
        ->callback([&seen](const std::shared_ptr<Resource>& r) { seen.push_back(r); })
        ->finish(noteFinish());
    ASSERT_TRUE(m_harness.runUntil([this] { return !m_events.empty(); }, 2000));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(m_events, (std::vector<std::string>{"finish a.bin (1)"}));
}

TEST_F(ResourceChainTest, FailedLoadsAreDeliveredAsNullInOrder)
{
    // The two failures come about differently, one at the request and one after reading, but both
    // reach their callbacks as null in chain order. The finish map leaves them out, hence a count
    // of 1.
    ResourceManager::loadChain<BinaryResource>("none.bin")
        ->callback(note("none"))
        ->load<BinaryResource>("empty.bin")
        ->callback(note("empty"))
        ->load<BinaryResource>("a.bin")
        ->callback(note("a"))
        ->finish(noteFinish());
    ASSERT_TRUE(m_harness.runUntil([this] { return m_events.size() == 4; }, 2000));
    EXPECT_EQ(m_events, (std::vector<std::string>{"none=<null>", "empty=<null>", "a=A", "finish a.bin (1)"}));
}

TEST_F(ResourceChainTest, FinishAfterEverythingArrivedRunsAtOnce)
{
    const auto chain = ResourceManager::loadChain<BinaryResource>("a.bin")->callback(note("a"));
    ASSERT_TRUE(m_harness.runUntil([this] { return !m_events.empty(); }, 2000));
    // Nothing is pending any more, so the callback runs inside finish() without another frame.
    chain->finish(noteFinish());
    EXPECT_EQ(m_events, (std::vector<std::string>{"a=A", "finish a.bin (1)"}));
    // The slot for a.bin is free again once its first callback has been delivered, so this one is
    // accepted and runs at once. The finish callback then runs a second time.
    chain->callback(note("late"));
    EXPECT_EQ(m_events, (std::vector<std::string>{"a=A", "finish a.bin (1)", "late=A", "finish a.bin (1)"}));
}

TEST_F(ResourceChainTest, SecondCallbackForOneResourceKeepsTheFirst)
{
    // With no load() in between, both callbacks aim at a.bin. The second is refused with a log
    // line and the chain carries on with the first.
    ResourceManager::loadChain<BinaryResource>("a.bin")->callback(note("first"))->callback(note("second"));
    EXPECT_TRUE(m_log.contains("Assert failed: callback is already added."));
    ASSERT_TRUE(m_harness.runUntil([this] { return !m_events.empty(); }, 2000));
    // Extra frames give a wrongly kept second callback the time to show up.
    m_harness.step(2);
    EXPECT_EQ(m_events, (std::vector<std::string>{"first=A"}));
}

TEST_F(ResourceChainTest, CallbackAddedAfterArrivalIsStillDelivered)
{
    const auto chain = ResourceManager::loadChain<BinaryResource>("a.bin");
    // No callback exists to wait for, so the cache tells when the load is done. The callback added
    // next runs inside the call.
    ASSERT_TRUE(m_harness.runUntil([] { return ResourceManager::isCached("a.bin"); }, 2000));
    chain->callback(note("a"));
    EXPECT_EQ(m_events, (std::vector<std::string>{"a=A"}));
}

TEST_F(ResourceChainTest, MisuseIsLoggedAndChangesNothing)
{
    const auto empty = std::make_shared<Chain>();
    // The chain returns itself even on misuse, so a longer call sequence does not break on a null
    // pointer.
    EXPECT_EQ(empty->callback(note("x")), empty);
    EXPECT_TRUE(m_log.contains("[System][Critical] Assert failed: call load() before this function call."));
    // With nothing loaded there is nothing to wait for, so finish() reports an empty map at once.
    empty->finish(noteFinish());
    EXPECT_EQ(m_events, (std::vector<std::string>{"finish (0)"}));
    empty->finish(noteFinish());
    EXPECT_TRUE(m_log.contains("Assert failed: finish() cannot call more than once."));
    // The repeated finish() is logged as misuse, yet it adds one more event, making two.
    EXPECT_EQ(m_events.size(), 2u);
}

} // namespace
