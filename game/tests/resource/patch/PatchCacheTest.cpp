/*
 * Checks how files missing from the cache are fetched on first use, first on a PatchCache alone,
 * then through the Patcher that owns one after a run, and last with the indicator drawn on screen.
 * The three fixtures build on one another in that order. Downloads block the calling thread, while
 * their start, end and failed notices wait for the main thread and run when the harness steps a
 * frame. Tests therefore step before they look at notices or at what the notices log.
 */
#include "PatchServerFixture.h"

#include "../../system/FrameServicesFixture.h"

#include "base/indicator/IndicatorLayer.h"
#include "base/indicator/IndicatorPictures.h"
#include "base/schedule/Synchronizer.h"
#include "resource/FileList.h"
#include "resource/FileSystem.h"
#include "resource/patch/PatchCache.h"
#include "resource/patch/Patcher.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "game/testing/resource/OnDemandFailuresReset.h"
#include "testing/time/WaitUntil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using jqv::FileSystem;
using jqv::patcher::PatchCache;
using jqv::patcher::Patcher;
using jqv::resource::internal::FileInfo;
using patchtest::httpAnswer;
using patchtest::readFile;
using patchtest::sha1Hex;

class PatchCacheTest : public ::testing::Test {
protected:
    // Runs after the members are built, and its counterpart before they are destroyed, so the
    // synchronizer lives strictly inside the lifetime of the frame services and the patch server.
    PatchCacheTest() { jqv::schedule::Synchronizer::initialize(); }
    ~PatchCacheTest() override { jqv::schedule::Synchronizer::terminate(); }

    // Copies the served list into the cache directory, as a completed run leaves it.
    void installList() { m_patch.writeInCache("filelist.txt", m_patch.publishList()); }

    // The handlers hold a pointer to the fixture and append to m_posted without a lock, which
    // relies on their running on the main thread. A post reads like "start sound/voice.ogg".
    PatchCache::Behaviors recordingBehaviors()
    {
        PatchCache::Behaviors behaviors;
        const auto record = [this](const char* name) {
            return [this, name](const std::string& path) {
                m_posted.push_back(std::string(name) + " " + path);
                // Once false the flag stays false, so a single check at the end covers every post
                // before it.
                m_postedOnMainThread = m_postedOnMainThread && std::this_thread::get_id() == m_mainThread;
            };
        };
        behaviors.onStart = record("start");
        behaviors.onEnd = record("end");
        behaviors.onFailed = record("failed");
        return behaviors;
    }

    // Returned as a temporary, so the cache is built directly in the caller's variable with no
    // copy or move.
    PatchCache makeCache() { return PatchCache(m_patch.root(), m_patch.url(), recordingBehaviors()); }

    // Counts line ends, so an entry written without its newline would not be counted.
    std::size_t localListLines() const
    {
        const std::string text = readFile(m_patch.root() + "locallist.txt");
        return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    }

    FrameServicesFixture m_frames;
    patchtest::PatchServerFixture m_patch;
    std::vector<std::string> m_posted;
    // Taken while the fixture is constructed, which happens on the thread that runs the test body
    // and steps the frames.
    std::thread::id m_mainThread = std::this_thread::get_id();
    bool m_postedOnMainThread = true;
};

TEST_F(PatchCacheTest, KnowsTheLocalEntriesThatMatchTheServerListAndExist)
{
    m_patch.put("current.txt", "current");
    m_patch.put("outdated.txt", "new text");
    m_patch.put("gone.txt", "gone");
    installList();
    m_patch.writeLocal("current.txt", "current");
    m_patch.writeLocal("outdated.txt", "old text");
    // One local entry per case: matching and present, listed with another hash, matching but
    // without a file, and absent from the server's list. The lines hold hash, size, path and time.
    // The time is 0 here and 1600000000 in the server's list, yet current.txt counts as known, so
    // the time plays no part in the match.
    m_patch.writeInCache("locallist.txt", sha1Hex("current") + " 7 ./current.txt 0\n" + sha1Hex("old text") +
                                              " 8 ./outdated.txt 0\n" + sha1Hex("gone") +
                                              " 4 ./gone.txt 0\n" + sha1Hex("x") + " 1 ./unlisted.txt 0\n");

    PatchCache cache = makeCache();
    EXPECT_TRUE(cache.hasFile("current.txt"));
    EXPECT_FALSE(cache.hasFile("outdated.txt"));
    EXPECT_FALSE(cache.hasFile("gone.txt"));
    EXPECT_FALSE(cache.hasFile("unlisted.txt"));
    cache.purge("current.txt");
    EXPECT_FALSE(cache.hasFile("current.txt"));
    // No such file exists on disk or in the server's list. The cache answers from the entries it
    // holds, so an added entry is believed without looking at the disk again.
    cache.add(FileInfo{sha1Hex("x"), 1, "added.txt", 0});
    EXPECT_TRUE(cache.hasFile("added.txt"));
}

