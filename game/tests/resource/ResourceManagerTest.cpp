/*
 * Runs the resource manager against real files and checks requests, caching, storage order,
 * patches, packs and unloading. Requests are prepared on a loader thread and answered on the main
 * thread in later frames, so most tests send a request, step the harness and then look at the
 * recorded answers. The small resource kinds at the top make single stages of a load fail, stall
 * or use up time. Those with static members share state between tests and must be reset before
 * use.
 */
#include "ResourceManagerFixture.h"

#include "resource/FileSystem.h"
#include "resource/ResourceManagerImpl.h"
#include "resource/resources/BinaryResource.h"
#include "resource/resources/Json11Resource.h"

#include "engine/testing/AllocationCounter.h"

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace {

using namespace jqv;
using resourcetest::PackMember;
using resourcetest::StorageContents;
using resourcetest::textOf;

std::string managedContentOf(const std::shared_ptr<Resource>& resource)
{
    const auto binary = std::dynamic_pointer_cast<BinaryResource>(resource);
    return binary ? textOf(binary->getFileData()) : std::string("<none>");
}

// Remembers the threads it was prepared and finished on.
class ThreadRecordingResource final : public Resource {
public:
    using Resource::Resource;

    void initialize() override {}
    int getType() const override { return 1; }
    void onLoadingAsync(std::vector<unsigned char>&) override { loadingThread = std::this_thread::get_id(); }
    void onLoadComplete(std::vector<unsigned char>&) override { completeThread = std::this_thread::get_id(); }

    // The two ids are written on different threads. The test reads them after the answer has
    // arrived, when both writes are over.
    std::thread::id loadingThread;
    std::thread::id completeThread;
};

class ThrowingResource final : public Resource {
public:
    using Resource::Resource;

    void initialize() override {}
    int getType() const override { return 1; }
    // Throws on the loader thread; the text must turn up in the manager's log line.
    void onLoadingAsync(std::vector<unsigned char>&) override { throw std::runtime_error("cannot parse"); }
    void onLoadComplete(std::vector<unsigned char>&) override {}
};

// Refuses bytes that begin with "!".
class RefusingResource final : public Resource {
public:
    using Resource::Resource;

    void initialize() override {}
    int getType() const override { return 1; }
    void onLoadingAsync(std::vector<unsigned char>& data) override
    {
        // The empty check must come first, since data[0] needs at least one byte.
        if (!data.empty() && data[0] == '!') {
            refuseLoading();
        }
    }
    void onLoadComplete(std::vector<unsigned char>&) override {}
};

class GLResource final : public Resource {
public:
    using Resource::Resource;

    void initialize() override {}
    int getType() const override { return 3; }
    void onLoadingAsync(std::vector<unsigned char>&) override {}
    void onLoadComplete(std::vector<unsigned char>&) override {}
    // Opts in to the reload pass after a lost GL device.
    bool needReloadWhenGLDeviceLost() const override { return true; }
    void reloadWhenGLDeviceLost() override { ++reloads; }

    // Maps the requested path to the file that is really read: "img/a.png" becomes "img/a.tex". It
    // is static because existence checks need the mapping without having an object.
    static std::string createFilePath(const std::string& path)
    {
        return FileSystem::RemoveFileExtention(path) + ".tex";
    }

    int reloads = 0;
};

// Takes 20 ms of the frame to finish, and says when the loader has prepared it.
class SlowToFinishResource final : public Resource {
public:
    using Resource::Resource;

    // Must point at the harness's clock before a load of this kind finishes, because
    // onLoadComplete() uses it unchecked.
    static engine::ManualClock* s_pClock;
    // Raised on the loader thread and polled by the test, hence atomic.
    static std::atomic<int> s_prepared;

    void initialize() override {}
    int getType() const override { return 1; }
    void onLoadingAsync(std::vector<unsigned char>&) override { ++s_prepared; }
    // Moves the manual clock by 20 ms without really waiting, which is more than the smallest
    // frame budget of 10 ms.
    void onLoadComplete(std::vector<unsigned char>&) override { s_pClock->advance(0.02); }
};

// Holds the loader thread until the test opens it, so that later requests queue up together.
class GateResource final : public Resource {
public:
    using Resource::Resource;

    // Stays set after a test, so a test closes the gate again before it requests this kind.
    static std::atomic<bool> s_open;

    void initialize() override {}
    int getType() const override { return 1; }
    void onLoadingAsync(std::vector<unsigned char>&) override
    {
        // Blocks the loader thread for as long as the gate is shut, so a test that uses this kind
        // has to open it.
        while (!s_open) {
            std::this_thread::yield();
        }
    }
    void onLoadComplete(std::vector<unsigned char>&) override {}
};

// Takes the loader thread 50 ms to prepare, longer than any frame of a test.
class SlowToPrepareResource final : public Resource {
public:
    using Resource::Resource;

    void initialize() override {}
    int getType() const override { return 1; }
    void onLoadingAsync(std::vector<unsigned char>&) override
    {
        // This is real time, while the harness counts frames on its manual clock.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    void onLoadComplete(std::vector<unsigned char>&) override {}
};

std::atomic<bool> GateResource::s_open{false};
engine::ManualClock* SlowToFinishResource::s_pClock = nullptr;
std::atomic<int> SlowToFinishResource::s_prepared{0};

class ResourceManagerTest : public resourcetest::ResourceManagerFixture {};

TEST(ResourceManagerBudget, HalfTheFrameBetweenTenAndOneHundredTwentyFive)
{
    // The budget is half the frame time in milliseconds, kept between 10 and 125. So 0.1 s gives
    // 50 and 0.25 s gives 125, while 1/60 s would give about 8 and is raised to 10. A negative
    // frame time gets the lower limit as well.
    const struct {
        float dt;
        std::uint64_t budget;
    } cases[] = {{0.0f, 10},   {0.016f, 10}, {1.0f / 60.0f, 10}, {0.1f, 50},
                 {0.25f, 125}, {3.0f, 125},  {-1.0f, 10}};
    for (const auto& c : cases) {
        EXPECT_EQ(ResourceManager::Impl::frameBudget(c.dt), c.budget) << c.dt;
    }
}

TEST(ResourceManagerPaths, MicroBinPackOfAPath)
{
    // A trailing slash or the extension gives way to ".mbn". The dot in "ui.old/title" belongs to
    // the directory and must survive, and a path that already names the pack stays as it is. A
    // leading "./" and backslashes are normalised too.
    const struct {
        const char* path;
        const char* pack;
    } cases[] = {
        {"ui/title/", "ui/title.mbn"},    {"ui/title.png", "ui/title.mbn"},
        {"ui/title", "ui/title.mbn"},     {"ui.old/title", "ui.old/title.mbn"},
        {"./ui\\title/", "ui/title.mbn"}, {"ui/title.mbn", "ui/title.mbn"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ResourceManager::Impl::normalizeMicroBinPath(c.path), c.pack) << c.path;
    }
}

// Before the manager starts (a player made in a test without it, a late caller at shutdown) every
// call answers as a failed load with an Error line, and nothing is ever called back.
TEST_F(ResourceManagerTest, CallsBeforeTheManagerStartsFailWithAnErrorLine)
{
    // The fixture does not start the manager by itself, and this test relies on that.
    ASSERT_FALSE(ResourceManager::isInitialized());
    bool answered = false;
    EXPECT_FALSE(ResourceManager::load<BinaryResource>(
        "a.bin", [&answered](const std::shared_ptr<Resource>&) { answered = true; }));
    EXPECT_EQ(ResourceManager::loadBlockWait<Json11Resource>("b.json"), nullptr);
    EXPECT_FALSE(ResourceManager::isExist<BinaryResource>("c.bin"));
    EXPECT_FALSE(ResourceManager::preload("ui/d/"));
    EXPECT_FALSE(ResourceManager::isCached("e.bin"));
    EXPECT_FALSE(ResourceManager::loadBlockWaitMicroBin("ui/f/"));
    EXPECT_TRUE(ResourceManager::findFiles("g", true, {}).empty());
    ResourceManager::updatePatchFileList();
    EXPECT_EQ(ResourceManager::getPatchRootPath(), "");
    ResourceManager::unload("a.bin");
    ResourceManager::unloadMicroBin("ui/d/");
    // A few frames give a callback that was stored by mistake the chance to run.
    m_harness.step(3);
    EXPECT_FALSE(answered);
    // load() is logged as "request" and loadBlockWait() as "loadBlocking". No line is checked for
    // getPatchRootPath(), unload() and unloadMicroBin(), which are called above just to show that
    // they return.
    for (const char* pLine : {"request : ResourceManager is not initialized. : a.bin",
                              "loadBlocking : ResourceManager is not initialized. : b.json",
                              "exists : ResourceManager is not initialized. : c.bin",
                              "preload : ResourceManager is not initialized. : ui/d/",
                              "isCached : ResourceManager is not initialized. : e.bin",
                              "loadBlockWaitMicroBin : ResourceManager is not initialized. : ui/f/",
                              "findFiles : ResourceManager is not initialized. : g",
                              "updatePatchFileList : ResourceManager is not initialized."}) {
        EXPECT_TRUE(m_log.contains(pLine)) << pLine;
    }
}

TEST_F(ResourceManagerTest, RequestIsReadOnTheLoaderAndAnsweredOnTheMainThreadLater)
{
    startWith(StorageContents().file("a/b.bin", "bytes"));
    // True means the request was accepted, not that it has succeeded. The path is normalised to
    // "a/b.bin", the name under which the resource is cached and reported.
    EXPECT_TRUE(ResourceManager::load<ThreadRecordingResource>("./a\\b.bin", recorder()));
    EXPECT_TRUE(m_answers.empty());
    ASSERT_TRUE(waitForAnswers(1));
    const auto resource = std::dynamic_pointer_cast<ThreadRecordingResource>(m_answers.front());
    ASSERT_TRUE(resource);
    EXPECT_EQ(resource->getName(), "a/b.bin");
    EXPECT_EQ(resource->getStorageType(), StorageType::Package);
    // The test body runs on the main thread, so its own id is the one to compare with.
    EXPECT_EQ(resource->completeThread, std::this_thread::get_id());
    EXPECT_NE(resource->loadingThread, std::this_thread::get_id());
    EXPECT_TRUE(ResourceManager::isCached("a/b.bin"));
}

// The manager runs every frame; with nothing loading a frame costs it no allocation.
TEST_F(ResourceManagerTest, AFrameWithNothingLoadedAllocatesNothing)
{
    startWith(StorageContents().file("a.bin", "x"));
    ASSERT_TRUE(ResourceManager::load<BinaryResource>("a.bin", recorder()));
    ASSERT_TRUE(waitForAnswers(1));
    // Two quiet frames let the work left over from the load settle before counting starts. The
    // recorded answer keeps the resource in use, so the frames are measured with an entry in the
    // cache.
    m_harness.step(2);
    const engine::testing::AllocationCounter counter;
    m_harness.step(5);
    EXPECT_EQ(counter.getCount(), 0u);
}

TEST_F(ResourceManagerTest, TwoRequestsShareOneLoadAndAnswerInOrder)
{
    startWith(StorageContents().file("a.bin", "x"));
    std::vector<int> order;
    ResourceManager::load<BinaryResource>("a.bin", [&](const std::shared_ptr<Resource>& r) {
        order.push_back(1);
        m_answers.push_back(r);
    });
    // Spelled differently on purpose: both spellings normalise to one path, so the second request
    // joins the first load and receives the same object.
    ResourceManager::load<BinaryResource>("./a.bin", [&](const std::shared_ptr<Resource>& r) {
        order.push_back(2);
        m_answers.push_back(r);
    });
    ASSERT_TRUE(waitForAnswers(2));
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(m_answers[0], m_answers[1]);
    EXPECT_EQ(managedContentOf(m_answers[0]), "x");
}

TEST_F(ResourceManagerTest, CachedPathAnswersInALaterFrameAndStaysPinnedMeanwhile)
{
    startWith(StorageContents().file("a.bin", "x"));
    // The returned pointer is dropped at once, so afterwards the cache alone holds the entry.
    ASSERT_TRUE(ResourceManager::loadBlockWait<BinaryResource>("a.bin"));
    EXPECT_TRUE(ResourceManager::load<BinaryResource>("a.bin", recorder()));
    // Even a cached resource is not answered inside load(); callers can rely on the callback
    // coming later.
    EXPECT_TRUE(m_answers.empty());
    // Nobody outside holds the entry, but a waiting answer pins it, so this call must leave it
    // alone.
    ResourceManager::unloadUnusedResources();
    EXPECT_TRUE(ResourceManager::isCached("a.bin"));
    m_harness.step();
    ASSERT_EQ(m_answers.size(), 1u);
    EXPECT_EQ(managedContentOf(m_answers[0]), "x");
    // Releases the last outside reference. With the answer delivered the pin is gone too, and the
    // same unload call now removes the entry.
    m_answers.clear();
    ResourceManager::unloadUnusedResources();
    EXPECT_FALSE(ResourceManager::isCached("a.bin"));
}

TEST_F(ResourceManagerTest, UnloadDropsAPinnedEntryAndItsWaitingCallback)
{
    startWith(StorageContents().file("a.bin", "x"));
    ResourceManager::loadBlockWait<BinaryResource>("a.bin");
    ResourceManager::load<BinaryResource>("a.bin", recorder());
    // A named unload overrides the pin. The waiting callback is dropped altogether and does not
    // even receive null.
    ResourceManager::unload("./a.bin");
    m_harness.step(3);
    EXPECT_TRUE(m_answers.empty());
    EXPECT_FALSE(ResourceManager::isCached("a.bin"));
}

TEST_F(ResourceManagerTest, PathNoStorageHoldsFailsAtOnce)
{
    startWith(StorageContents());
    // A path that no storage lists is refused at the request: the result is false and the callback
    // is not called. This differs from a listed file that fails to load, which is accepted and
    // answered with null.
    EXPECT_FALSE(ResourceManager::load<BinaryResource>("none.bin", recorder()));
    EXPECT_FALSE(ResourceManager::preload<BinaryResource>("none.bin"));
    EXPECT_FALSE(ResourceManager::loadBlockWait<BinaryResource>("none.bin"));
    EXPECT_FALSE(ResourceManager::isExist<BinaryResource>("none.bin"));
    m_harness.step(3);
    EXPECT_TRUE(m_answers.empty());
    EXPECT_TRUE(m_log.contains("[Resource][Error] load : Not found storage. : none.bin"));
    EXPECT_TRUE(m_log.contains("[Resource][Error] loadBlockWait : Not found storage. : none.bin"));
}

TEST_F(ResourceManagerTest, EmptyFileAnswersNullAndIsReadAgainNextTime)
{
    startWith(StorageContents().file("empty.bin", ""));
    // The path is listed, so the request is accepted; the failure appears when the read yields no
    // bytes.
    ASSERT_TRUE(ResourceManager::load<BinaryResource>("empty.bin", recorder()));
    ASSERT_TRUE(waitForAnswers(1));
    EXPECT_EQ(m_answers[0], nullptr);
    EXPECT_FALSE(ResourceManager::isCached("empty.bin"));
    // The file changes but the list still says size 0. The next request reads the new bytes all
    // the same, and it can do so because the failure was not cached.
    m_files.writeFile("package/empty.bin", "now");
    ASSERT_TRUE(ResourceManager::load<BinaryResource>("empty.bin", recorder()));
    ASSERT_TRUE(waitForAnswers(2));
    EXPECT_EQ(managedContentOf(m_answers[1]), "now");
}

TEST_F(ResourceManagerTest, RequestFromInsideAFailureCallbackStartsANewLoad)
{
    // Begins empty so that the first load fails and calls back with null.
    startWith(StorageContents().file("later.bin", ""));
    ResourceManager::load<BinaryResource>("later.bin", [this](const std::shared_ptr<Resource>& first) {
        m_answers.push_back(first);
        m_files.writeFile("package/later.bin", "second try");
        // The failed load must already be cleared away when its callback runs; otherwise this
        // request would join it and get no answer of its own.
        EXPECT_TRUE(ResourceManager::load<BinaryResource>("later.bin", recorder()));
    });
    ASSERT_TRUE(waitForAnswers(2));
    EXPECT_EQ(m_answers[0], nullptr);
    EXPECT_EQ(managedContentOf(m_answers[1]), "second try");
}

TEST_F(ResourceManagerTest, ExceptionWhilePreparingAnswersNull)
{
    startWith(StorageContents().file("bad.bin", "x").file("good.bin", "y"));
    ResourceManager::load<ThrowingResource>("bad.bin", recorder());
    // Queued behind the failing one to show that the loader thread survives the exception and goes
    // on.
    ResourceManager::load<BinaryResource>("good.bin", recorder());
    ASSERT_TRUE(waitForAnswers(2));
    EXPECT_EQ(m_answers[0], nullptr);
    EXPECT_EQ(managedContentOf(m_answers[1]), "y");
    EXPECT_TRUE(m_log.contains("[Resource][Error] load : failed to prepare. : bad.bin : cannot parse"));
    // The blocking call turns the exception into null as well and does not pass it on to the
    // caller.
    EXPECT_FALSE(ResourceManager::loadBlockWait<ThrowingResource>("bad.bin"));
    EXPECT_TRUE(m_log.contains("loadBlockWait : failed to load. : bad.bin"));
}

TEST_F(ResourceManagerTest, BytesTheKindRefusesAnswerNullAndStayUncached)
{
    startWith(StorageContents().file("refused.bin", "!x").file("kept.bin", "x"));
    ResourceManager::load<RefusingResource>("refused.bin", recorder());
    // The same kind accepts these bytes, so the refusal depends on the leading "!" and not on the
    // type.
    ResourceManager::load<RefusingResource>("kept.bin", recorder());
    ASSERT_TRUE(waitForAnswers(2));
    EXPECT_EQ(m_answers[0], nullptr);
    EXPECT_NE(m_answers[1], nullptr);
    EXPECT_FALSE(ResourceManager::isCached("refused.bin"));
    EXPECT_FALSE(ResourceManager::loadBlockWait<RefusingResource>("refused.bin"));
    EXPECT_TRUE(m_log.contains("loadBlockWait : failed to load. : refused.bin"));
    // Checked again because the blocking load takes its own way to the cache.
    EXPECT_FALSE(ResourceManager::isCached("refused.bin"));
}

TEST_F(ResourceManagerTest, CachedResourceOfAnotherKindGivesNull)
{
    startWith(StorageContents().file("table.json", R"({"a": 1})"));
    // Puts the path into the cache as a BinaryResource. The cache goes by path, so the next
    // request for another kind meets this entry and gets null instead of a second load.
    ASSERT_TRUE(ResourceManager::loadBlockWait<BinaryResource>("table.json"));
    EXPECT_FALSE(ResourceManager::loadBlockWait<Json11Resource>("table.json"));
    EXPECT_TRUE(m_log.contains("[Resource][Error] resource kind mismatch : table.json is of kind 1"));
}

TEST_F(ResourceManagerTest, BlockingLoadAnswersThePendingRequest)
{
    startWith(StorageContents().file("a.bin", "x"));
    ResourceManager::load<BinaryResource>("a.bin", recorder());
    // No frame runs between the two calls, so the pending callback is answered from inside the
    // blocking load and with the same object.
    const auto blocking = ResourceManager::loadBlockWait<BinaryResource>("a.bin");
    ASSERT_EQ(m_answers.size(), 1u);
    EXPECT_EQ(m_answers[0], blocking);
    // Leaves time for the original request to finish on the loader; its result must not answer the
    // callback twice.
    m_harness.runFor(0.5);
    EXPECT_EQ(m_answers.size(), 1u);
    EXPECT_EQ(ResourceManager::loadBlockWait<BinaryResource>("a.bin"), blocking);
}

TEST_F(ResourceManagerTest, UnusedEntryExpiresThirtySecondsAfterItWasLastSeenInUse)
{
    startWith(StorageContents().file("a.bin", "x").file("held.bin", "y"));
    // Held for the whole test, which keeps the entry in use however much time passes.
    const auto held = ResourceManager::loadBlockWait<BinaryResource>("held.bin");
    ResourceManager::loadBlockWait<BinaryResource>("a.bin");
    // 29.5 s is just short of the limit, and one more second makes 30.5 s, just past it.
    m_harness.runFor(29.5);
    EXPECT_TRUE(ResourceManager::isCached("a.bin"));
    m_harness.runFor(1.0);
    EXPECT_FALSE(ResourceManager::isCached("a.bin"));
    m_harness.runFor(60.0);
    EXPECT_TRUE(ResourceManager::isCached("held.bin"));
}

TEST_F(ResourceManagerTest, CacheAnswersStopWhenTheFrameBudgetIsSpent)
{
    startWith(StorageContents().file("a.bin", "x").file("b.bin", "y"));
    ResourceManager::loadBlockWait<BinaryResource>("a.bin");
    ResourceManager::loadBlockWait<BinaryResource>("b.bin");
    const auto slow = [this](const std::shared_ptr<Resource>& resource) {
        m_answers.push_back(resource);
        // Each answer costs 20 ms on the clock that the budget is measured with. The first uses up
        // the frame's share, so the second has to wait for the next frame.
        m_harness.clock().advance(0.02);
    };
    ResourceManager::load<BinaryResource>("a.bin", slow);
    ResourceManager::load<BinaryResource>("b.bin", slow);
    m_harness.step();
    EXPECT_EQ(m_answers.size(), 1u);
    m_harness.step();
    EXPECT_EQ(m_answers.size(), 2u);
}

// A test's frame begins once the loader has handed back what it was given: the first load (which
// starts the loader) is answered in the next frame, a later one, which may wait for the end of a
// frame's update to wake the loader, in the second at the latest, however slow the loader is.
TEST_F(ResourceManagerTest, ATestFrameBeginsOnlyOnceTheLoaderHasHandedBackWhatItWasGiven)
{
    startWith(StorageContents().file("a.bin", "x").file("b.bin", "y"));
    ASSERT_TRUE(ResourceManager::load<SlowToPrepareResource>("a.bin", recorder()));
    // The loader sleeps for 50 real milliseconds while the harness clock does not wait for it, so
    // a single frame suffices only if the frame itself holds until the loader is done.
    m_harness.step();
    ASSERT_EQ(m_answers.size(), 1u);
    ASSERT_TRUE(ResourceManager::load<SlowToPrepareResource>("b.bin", recorder()));
    m_harness.step(2);
    ASSERT_EQ(m_answers.size(), 2u);
    EXPECT_EQ(m_answers[1]->getName(), "b.bin");
}

TEST_F(ResourceManagerTest, FinishedLoadsStopWhenTheFrameBudgetIsSpent)
{
    startWith(StorageContents().file("gate.bin", "g").file("a.bin", "x").file("b.bin", "y"));
    // These members are static and keep their values from earlier use, so they are set again
    // before the first request.
    SlowToFinishResource::s_pClock = &m_harness.clock();
    SlowToFinishResource::s_prepared = 0;
    GateResource::s_open = false;
    // Occupies the loader so that the next two requests line up behind it.
    ResourceManager::load<GateResource>("gate.bin", recorder());
    ResourceManager::load<SlowToFinishResource>("a.bin", recorder());
    ResourceManager::load<SlowToFinishResource>("b.bin", recorder());
    GateResource::s_open = true;
    // Waits until both slow resources are prepared. Without this, b.bin might not be ready in the
    // first frame, and its absence would say nothing about the budget.
    while (SlowToFinishResource::s_prepared < 2) {
        std::this_thread::yield();
    }
    m_harness.step();
    // The gate costs no clock time, so a.bin is still finished in this frame. Its 20 ms then end
    // the frame's work, and b.bin follows in the next one.
    ASSERT_EQ(m_answers.size(), 2u);
    EXPECT_EQ(m_answers[1]->getName(), "a.bin");
    m_harness.step();
    ASSERT_EQ(m_answers.size(), 3u);
    EXPECT_EQ(m_answers[2]->getName(), "b.bin");
}

TEST_F(ResourceManagerTest, StoragesAreAskedMicroBinCacheThenPatchThenPackage)
{
    // The same paths carry different contents in package and patch, so the bytes show which
    // storage answered.
    startWith(StorageContents()
                  .file("shared.bin", "package")
                  .file("package.bin", "package only")
                  .pack("gui/common.mbn", {{"a.png", "package pack"}}));
    installPatch(StorageContents()
                     .file("shared.bin", "patch")
                     .pack("gui/common.mbn", {{"a.png", "patch pack", true}}));
    const auto shared = ResourceManager::loadBlockWait<BinaryResource>("shared.bin");
    EXPECT_EQ(managedContentOf(shared), "patch");
    EXPECT_EQ(shared->getStorageType(), StorageType::Patch);
    // The patch does not have this file, so the lookup falls through to the package.
    EXPECT_EQ(ResourceManager::loadBlockWait<BinaryResource>("package.bin")->getStorageType(),
              StorageType::Package);

    // Naming the storage loads the package's pack although the patch has one of the same name. Its
    // members are then served from the micro-bin cache, which is asked before the patch.
    EXPECT_TRUE(ResourceManager::loadBlockWaitMicroBin(StorageType::Package, "gui/common.mbn"));
    const auto member = ResourceManager::loadBlockWait<BinaryResource>("gui/common/a.png");
    EXPECT_EQ(managedContentOf(member), "package pack");
    EXPECT_EQ(member->getStorageType(), StorageType::MicroBinCache);
}

TEST_F(ResourceManagerTest, PatchedFilesAppearAndTheCacheEmptiesInTheNextFrame)
{
    startWith(StorageContents().file("a.bin", "old"));
    const auto old = ResourceManager::loadBlockWait<BinaryResource>("a.bin");
    m_files.writeFile("cache/patch/a.bin", "new");
    StorageContents patch;
    patch.file("a.bin", "new");
    // installPatch() is not used here because it runs a frame itself, and the test has to look at
    // the cache between the update and that frame.
    patch.writeTo(m_files, "cache/patch/", "cache/");
    ResourceManager::updatePatchFileList();
    EXPECT_TRUE(ResourceManager::isCached("a.bin"));
    m_harness.step();
    EXPECT_FALSE(ResourceManager::isCached("a.bin"));
    // Emptying the cache does not touch resources that are still held; the old object keeps its
    // old bytes while a new load reads the patch.
    EXPECT_EQ(managedContentOf(old), "old");
    EXPECT_EQ(managedContentOf(ResourceManager::loadBlockWait<BinaryResource>("a.bin")), "new");
    EXPECT_EQ(ResourceManager::getPatchRootPath(), m_files.path() + "/cache/patch/");
}

TEST_F(ResourceManagerTest, PreloadedPackServesItsMembers)
{
    startWith(StorageContents().pack("gui/common.mbn", {{"a.png", "A"}, {"b.png", "B", true}}));
    EXPECT_FALSE(ResourceManager::preload("gui/other/"));
    EXPECT_TRUE(m_log.contains("[Resource][Error] preload : Not found storage. : gui/other/"));
    ASSERT_TRUE(ResourceManager::preload("gui/common/"));
    // A file path works as well as a directory: both normalise to "gui/common.mbn".
    EXPECT_TRUE(ResourceManager::preload("gui/common.png"));
    // The pack is cached under its own path, which tells when the preload is done.
    ASSERT_TRUE(m_harness.runUntil([] { return ResourceManager::isCached("gui/common.mbn"); }, 2000));
    // A member's path is the pack's path without ".mbn", then a slash and the member's name. This
    // one is stored compressed, so it is inflated on the way.
    const auto member = ResourceManager::loadBlockWait<BinaryResource>("gui/common/b.png");
    EXPECT_EQ(managedContentOf(member), "B");
    EXPECT_EQ(member->getStorageType(), StorageType::MicroBinCache);
    ResourceManager::unloadMicroBin("gui/common/");
    EXPECT_FALSE(ResourceManager::isCached("gui/common.mbn"));
}

TEST_F(ResourceManagerTest, BlockingMicroBinLoads)
{
    startWith(StorageContents().pack("gui/common.mbn", {{"a.png", "A"}}));
    EXPECT_TRUE(ResourceManager::loadBlockWaitMicroBin("gui/common/"));
    // Asking for a pack that is already loaded succeeds too.
    EXPECT_TRUE(ResourceManager::loadBlockWaitMicroBin("gui/common/"));
    EXPECT_FALSE(ResourceManager::loadBlockWaitMicroBin("gui/none/"));
    EXPECT_TRUE(m_log.contains("loadBlockWaitMicroBin : Not found storage. : gui/none/"));
    // The pack exists in the package, but a named storage is the one that is asked, with no
    // fallback to the others. The log line then carries the storage type's number before the path.
    EXPECT_FALSE(ResourceManager::loadBlockWaitMicroBin(StorageType::Patch, "gui/common.mbn"));
    EXPECT_TRUE(m_log.contains("loadBlockWaitMicroBin : Not found storage. : 2 : gui/common.mbn"));
}

TEST_F(ResourceManagerTest, FilesListedByStorageTypeWithoutDuplicates)
{
    startWith(StorageContents().file("gui/a.png", "1").file("gui/b.png", "2").file("field/c.png", "3"));
    installPatch(StorageContents().file("gui/a.png", "1").file("gui/z.png", "4"));
    auto files = ResourceManager::findFiles("./gui", false, {StorageType::Patch, StorageType::Package});
    // Sorted first, so the comparison does not depend on the order in which the storages list
    // their files.
    std::sort(files.begin(), files.end());
    // gui/a.png is in both storages and appears once, and field/c.png lies outside the directory.
    EXPECT_EQ(files, (std::vector<std::string>{"gui/a.png", "gui/b.png", "gui/z.png"}));
    // The patch alone has two files there, a.png and z.png. "./gui" and "gui/" both name the same
    // directory.
    EXPECT_EQ(ResourceManager::findFiles("gui/", false, {StorageType::Patch}).size(), 2u);
}

TEST_F(ResourceManagerTest, RawReadsAreNeitherNormalisedNorCached)
{
    startWith(StorageContents().file("a.bin", "raw"));
    std::vector<unsigned char> bytes;
    EXPECT_TRUE(ResourceManager::loadDataDirect(bytes, "a.bin"));
    EXPECT_EQ(textOf(bytes), "raw");
    // The path is looked up exactly as given, so the "./" that load() would strip makes this one
    // fail.
    EXPECT_FALSE(ResourceManager::loadDataDirect(bytes, "./a.bin"));
    EXPECT_FALSE(ResourceManager::isCached("a.bin"));
    // The fixture's destructor calls terminate() once more, so a repeated call has to be harmless.
    ResourceManager::terminate();
    EXPECT_FALSE(ResourceManager::loadDataDirect(bytes, "a.bin"));
}

TEST_F(ResourceManagerTest, KindsWithTheirOwnFileAndGLReloads)
{
    startWith(StorageContents().file("img/a.tex", "t"));
    // The package holds img/a.tex and no img/a.png, so this succeeds through the kind's own
    // createFilePath().
    EXPECT_TRUE(ResourceManager::isExist<GLResource>("img/a.png"));
    auto texture = ResourceManager::loadBlockWait<GLResource>("img/a.png");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->getPath(), "img/a.tex");
    ResourceManager::reloadResourcesWhenGLDeviceLost();
    EXPECT_EQ(texture->reloads, 1);
    // Drops the cache's reference and leaves the test's pointer as the last one.
    ResourceManager::unloadAllResources();
    std::weak_ptr<GLResource> gone = texture;
    texture.reset();
    // Proves that the manager keeps no other owning pointer, for example in a list for GL reloads.
    EXPECT_TRUE(gone.expired());
    // The resource is gone by now, and the reload pass has to cope with that.
    ResourceManager::reloadResourcesWhenGLDeviceLost();
}

TEST_F(ResourceManagerTest, CacheTypeUnloadsByBit)
{
    startWith(StorageContents().file("a.bin", "x").file("b.bin", "y"));
    // Sets the bit on the cached object itself, so it stays in effect after the temporary pointer
    // is gone.
    ResourceManager::loadBlockWait<BinaryResource>("a.bin")->setCacheType(0x1);
    ResourceManager::loadBlockWait<BinaryResource>("b.bin");
    // The cast selects the overload that takes a cache type instead of a path. b.bin was not given
    // the bit and so stays cached.
    ResourceManager::unload(static_cast<ResourceCacheType>(0x1));
    EXPECT_FALSE(ResourceManager::isCached("a.bin"));
    EXPECT_TRUE(ResourceManager::isCached("b.bin"));
}

} // namespace