TEST_F(PatchCacheTest, AMissingFileArrivesOnFirstUseAndIsRecorded)
{
    m_patch.put("sound/voice.ogg", "voice data");
    installList();
    PatchCache cache = makeCache();
    ASSERT_FALSE(cache.hasFile("sound/voice.ogg"));
    // Taken before the download so that the growth by exactly one line can be checked afterwards.
    const std::size_t linesBefore = localListLines();

    EXPECT_TRUE(cache.downloadWhenIsNotCached("sound/voice.ogg"));
    EXPECT_EQ(m_patch.localFile("sound/voice.ogg"), "voice data");
    // The body is collected under this temporary name and renamed once it has passed the checks,
    // so the name must be gone after a success.
    EXPECT_FALSE(FileSystem::IsFileExist(m_patch.patchDirectory() + "downloading.tmp"));
    EXPECT_TRUE(cache.hasFile("sound/voice.ogg"));
    EXPECT_EQ(localListLines(), linesBefore + 1);
    std::list<FileInfo> local;
    jqv::resource::internal::LoadFileList(m_patch.root() + "locallist.txt", local);
    ASSERT_EQ(local.size(), 1u);
    // The path is read back without the "./" that the lines of the list carry.
    EXPECT_EQ(local.front().path, "sound/voice.ogg");
    EXPECT_EQ(local.front().hash, sha1Hex("voice data"));
    EXPECT_TRUE(m_frames.log().contains("[Patch][Information] downloaded sound/voice.ogg in "));

    // The download has finished, but its notices are still waiting for a frame.
    EXPECT_TRUE(m_posted.empty());
    m_frames.harness().step();
    EXPECT_EQ(m_posted, (std::vector<std::string>{"start sound/voice.ogg", "end sound/voice.ogg"}));
    EXPECT_TRUE(m_postedOnMainThread);

    EXPECT_TRUE(cache.downloadWhenIsNotCached("sound/voice.ogg"));
    // The second call was answered from the cache, so the count stays at the one request of the
    // first.
    EXPECT_EQ(m_patch.requestsFor("sound/voice.ogg"), 1u);
}

TEST_F(PatchCacheTest, ABodyOtherThanListedLeavesNothingUnderTheTargetName)
{
    struct Case {
        const char* path;
        std::string listedHash;
        std::int64_t listedSize;
        const char* logLine;
    };
    // The served body is 10 bytes long. In the first case the size of -1 lists the true 10, so the
    // hash alone differs. In the second the empty hash lists the true digest, so 3 against 10 is
    // the difference.
    const Case cases[] = {
        {"data/table.json", sha1Hex("right body"), -1,
         "[Patch][Error] Hash does not match error data/table.json"},
        // The digest matches: only the listed size tells this body from the listed one.
        {"data/sized.json", "", 3, "[Patch][Error] Size does not match error data/sized.json"},
    };
    for (const Case& each : cases) {
        patchtest::PatchServerFixture::ServedFile wrong;
        wrong.content = "wrong body";
        wrong.listedHash = each.listedHash;
        wrong.listedSize = each.listedSize;
        m_patch.put(each.path, wrong);
    }
    installList();
    PatchCache cache = makeCache();

    std::vector<std::string> expectedPosts;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.path);
        EXPECT_FALSE(cache.downloadWhenIsNotCached(each.path));
        EXPECT_FALSE(FileSystem::IsFileExist(m_patch.patchDirectory() + each.path));
        EXPECT_FALSE(cache.hasFile(each.path));
        // A failed check records nothing, and as no file succeeds here the local list is never
        // created.
        EXPECT_FALSE(FileSystem::IsFileExist(m_patch.root() + "locallist.txt"));
        EXPECT_TRUE(m_frames.log().contains(each.logLine));
        // A failure posts its end before its failed notice. Two cases give six posts, all
        // delivered by the single step after the loop.
        for (const char* post : {"start ", "end ", "failed "}) {
            expectedPosts.push_back(post + std::string(each.path));
        }
    }
    m_frames.harness().step();
    EXPECT_EQ(m_posted, expectedPosts);
}

TEST_F(PatchCacheTest, AFileTheServerDoesNotListIsNeitherRequestedNorFailed)
{
    installList();
    PatchCache cache = makeCache();
    EXPECT_FALSE(cache.downloadWhenIsNotCached("not/listed.png"));
    // The one pair of posts expected below belongs to the call before this one. A plain download
    // reports through its result and posts nothing for an unlisted file.
    EXPECT_EQ(cache.download("not/listed.png"), PatchCache::kNotListed);
    m_frames.harness().step();
    EXPECT_EQ(m_posted, (std::vector<std::string>{"start not/listed.png", "end not/listed.png"}));
    // Building the cache asks the server for nothing either, as it uses the list installed in the
    // cache directory.
    EXPECT_EQ(m_patch.server().requestCount(), 0u);
}

TEST_F(PatchCacheTest, AFailedRenameRecordsNothing)
{
    m_patch.put("blocked", "content");
    installList();
    // Writing a file below "blocked" makes that name a directory. The transfer itself succeeds,
    // and then the temporary file cannot be renamed over it.
    m_patch.writeLocal("blocked/occupant", "a directory stands where the file goes");
    PatchCache cache = makeCache();

    EXPECT_EQ(cache.download("blocked"), PatchCache::kFailed);
    EXPECT_FALSE(cache.hasFile("blocked"));
    EXPECT_FALSE(FileSystem::IsFileExist(m_patch.root() + "locallist.txt"));
    EXPECT_TRUE(m_frames.log().contains("[Patch][Error] rename failed blocked"));
}

TEST_F(PatchCacheTest, TwoCallersForOneMissingFileDownloadItOnce)
{
    testkit::HttpAnswer slow = httpAnswer(200, "shared");
    // The delay keeps the first download running while the second caller arrives, which then has
    // to wait for that result and not start its own.
    slow.delay = std::chrono::milliseconds(200);
    m_patch.put("shared.bin", "shared");
    installList();
    // Must follow the put, which registers an immediate answer for the same path that this one
    // replaces.
    m_patch.server().answer("/patch/shared.bin", slow);
    PatchCache cache = makeCache();

    // Plain variables suffice: each is written by one thread and read after that thread has been
    // joined.
    bool first = false;
    bool second = false;
    std::thread one([&] { first = cache.downloadWhenIsNotCached("shared.bin"); });
    std::thread two([&] { second = cache.downloadWhenIsNotCached("shared.bin"); });
    one.join();
    two.join();
    EXPECT_TRUE(first);
    EXPECT_TRUE(second);
    EXPECT_EQ(m_patch.requestsFor("shared.bin"), 1u);
}

TEST_F(PatchCacheTest, OnDemandDownloadsUseTheParametersOfTheRun)
{
    testkit::HttpAnswer stalled = httpAnswer(200, "late");
    stalled.delay = std::chrono::seconds(20);
    m_patch.put("late.bin", "late");
    installList();
    m_patch.server().answer("/patch/late.bin", stalled);
    PatchCache::Behaviors behaviors = recordingBehaviors();
    // One second against a delay of 20. The timeout shows that the parameters in the behaviors
    // reach the downloader, whose curl error is logged along with the cache's own message.
    behaviors.parameters.timeout = 1;
    PatchCache cache(m_patch.root(), m_patch.url(), behaviors);

    EXPECT_FALSE(cache.downloadWhenIsNotCached("late.bin"));
    EXPECT_TRUE(m_frames.log().contains("[Patch][Error] curl failed, curl error code 28"));
    EXPECT_TRUE(m_frames.log().contains("[Patch][Error] MemoryEfficientDownloader error late.bin"));
}

// The Patcher is static, so whatever a test sets on it would last into the next one. The
// destructor takes back the callback, the run and the environment.
class PatcherOnDemandTest : public PatchCacheTest {
protected:
    PatcherOnDemandTest() { Patcher::setEnvironment(m_patch.environment()); }
    // The environment holds a function that points into m_patch. It is replaced here, before the
    // base class destroys that member, and while the synchronizer is still running.
    ~PatcherOnDemandTest() override
    {
        Patcher::setup(nullptr);
        Patcher::terminate();
        Patcher::setEnvironment(jqv::patcher::PatchEnvironment());
    }

    // Gives the state back so that the caller can assert on it, because a wait that runs out after
    // 60 seconds returns as well. The checks inside are expectations, as googletest's fatal
    // assertions need a function returning void.
    jqv::patcher::RunningState runPartial()
    {
        EXPECT_TRUE(Patcher::initialize(m_patch.root(), m_patch.url()));
        EXPECT_TRUE(Patcher::start(true, nullptr, jqv::patcher::Parameters()));
        testkit::waitUntil([] { return Patcher::getState() == jqv::patcher::kRunningStateCompleted; },
                           std::chrono::seconds(60));
        return Patcher::getState();
    }

    // A deferred file whose served bytes do not match the list, so that its download on demand fails.
    void serveADeferredBrokenFile(const std::string& path)
    {
        // The pattern matches paths below "ondemand/", so a partial run leaves them for later.
        m_patch.put("system/delay_download.txt", "ondemand/.*");
        m_patch.put("system/pre_download.txt", "");
        patchtest::PatchServerFixture::ServedFile wrong;
        wrong.content = "broken";
        // The list describes "sound", 5 bytes, while the 6 bytes of "broken" are served. Putting
        // "sound" later therefore mends the body and leaves the list line as it was.
        wrong.listedHash = sha1Hex("sound");
        wrong.listedSize = 5;
        m_patch.put(path, wrong);
        m_patch.publishList();
    }

    // Failed paths are kept statically, beyond the life of a cache or a run. With this member a
    // test begins with none, as one of them asserts.
    testkit::OnDemandFailuresReset m_onDemandFailures;
};

TEST_F(PatcherOnDemandTest, AFailedOnDemandFileIsFetchedUpFrontInTheNextRun)
{
    const std::string path = "ondemand/failed-once.ogg";
    serveADeferredBrokenFile(path);
    int jitFailures = 0;
    Patcher::setup([&] { ++jitFailures; });

    ASSERT_EQ(runPartial(), jqv::patcher::kRunningStateCompleted);
    EXPECT_EQ(m_patch.requestsFor(path), 0u);
    const auto cache = Patcher::getCache();
    ASSERT_TRUE(cache);
    EXPECT_FALSE(cache->downloadWhenIsNotCached(path));
    // Delivers the notices, which write the three log lines and call the failure callback given to
    // setup.
    m_frames.harness().step();
    EXPECT_TRUE(m_frames.log().contains("[Patch][Information] > start downloading: " + path));
    EXPECT_TRUE(m_frames.log().contains("[Patch][Information] < end downloading: " + path));
    EXPECT_TRUE(m_frames.log().contains("[Patch][Error] ! download failed. missed " + path + "."));
    EXPECT_EQ(jitFailures, 1);
    const auto& additional = testkit::OnDemandFailuresReset::paths();
    EXPECT_NE(std::find(additional.begin(), additional.end(), path), additional.end());

    m_patch.put(path, "sound");
    m_patch.publishList();
    ASSERT_EQ(runPartial(), jqv::patcher::kRunningStateCompleted);
    // One request is the failed attempt on demand and the other is made by the second run, which
    // fetches the file although the delay pattern still matches it.
    EXPECT_EQ(m_patch.requestsFor(path), 2u);
    EXPECT_EQ(m_patch.localFile(path), "sound");
}

// A process starts knowing no failure: once the failures are forgotten, the next run defers the
// file as its rules say.
TEST_F(PatcherOnDemandTest, AForgottenOnDemandFailureLeavesTheFileForLaterInTheNextRun)
{
    const std::string path = "ondemand/forgotten.ogg";
    serveADeferredBrokenFile(path);
    ASSERT_TRUE(testkit::OnDemandFailuresReset::paths().empty());
    ASSERT_EQ(runPartial(), jqv::patcher::kRunningStateCompleted);
    const auto cache = Patcher::getCache();
    ASSERT_TRUE(cache);
    EXPECT_FALSE(cache->downloadWhenIsNotCached(path));
    m_frames.harness().step();
    ASSERT_EQ(testkit::OnDemandFailuresReset::paths(), std::vector<std::string>{path});

    testkit::OnDemandFailuresReset::forget();
    m_patch.put(path, "sound");
    m_patch.publishList();
    ASSERT_EQ(runPartial(), jqv::patcher::kRunningStateCompleted);
    // The count still shows just the failed attempt: without the remembered failure the second run
    // follows the delay pattern, even though the right body is now served.
    EXPECT_EQ(m_patch.requestsFor(path), 1u);
    EXPECT_TRUE(testkit::OnDemandFailuresReset::paths().empty());
    const auto nextCache = Patcher::getCache();
    ASSERT_TRUE(nextCache);
    EXPECT_FALSE(nextCache->hasFile(path));
}

// The patch indicator's emblem as a plain square placed by its anchor point, as the emblem's picture
// is; no letters.
class SquareEmblemPictures : public jqv::indicator::IndicatorPictures {
public:
    class Emblem : public FlipAnimation {
    public:
        Emblem() : m_pSquare(engine::ColorLayer::create(engine::Color4B(255, 200, 40, 255), 30.0f, 30.0f))
        {
            m_pSquare->setIgnoreAnchorPointForPosition(false);
        }

        engine::Node* getNode() const override { return m_pSquare.get(); }
        void setPlayListFrameName(const std::vector<std::string>&) override {}
        void play() override {}
        void stop() override {}
        void setLoopPlayEnable(bool) override {}
        void setTouchEnabled(bool) override {}

    private:
        // Holds a reference to the square, so the plain pointer from getNode stays valid for as
        // long as the emblem lives.
        engine::RefPtr<engine::ColorLayer> m_pSquare;
    };

    // No image is supplied, which leaves the square as the part of the indicator the test can find
    // among the draws.
    engine::Node* createImage(const std::string&) override { return nullptr; }
    std::shared_ptr<FlipAnimation> createFlipAnimation(const std::string&, float) override
    {
        return std::make_shared<Emblem>();
    }
};

// The patch indicator over the harness's scene, as the scene manager links it.
class PatcherIndicatorTest : public PatcherOnDemandTest {
protected:
    // The pictures are set before the layer is initialized, and the overlay is already in the
    // scene when the layer is linked to it. The base fixtures are complete by then, so the harness
    // exists.
    PatcherIndicatorTest()
    {
        engine::Layer* pOverlay = engine::Layer::create();
        m_frames.harness().scene().addChild(pOverlay);
        jqv::indicator::IndicatorLayer::setPictures(std::make_shared<SquareEmblemPictures>());
        jqv::indicator::IndicatorLayer::initialize();
        jqv::indicator::IndicatorLayer::linkToRender(pOverlay);
    }

    // Runs before the base destructors, so the indicator is gone before the Patcher and the
    // harness's scene are taken down.
    ~PatcherIndicatorTest() override
    {
        jqv::indicator::IndicatorLayer::terminate();
        jqv::indicator::IndicatorLayer::setPictures(nullptr);
    }

    // The leftmost point of the last frame's draws; none without a draw.
    std::optional<float> leftmostDrawn()
    {
        std::optional<float> leftmost;
        for (const auto& draw : m_frames.harness().device().draws()) {
            for (const auto& vertex : draw.vertices) {
                const float x = draw.transform.transformPoint(engine::Vec2(vertex.x, vertex.y)).x;
                // The first vertex is compared with itself and becomes the start value. With x at
                // 730 and then 715 the result goes from 730 to 715.
                leftmost = std::min(leftmost.value_or(x), x);
            }
        }
        return leftmost;
    }
};

// The start of a download on demand comes from the patch thread and reaches the indicator after the
// frame's actions have run; the emblem, shown at once, is drawn from its first frame where the ticker
// starts, at the right edge, and never alone at the bottom centre.
TEST_F(PatcherIndicatorTest, TheEmblemFirstShowsWhereTheTickerStarts)
{
    const std::string path = "ondemand/slow.ogg";
    m_patch.put("system/delay_download.txt", "ondemand/.*");
    m_patch.put("system/pre_download.txt", "");
    m_patch.put(path, "sound");
    m_patch.publishList();
    testkit::HttpAnswer slow = httpAnswer(200, "sound");
    // Half a second keeps the download open long enough for frames to be drawn between its start
    // and its end.
    slow.delay = std::chrono::milliseconds(500);
    m_patch.server().answer("/patch/" + path, slow);
    ASSERT_EQ(runPartial(), jqv::patcher::kRunningStateCompleted);
    m_frames.harness().step();
    // The idle scene draws nothing, so the first draw found later must come from the indicator.
    ASSERT_FALSE(leftmostDrawn());
    const auto cache = Patcher::getCache();
    ASSERT_TRUE(cache);

    // The call blocks until the transfer is over, so it needs a thread of its own while the main
    // thread goes on stepping frames.
    std::thread loader([&cache, &path] { cache->downloadWhenIsNotCached(path); });
    std::optional<float> firstDrawn;
    // The assignment in the condition keeps the value of the very frame that ends the loop, which
    // is the first one with a draw.
    m_frames.harness().runUntil([&] { return (firstDrawn = leftmostDrawn()).has_value(); }, 2000);
    loader.join();

    // Asserted after the join, since leaving the test with a joinable thread would terminate the
    // process.
    ASSERT_TRUE(firstDrawn);
    EXPECT_GE(*firstDrawn, 700.0f);
    // The end notice was posted before the loader finished, and this step delivers it.
    m_frames.harness().step();
    EXPECT_TRUE(m_frames.log().contains("[Patch][Information] < end downloading: " + path));
}

} // namespace
