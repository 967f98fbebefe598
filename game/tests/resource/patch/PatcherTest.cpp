/*
 * Runs the patcher against a local HTTP server and checks what ends up on disk, in the local list,
 * in the logs and in the server's request record. A typical test puts files on the server,
 * publishes the list that names them, initializes the patcher and then starts a run whose end is
 * found by polling the state. The result arrives a second way, through a callback on the patch
 * thread, which Completions collects under a lock. Request counts add up over a whole test, so a
 * file fetched once in each of two runs counts as two.
 */
#include "PatchServerFixture.h"

#include "resource/FileList.h"
#include "resource/FileSystem.h"
#include "resource/patch/PatchCache.h"
#include "resource/patch/Patcher.h"
#include "resource/patch/SaveFileList.h"
#include "testing/time/WaitUntil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>

namespace {

using jqv::FileSystem;
using jqv::patcher::Parameters;
using jqv::patcher::Patcher;
using jqv::patcher::RunningState;
using jqv::resource::internal::FileInfo;
using patchtest::httpAnswer;
using patchtest::readFile;
using patchtest::sha1Hex;

// What the callbacks given to `start` saw.
class Completions {
public:
    // The returned function keeps a pointer to this object, so the object has to live until the
    // run that received it can no longer call back.
    Patcher::FinishedCallback callback()
    {
        return [this](RunningState state) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_states.push_back(state);
            m_threads.push_back(std::this_thread::get_id());
            m_called.notify_all();
        };
    }

    std::vector<RunningState> states() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_states;
    }

    // The callbacks run on the patch thread after the state it polls has already been set.
    bool waitForCount(std::size_t count) const
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // Gives false when fewer than count callbacks arrive within 30 seconds. The predicate is
        // checked before the first wait, so callbacks that came earlier are counted too.
        return m_called.wait_for(lock, std::chrono::seconds(30), [&] { return m_states.size() >= count; });
    }

    std::vector<std::thread::id> threads() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_threads;
    }

private:
    // Guards m_states and m_threads; m_called waits on it.
    mutable std::mutex m_mutex;
    // Mutable like the mutex, because waitForCount is const and waiting changes both.
    mutable std::condition_variable m_called;
    std::vector<RunningState> m_states;
    std::vector<std::thread::id> m_threads;
};

bool isFinal(RunningState state)
{
    // Relies on the order of the enum: each state from kRunningStateCompleted upward counts as the
    // end of a run. A new state that is not an end has to be placed below it, or waitForEnd
    // returns too early.
    return state >= jqv::patcher::kRunningStateCompleted;
}

// Fixture that owns the server side, both log captures and a default callback recorder. It sets
// the environment but leaves initialize to each test, so that a test can first prepare files in
// the cache or lower the free space.
class PatcherTest : public ::testing::Test {
protected:
    // m_patch is a member and so is already built when this body runs, which lets its environment
    // be handed over before a test calls initialize.
    PatcherTest() { Patcher::setEnvironment(m_patch.environment()); }

    ~PatcherTest() override
    {
        // Terminating comes first because the members are destroyed only after this body ends, and
        // a running patch thread may still use the server, the environment and m_completions.
        Patcher::terminate();
        Patcher::setEnvironment(jqv::patcher::PatchEnvironment());
    }

    void initialize() { ASSERT_TRUE(Patcher::initialize(m_patch.root(), m_patch.url())); }

    RunningState run(bool partial, Completions& completions)
    {
        // A refused start is recorded as a failure but does not stop the helper, which then still
        // waits for a final state.
        EXPECT_TRUE(Patcher::start(partial, completions.callback(), Parameters()));
        return waitForEnd();
    }

    RunningState run(bool partial = false) { return run(partial, m_completions); }

    static RunningState waitForEnd()
    {
        // Polling only works for a second run if start has already moved the state away from the
        // previous run's final value when it returns; otherwise the wait would end at once with
        // the old result. After 60 seconds the current state is returned as it is, and the
        // caller's comparison fails.
        testkit::waitUntil([] { return isFinal(Patcher::getState()); }, std::chrono::seconds(60));
        return Patcher::getState();
    }

    // Parses the list from disk on each call, so a test sees what the run wrote and not what the
    // patcher holds in memory.
    std::list<FileInfo> localList() const
    {
        std::list<FileInfo> entries;
        jqv::resource::internal::LoadFileList(m_patch.root() + "locallist.txt", entries);
        return entries;
    }

    std::vector<std::string> localListPaths() const
    {
        std::vector<std::string> paths;
        for (const FileInfo& entry : localList()) {
            paths.push_back(entry.path);
        }
        // Sorted so that the expected values do not depend on the order in which the entries were
        // written.
        std::sort(paths.begin(), paths.end());
        return paths;
    }

    patchtest::PatchServerFixture m_patch;
    LogCapture m_log{patchtest::everySeverity()};
    patchtest::PatcherLogLines m_patcherLog;
    Completions m_completions;
};

TEST_F(PatcherTest, WithoutASchedulerTheFrontAnswersNeutralValues)
{
    // No initialize has happened here, and the fixture's destructor terminates once more, so
    // terminate has to accept being called with nothing running and twice in a row.
    Patcher::terminate();
    EXPECT_EQ(Patcher::getState(), jqv::patcher::kRunningStateInvalid);
    // Zero with its bits inverted is the largest 64-bit value, so without a scheduler the free
    // space reads as the maximum and not as none.
    EXPECT_EQ(Patcher::getStorageFreeSize(), ~std::uint64_t(0));
    EXPECT_EQ(Patcher::getProgressTotal(), 0.0f);
    EXPECT_EQ(Patcher::getDownloadFileCount(), 0);
    std::string text;
    float total = 0;
    float sub = 0;
    EXPECT_FALSE(Patcher::getProgressString(text, total, sub));
    EXPECT_FALSE(Patcher::start(false, m_completions.callback(), Parameters()));
}

TEST_F(PatcherTest, AFreshRunDownloadsEveryListedFileAndRecordsIt)
{
    m_patch.put("gui/title.png", "title picture");
    patchtest::PatchServerFixture::ServedFile dated;
    dated.content = std::string(200000, 'm');
    dated.lastUpdateTime = 1234567890;
    m_patch.put("map/field.map", dated);
    m_patch.put("system/motion.tbl", "motions");
    // The server would answer this path, so the zero request count further down shows that the
    // entry was skipped and not that a download failed.
    m_patch.server().answer("/patch/hostentry.json", httpAnswer(200, "{}"));
    // The extra lines have the form hash, size, path, time. Both carry the right hash and size for
    // the body {}, which leaves their names as the only ground for passing over them.
    const std::string list = m_patch.publishList(sha1Hex("{}") + " 2 ./hostentry.json 0\n" + sha1Hex("{}") +
                                                 " 2 ./servicehost.json.android 0\n");
    initialize();
    EXPECT_EQ(Patcher::getState(), jqv::patcher::kRunningStateIdle);

    ASSERT_EQ(run(), jqv::patcher::kRunningStateCompleted);
    EXPECT_EQ(m_patch.localFile("gui/title.png"), "title picture");
    EXPECT_EQ(m_patch.localFile("map/field.map"), dated.content);
    EXPECT_EQ(m_patch.localFile("system/motion.tbl"), "motions");
    EXPECT_EQ(FileSystem::GetLastUpdate(m_patch.patchDirectory() + "map/field.map"), 1234567890);
    EXPECT_EQ(readFile(m_patch.root() + "filelist.txt"), list);
    // The hash file holds the SHA-1 of the exact list text followed by a newline. The newline is
    // not part of the hashed data.
    EXPECT_EQ(readFile(m_patch.root() + "filelist.hash"), sha1Hex(list) + "\n");
    EXPECT_EQ(localListPaths(),
              (std::vector<std::string>{"gui/title.png", "map/field.map", "system/motion.tbl"}));
    // The hashes are computed again from the files on disk, so the list entries are compared with
    // the bytes actually stored.
    for (const FileInfo& entry : localList()) {
        EXPECT_EQ(entry.hash, sha1Hex(m_patch.localFile(entry.path))) << entry.path;
    }

    EXPECT_EQ(m_completions.states(), (std::vector<RunningState>{jqv::patcher::kRunningStateCompleted}));
    // The callback is expected on another thread than the test's, which is why Completions needs
    // its lock.
    EXPECT_NE(m_completions.threads().at(0), std::this_thread::get_id());
    EXPECT_TRUE(Patcher::getCache());
    // Three and not five: the two host entries are in the list but do not count as downloads.
    EXPECT_EQ(Patcher::getDownloadFileCount(), 3);
    EXPECT_EQ(Patcher::getDownloadedFileCount(), 3);
    EXPECT_FLOAT_EQ(Patcher::getProgressTotal(), 1.0f);
    EXPECT_EQ(m_patch.requestsFor("hostentry.json"), 0u);
    EXPECT_EQ(m_patch.requestsFor("servicehost.json.android"), 0u);
    for (const auto& request : m_patch.server().requests()) {
        EXPECT_EQ(request.header("User-Agent"), "Tamberlock/1.0");
    }
    EXPECT_TRUE(m_patcherLog.contains("Patch completed"));
    // 13 bytes of "title picture", 200000 of the map and 7 of "motions" make 200020. With the two
    // host entries of 2 bytes each it would be 200024.
    EXPECT_TRUE(m_log.contains("[Resource][Information] Patch sizes, totalRemoteFileSize:200020"));
    // A first run has no local list to read, and that is not reported as missing.
    EXPECT_FALSE(m_log.contains("file is not exist"));
}

TEST_F(PatcherTest, ASecondRunWithNothingChangedOnlyFetchesTheList)
{
    m_patch.put("a.txt", "alpha");
    m_patch.put("b/c.txt", "charlie");
    m_patch.publishList();
    initialize();
    ASSERT_EQ(run(), jqv::patcher::kRunningStateCompleted);
    // The server's record keeps growing, so this count marks where the second run begins. The
    // slice after it must hold the list request alone, since both files already match their local
    // entries.
    const std::size_t firstRequests = m_patch.server().requestCount();

    ASSERT_EQ(run(), jqv::patcher::kRunningStateCompleted);
    const std::vector<std::string> paths = m_patch.requestedPaths();
    EXPECT_EQ(std::vector<std::string>(paths.begin() + firstRequests, paths.end()),
              (std::vector<std::string>{"/patch/filelist.txt"}));
    EXPECT_EQ(m_completions.states().size(), 2u);
}

TEST_F(PatcherTest, ChangedFilesAreFetchedAgainAndRemovedOrDirectoryFilesErased)
{
    m_patch.put("kept.txt", "kept");
    m_patch.put("changed.txt", "old version");
    m_patch.put("removed.txt", "removed");
    m_patch.publishList();
    initialize();
    ASSERT_EQ(run(), jqv::patcher::kRunningStateCompleted);
    // Puts a host entry on disk and into the local list with its true hash and size; the text is
    // 15 bytes long. The entry is consistent in itself, so a damaged file cannot be the reason why
    // the next run erases it.
    m_patch.writeLocal("hostentry.json", "{\"local\": true}");
    jqv::resource::internal::AppendFileList(m_patch.root() + "locallist.txt",
                                            FileInfo{sha1Hex("{\"local\": true}"), 15, "hostentry.json", 0});

    m_patch.put("changed.txt", "the new version");
    // Leaves the server's file set before the list is published again, so the new list no longer
    // names it. That absence is what makes the client erase its own copy.
    m_patch.remove("removed.txt");
    m_patch.publishList();
    ASSERT_EQ(run(), jqv::patcher::kRunningStateCompleted);
    EXPECT_EQ(m_patch.localFile("changed.txt"), "the new version");
    EXPECT_EQ(m_patch.localFile("kept.txt"), "kept");
    EXPECT_FALSE(FileSystem::IsFileExist(m_patch.patchDirectory() + "removed.txt"));
    EXPECT_FALSE(FileSystem::IsFileExist(m_patch.patchDirectory() + "hostentry.json"));
    EXPECT_EQ(localListPaths(), (std::vector<std::string>{"changed.txt", "kept.txt"}));
    // The counts cover both runs: kept.txt was needed only in the first, changed.txt once in each.
    EXPECT_EQ(m_patch.requestsFor("kept.txt"), 1u);
    EXPECT_EQ(m_patch.requestsFor("changed.txt"), 2u);
}

TEST_F(PatcherTest, FilesOnDiskWithoutALocalListAreAdoptedAndWrongOnesFetched)
{
    m_patch.put("good.txt", "good content");
    m_patch.put("short.txt", "complete content");
    m_patch.publishList();
    // Both files exist on disk but no local list does. good.txt matches the published entry and is
    // adopted without a request, while short.txt holds 5 of its 16 bytes and has to be fetched.
    m_patch.writeLocal("good.txt", "good content");
    m_patch.writeLocal("short.txt", "compl");
    initialize();

    ASSERT_EQ(run(), jqv::patcher::kRunningStateCompleted);
    EXPECT_EQ(m_patch.requestsFor("good.txt"), 0u);
    EXPECT_EQ(m_patch.requestsFor("short.txt"), 1u);
    EXPECT_EQ(m_patch.localFile("short.txt"), "complete content");
    EXPECT_EQ(localListPaths(), (std::vector<std::string>{"good.txt", "short.txt"}));
}

TEST_F(PatcherTest, FilesOnDiskThatTheLocalListMissesAreFoundAndAdopted)
{
    m_patch.put("listed.txt", "listed");
    m_patch.put("unlisted.txt", "complete");
    m_patch.publishList();
    m_patch.writeLocal("listed.txt", "listed");
    m_patch.writeLocal("unlisted.txt", "complete");
    // Unlike the test before, a local list exists here, but it names only one of the two files.
    // The other has to be discovered on disk and checked against the server's list.
    m_patch.writeInCache("locallist.txt", sha1Hex("listed") + " 6 ./listed.txt 0\n");
    initialize();

    ASSERT_EQ(run(), jqv::patcher::kRunningStateCompleted);
    EXPECT_TRUE(m_patcherLog.contains("found file [" + m_patch.patchDirectory() + "unlisted.txt]"));
    // The single request is the one for the list, so neither file was downloaded.
    EXPECT_EQ(m_patch.server().requestCount(), 1u);
    EXPECT_EQ(localListPaths(), (std::vector<std::string>{"listed.txt", "unlisted.txt"}));
}

TEST_F(PatcherTest, AServerDroppingMidTransferIsRetried)
{
    m_patch.put("big.bin", std::string(100000, 'b'));
    m_patch.publishList();
    testkit::HttpAnswer dropped = httpAnswer(200, std::string(100000, 'b'));
    // The answer is meant to carry 100000 bytes, but the connection closes after 5000. curl
    // reports such a short body as error 18, a partial file.
    dropped.dropAfterBodyBytes = 5000;
    // The counter is held by a shared pointer because the handler stays with the server, which
    // belongs to the fixture and outlives this test's local variables.
    auto calls = std::make_shared<std::atomic<int>>(0);
    m_patch.server().answerWith("/patch/big.bin", [calls, dropped](const testkit::HttpRecordedRequest&) {
        // fetch_add returns the value before the increment, so only the first request sees 0 and
        // is dropped. The second gets the full body, which gives the two requests expected below.
        return calls->fetch_add(1) == 0 ? dropped : httpAnswer(200, std::string(100000, 'b'));
    });
    initialize();

    ASSERT_EQ(run(), jqv::patcher::kRunningStateCompleted);
    EXPECT_EQ(m_patch.requestsFor("big.bin"), 2u);
    EXPECT_TRUE(m_log.contains("[Patch][Error] curl failed, curl error code 18"));
    EXPECT_TRUE(m_log.contains("[Patch][Error] Download failed. I'll retry later. big.bin"));
    EXPECT_EQ(m_patch.localFile("big.bin"), std::string(100000, 'b'));
}

TEST_F(PatcherTest, ACorruptedDownloadIsRetriedTenTimesThenTheRunFails)
{
    patchtest::PatchServerFixture::ServedFile corrupted;
    corrupted.content = "corrupted body";
    // Both texts are 14 bytes long, so the length of the body gives nothing away and only the hash
    // can expose the wrong content.
    corrupted.listedHash = sha1Hex("the real body!");
    m_patch.put("broken.txt", corrupted);
    m_patch.put("fine.txt", "fine");
    m_patch.publishList();
    initialize();

    ASSERT_EQ(run(), jqv::patcher::kRunningStateNetworkFailure);
    ASSERT_TRUE(m_completions.waitForCount(1));
    // Ten is the total number of attempts for the file, the first one included.
    EXPECT_EQ(m_patch.requestsFor("broken.txt"), 10u);
    EXPECT_EQ(m_completions.states(), (std::vector<RunningState>{jqv::patcher::kRunningStateNetworkFailure}));
    // One file that cannot be fetched fails the whole run: no local list is written and no cache
    // is offered, even though fine.txt was available.
    EXPECT_FALSE(FileSystem::IsFileExist(m_patch.root() + "locallist.txt"));
    EXPECT_FALSE(Patcher::getCache());

    // The failed job's worker is free again: the next run downloads both files.
    m_patch.put("broken.txt", "the real body!");
    m_patch.publishList();
    ASSERT_EQ(run(), jqv::patcher::kRunningStateCompleted);
    EXPECT_EQ(m_patch.localFile("broken.txt"), "the real body!");
}

TEST_F(PatcherTest, TenFailuresWithTooLittleSpaceForTheQueueEndInNotEnoughStorage)
{
    m_patch.put("missing.txt", "x");
    m_patch.publishList();
    // The space check before the downloads passes; then the free space drops below the queued size.
    m_patch.server().answerWith("/patch/missing.txt", [this](const testkit::HttpRecordedRequest&) {
        // Runs at the first request, so the space is already gone when the attempts are used up.
        // The 404 alone would end the run as a network failure; the missing space changes the
        // reported reason.
        m_patch.setFreeBytes(0);
        return httpAnswer(404, "");
    });
    initialize();

    ASSERT_EQ(run(), jqv::patcher::kRunningStateNotEnoughStorage);
    ASSERT_TRUE(m_completions.waitForCount(1));
    EXPECT_EQ(m_completions.states(),
              (std::vector<RunningState>{jqv::patcher::kRunningStateNotEnoughStorage}));
    EXPECT_EQ(m_patch.requestsFor("missing.txt"), 10u);
}

TEST_F(PatcherTest, TooLittleFreeSpaceEndsTheRunBeforeAnyDownload)
{
    m_patch.put("large.bin", std::string(1000, 'l'));
    m_patch.publishList();
    // The run asks for the download size plus 16777216 bytes, here 16778216. One byte less is
    // offered, 16778215, which tests the exact limit.
    m_patch.setFreeBytes(16777216 + 999);
    initialize();

    ASSERT_EQ(run(), jqv::patcher::kRunningStateNotEnoughStorage);
    EXPECT_EQ(m_patch.requestsFor("large.bin"), 0u);
    // A run that ends before its downloads start does not call the callback. The same state
    // reached after ten failed attempts does, as the test above shows.
    EXPECT_TRUE(m_completions.states().empty());
    EXPECT_TRUE(m_log.contains("freeSpaceNeeded:16778216, freeSpace:16778215"));
}

TEST_F(PatcherTest, AMissingServerListEndsTheRunWithoutSignalAndKeepsTheOldCopy)
{
    // No list is published, so the request for it fails. The copy from an earlier run must survive
    // that, which means it may be replaced only once a new list has arrived.
    m_patch.writeInCache("filelist.txt", "the last good list\n");
    initialize();

    ASSERT_EQ(run(), jqv::patcher::kRunningStateNetworkFailure);
    EXPECT_TRUE(m_completions.states().empty());
    EXPECT_EQ(readFile(m_patch.root() + "filelist.txt"), "the last good list\n");
}

TEST_F(PatcherTest, EachRunCallsOnlyItsOwnCallback)
{
    initialize();
    Completions failed;
    // Nothing is published yet, so this run fails at the list and its callback stays unused. If
    // the patcher held on to it, the next run would call it and failed would no longer be empty.
    ASSERT_EQ(run(false, failed), jqv::patcher::kRunningStateNetworkFailure);

    m_patch.put("a.txt", "a");
    m_patch.publishList();
    Completions succeeded;
    ASSERT_EQ(run(false, succeeded), jqv::patcher::kRunningStateCompleted);
    EXPECT_TRUE(failed.states().empty());
    EXPECT_EQ(succeeded.states(), (std::vector<RunningState>{jqv::patcher::kRunningStateCompleted}));
}

TEST_F(PatcherTest, ACallbackCannotRestartOrStopItsOwnRun)
{
    m_patch.put("a.txt", "a");
    m_patch.publishList();
    initialize();
    // Starts as true so that the false expected later can only have come from the start call
    // inside the callback.
    std::atomic<bool> restarted{true};
    std::atomic<bool> called{false};
    EXPECT_TRUE(Patcher::start(
        false,
        [&](RunningState) {
            // This runs on the patch thread, within the run it tries to stop. The call has to
            // return without waiting for that same thread, and the run still ends as completed.
            Patcher::stop();
            restarted = Patcher::start(false, nullptr, Parameters());
            called = true;
        },
        Parameters()));
    ASSERT_EQ(waitForEnd(), jqv::patcher::kRunningStateCompleted);
    ASSERT_TRUE(called.load());
    EXPECT_FALSE(restarted.load());
    EXPECT_TRUE(m_patcherLog.contains("Invalid."));
}

TEST_F(PatcherTest, StopDuringTheDownloadPhaseEndsInCanceledAndAllowsANewRun)
{
    m_patch.put("a.txt", "a");
    m_patch.put("b.txt", "b");
    m_patch.put("c.txt", "c");
    m_patch.publishList();
    for (const char* path : {"/patch/a.txt", "/patch/b.txt", "/patch/c.txt"}) {
        // "/patch/" has 7 characters, so path[7] is the file's letter: a, b or c. The slow body
        // thus equals the content that was listed, and the later run can complete with it.
        testkit::HttpAnswer slow = httpAnswer(200, std::string(1, path[7]));
        slow.delay = std::chrono::milliseconds(300);
        m_patch.server().answer(path, slow);
    }
    initialize();
    EXPECT_TRUE(Patcher::start(false, m_completions.callback(), Parameters()));
    // The first request is the list and the second is a file, so by now the download phase has
    // begun. The 300 millisecond delay leaves time to stop before the files are done.
    ASSERT_TRUE(m_patch.server().waitForRequests(2, std::chrono::seconds(10)));
    Patcher::stop();

    // Neither check waits, so stop has to return only after the callback has reported the
    // cancellation and the state is back to idle.
    EXPECT_EQ(Patcher::getState(), jqv::patcher::kRunningStateIdle);
    EXPECT_EQ(m_completions.states(), (std::vector<RunningState>{jqv::patcher::kRunningStateCanceled}));
    EXPECT_TRUE(m_patcherLog.contains("Patch canceled"));
    EXPECT_FALSE(Patcher::getCache());

    ASSERT_EQ(run(), jqv::patcher::kRunningStateCompleted);
    EXPECT_EQ(localListPaths(), (std::vector<std::string>{"a.txt", "b.txt", "c.txt"}));
}

TEST_F(PatcherTest, HostileListLinesAreRefusedAndNothingOutsideThePatchDirectoryIsTouched)
{
    m_patch.put("fine.txt", "fine");
    const std::string outside = m_patch.directory().writeFile("x", "outside");
    const std::string victim = m_patch.writeInCache("victim.txt", "victim");
    m_patch.publishList(sha1Hex("evil") + " 4 ./../../x 0\n" + sha1Hex("evil") + " 4 .//etc/evil 0\n" +
                        sha1Hex("evil") + " 4 ./a/../../b 0\n");
    // Makes the outside path available on the server, so a request for it would succeed and show
    // up in the record checked below.
    m_patch.server().answer("/x", httpAnswer(200, "evil"));
    // The old local list is tested too. The server does not list victim.txt, so a run that trusted
    // this entry would erase the file as one that was removed.
    m_patch.writeInCache("locallist.txt", sha1Hex("victim") + " 6 ./../victim.txt 0\n");
    initialize();

    ASSERT_EQ(run(), jqv::patcher::kRunningStateCompleted);
    EXPECT_EQ(readFile(outside), "outside");
    EXPECT_EQ(readFile(victim), "victim");
    EXPECT_EQ(localListPaths(), (std::vector<std::string>{"fine.txt"}));
    EXPECT_EQ(m_patch.requestedPaths(), (std::vector<std::string>{"/patch/filelist.txt", "/patch/fine.txt"}));
    EXPECT_TRUE(m_log.contains("[Resource][Error] file list line 2 rejected"));
    EXPECT_TRUE(m_log.contains("[Resource][Error] file list line 4 rejected"));
}

TEST_F(PatcherTest, TheProgressTextNamesTheFileBeingDownloaded)
{
    m_patch.put("slow/file.bin", "slow");
    m_patch.publishList();
    testkit::HttpAnswer slow = httpAnswer(200, "slow");
    // The delay keeps the transfer open for a second, long enough to read the progress while the
    // file is under way.
    slow.delay = std::chrono::seconds(1);
    m_patch.server().answer("/patch/slow/file.bin", slow);
    initialize();
    // The text and the numbers start with values the patcher would not give, so the checks show
    // that they were really written. Before a run the call succeeds with an empty text, whereas
    // without a scheduler it returns false.
    std::string text = "unset";
    float total = -1;
    float sub = -1;
    ASSERT_TRUE(Patcher::getProgressString(text, total, sub));
    EXPECT_EQ(text, "");

    EXPECT_TRUE(Patcher::start(false, m_completions.callback(), Parameters()));
    // Two requests mean the list has been handled and the file has been asked for, so its name
    // must be the current text. Nothing is finished yet, so the total is still 0.
    ASSERT_TRUE(m_patch.server().waitForRequests(2, std::chrono::seconds(10)));
    ASSERT_TRUE(Patcher::getProgressString(text, total, sub));
    EXPECT_EQ(text, "slow/file.bin");
    EXPECT_EQ(total, 0.0f);
    EXPECT_EQ(Patcher::getDownloadFileCount(), 1);
    ASSERT_EQ(waitForEnd(), jqv::patcher::kRunningStateCompleted);
    ASSERT_TRUE(Patcher::getProgressString(text, total, sub));
    EXPECT_EQ(text, "");
    EXPECT_EQ(total, 1.0f);
}

TEST_F(PatcherTest, WipingRemovesEveryPatchFileAndTheLocalListGoesOnItsOwn)
{
    m_patch.put("a.txt", "a");
    m_patch.put("deep/b.txt", "b");
    m_patch.publishList();
    initialize();
    ASSERT_EQ(run(), jqv::patcher::kRunningStateCompleted);

    Patcher::wipeFiles();
    EXPECT_FALSE(FileSystem::IsFileExist(m_patch.patchDirectory() + "a.txt"));
    EXPECT_FALSE(FileSystem::IsFileExist(m_patch.patchDirectory() + "deep/b.txt"));
    // Wiping deletes files only. Emptied directories stay, and so does the local list, which then
    // names files that are gone until removeLocalList is called.
    EXPECT_TRUE(FileSystem::IsDirExist(m_patch.patchDirectory() + "deep"));
    EXPECT_TRUE(FileSystem::IsFileExist(m_patch.root() + "locallist.txt"));
    Patcher::removeLocalList();
    EXPECT_FALSE(FileSystem::IsFileExist(m_patch.root() + "locallist.txt"));
}

TEST(SaveFileListTest, WritesEveryLineInOrderAndReportsAFileItCannotOpen)
{
    LogCapture log{patchtest::everySeverity()};
    testkit::TemporaryDirectory directory{"save-list"};
    // The paths are deliberately out of alphabetical order, so a writer that sorted its entries
    // would fail the comparison.
    const std::list<FileInfo> entries{{"h1", 1, "b/one", 5}, {"h2", 22, "a/two", 6}};
    const std::string path = directory.path() + "/list.txt";
    ASSERT_TRUE(jqv::resource::internal::SaveFileList(path, entries));
    // Each line is hash, size, path and time. The "./" in front of the path is added on writing
    // and is not part of FileInfo::path.
    EXPECT_EQ(readFile(path), "h1 1 ./b/one 5\nh2 22 ./a/two 6\n");
    EXPECT_TRUE(log.contains("[Resource][Information] save file list done " + path));

    // The parent directory does not exist, so the file cannot be opened. The result is false and
    // an error is logged.
    EXPECT_FALSE(jqv::resource::internal::SaveFileList(directory.path() + "/missing/list.txt", entries));
    EXPECT_TRUE(
        log.contains("[Resource][Error] save file list failed " + directory.path() + "/missing/list.txt"));
}

// Adds the two rule files that a partial run reads: one names the files to defer, the other the
// exceptions to fetch anyway.
class PatcherRulesTest : public PatcherTest {
protected:
    // Only changes what the server holds. publishList has to follow, because a partial run fails
    // when a rule file is missing from the list or differs from its entry.
    void putRules(const std::string& delay, const std::string& pre)
    {
        m_patch.put("system/delay_download.txt", delay);
        m_patch.put("system/pre_download.txt", pre);
    }
};

TEST_F(PatcherRulesTest, APartialRunDefersTheFilesTheRulesName)
{
    // Line ends may be CR LF or LF, and blank lines are dropped. The remaining lines are joined
    // with a bar, giving sound/.*|movie/.* as logged below. An empty alternative left by the blank
    // line would change the meaning of the pattern.
    putRules("sound/.*\r\n\r\nmovie/.*\n", "sound/bgm_title\\.ogg");
    m_patch.put("sound/bgm_title.ogg", "title music");
    m_patch.put("sound/bgm_field.ogg", "field music");
    m_patch.put("movie/opening.mp4", "opening");
    m_patch.put("gui/title.png", "title");
    m_patch.publishList();
    initialize();

    ASSERT_EQ(run(true), jqv::patcher::kRunningStateCompleted);
    EXPECT_EQ(m_patch.requestsFor("sound/bgm_field.ogg"), 0u);
    EXPECT_EQ(m_patch.requestsFor("movie/opening.mp4"), 0u);
    // The title music matches both patterns, and the pre-download pattern wins, so it is fetched
    // at once while the field music waits.
    EXPECT_EQ(m_patch.requestsFor("sound/bgm_title.ogg"), 1u);
    EXPECT_EQ(m_patch.requestsFor("gui/title.png"), 1u);
    EXPECT_TRUE(m_log.contains("[Patch][Debug] delayDownloadRegex: sound/.*|movie/.*"));
    EXPECT_TRUE(m_log.contains("[Patch][Debug] preDownloadRegex: sound/bgm_title\\.ogg"));
    const auto cache = Patcher::getCache();
    ASSERT_TRUE(cache);
    // The run counts as completed although files are still missing, so callers have to ask the
    // cache whether a deferred file is there.
    EXPECT_FALSE(cache->hasFile("sound/bgm_field.ogg"));
    EXPECT_TRUE(cache->hasFile("gui/title.png"));
}

TEST_F(PatcherRulesTest, ARunWithoutThePartialFlagAppliesNoRules)
{
    putRules("sound/.*", "");
    m_patch.put("sound/bgm.ogg", "music");
    m_patch.publishList();
    initialize();

    ASSERT_EQ(run(false), jqv::patcher::kRunningStateCompleted);
    EXPECT_EQ(m_patch.requestsFor("sound/bgm.ogg"), 1u);
    // Listed like any other file, so fetched once, as a file.
    EXPECT_EQ(m_patch.requestsFor("system/delay_download.txt"), 1u);
    EXPECT_FALSE(m_log.contains("delayDownloadRegex"));
}

TEST_F(PatcherRulesTest, RuleFilesMissingFromTheListOrDifferentFromItFailThePartialRun)
{
    m_patch.put("a.txt", "a");
    m_patch.publishList();
    // The server can deliver both rule files, but the list does not name them. Without a listed
    // hash to compare with, the run has to fail.
    m_patch.server().answer("/patch/system/delay_download.txt", httpAnswer(200, "a.*"));
    m_patch.server().answer("/patch/system/pre_download.txt", httpAnswer(200, ""));
    initialize();
    EXPECT_EQ(run(true), jqv::patcher::kRunningStateNetworkFailure);

    putRules("a.*", "");
    m_patch.publishList();
    // Set after publishing, so the list still carries the hash of "a.*". Both texts are 3 bytes
    // long, and only the hash tells them apart.
    m_patch.server().answer("/patch/system/delay_download.txt", httpAnswer(200, "b.*"));
    EXPECT_EQ(run(true), jqv::patcher::kRunningStateNetworkFailure);
    EXPECT_TRUE(m_completions.states().empty());
}

TEST_F(PatcherRulesTest, EmptyOrInvalidRulesDeferNothing)
{
    putRules("", "");
    m_patch.put("data/a.bin", "a");
    m_patch.publishList();
    initialize();
    ASSERT_EQ(run(true), jqv::patcher::kRunningStateCompleted);
    EXPECT_EQ(m_patch.requestsFor("data/a.bin"), 1u);

    // The group is never closed, so the pattern does not compile. The run logs that and goes on as
    // if there were no rules, since a bad rule must not keep files from the player.
    putRules("data/(unclosed", "");
    m_patch.put("data/b.bin", "b");
    m_patch.publishList();
    ASSERT_EQ(run(true), jqv::patcher::kRunningStateCompleted);
    EXPECT_EQ(m_patch.requestsFor("data/b.bin"), 1u);
    EXPECT_TRUE(m_log.contains("[Patch][Error] deferral rules are not valid regular expressions"));
}

TEST_F(PatcherRulesTest, RulesThatWouldHangOrEndTheProgramDeferNothingTheyCannotDecide)
{
    const std::string longName(64, 'a');
    const struct {
        const char* delay;
        const char* pre;
        std::string path;
        std::string logged;
    } cases[] = {
        {"data/(?#a*)x", "", "data/x",
         "deferral rules are not valid regular expressions, nothing deferred: the delay pattern holds a "
         "comment group"},
        {"(?$rule)", "", "data/a.bin", "deferral rules: matching data/a.bin with the delay pattern failed: "},
        {"(a*)*b", "", longName,
         "deferral rules: matching " + longName + " with the delay pattern took more than"},
        {"sound/.*", "(?$rule)", "sound/bgm.ogg",
         "deferral rules: matching sound/bgm.ogg with the pre-download pattern failed: "},
    };
    initialize();
    // The same patcher serves each case in turn. Files of earlier cases stay listed, but each path
    // is new in its own case, so one request means it was not deferred.
    for (const auto& rules : cases) {
        SCOPED_TRACE(rules.delay);
        putRules(rules.delay, rules.pre);
        m_patch.put(rules.path, "contents");
        m_patch.publishList();
        ASSERT_EQ(run(true), jqv::patcher::kRunningStateCompleted);
        EXPECT_EQ(m_patch.requestsFor(rules.path), 1u);
        EXPECT_TRUE(m_log.contains("[Patch][Error] " + rules.logged));
    }
}

// A rule whose match runs out of steps on a path would on every such path of the list, each costing the
// patch thread its whole step budget: the first one given up refuses the rule, once, and nothing is
// deferred, not even a file the rule matched before.
TEST_F(PatcherRulesTest, AMatchGivenUpRefusesItsRuleForTheWholeList)
{
    const std::string longName(64, 'a');
    constexpr int kLongNames = 20;
    // data/a.bin is matched by the first alternative without trouble. The long names fail that one
    // and reach the nested repetition, where the digits at their end and the missing b force the
    // matcher to give up.
    putRules("data/.*|(a*)*b", "");
    m_patch.put("data/a.bin", "a");
    for (int i = 0; i < kLongNames; ++i) {
        m_patch.put(longName + std::to_string(i), "long");
    }
    m_patch.publishList();
    initialize();
    ASSERT_EQ(run(true), jqv::patcher::kRunningStateCompleted);
    // The rule did match this file, yet it is fetched, because refusing the rule also cancels what
    // it had already deferred.
    EXPECT_EQ(m_patch.requestsFor("data/a.bin"), 1u);
    for (int i = 0; i < kLongNames; ++i) {
        EXPECT_EQ(m_patch.requestsFor(longName + std::to_string(i)), 1u);
    }
    // Twenty names could each run out of steps. A count of exactly one shows that matching stopped
    // with the first.
    EXPECT_EQ(m_log.count("the delay pattern took more than"), 1);
    EXPECT_EQ(m_log.count("[Patch][Error] deferral rules: matching "), 1);
    EXPECT_TRUE(m_log.contains("; the pattern is refused, nothing deferred"));
}

TEST_F(PatcherRulesTest, ADeferredFileThatChangedKeepsItsOldEntry)
{
    // Empty rules let the first partial run fetch the file, so there is an old copy with a local
    // entry before the rule that defers it appears.
    putRules("", "");
    m_patch.put("voice/line.ogg", "old voice");
    m_patch.publishList();
    initialize();
    ASSERT_EQ(run(true), jqv::patcher::kRunningStateCompleted);

    putRules("voice/.*", "");
    m_patch.put("voice/line.ogg", "new voice!");
    m_patch.publishList();
    ASSERT_EQ(run(true), jqv::patcher::kRunningStateCompleted);
    // Still the one request from the first run, so the changed file was left alone by the second.
    EXPECT_EQ(m_patch.requestsFor("voice/line.ogg"), 1u);
    const auto local = localList();
    const auto entry = std::find_if(local.begin(), local.end(),
                                    [](const FileInfo& e) { return e.path == "voice/line.ogg"; });
    ASSERT_NE(entry, local.end());
    // The entry has to keep the old hash, because the new bytes were not fetched. With the new
    // hash, a later run would take the file for up to date and not fetch it.
    EXPECT_EQ(entry->hash, sha1Hex("old voice"));
    const auto cache = Patcher::getCache();
    ASSERT_TRUE(cache);
    // The cache does not offer the file either, as the old content no longer matches what the
    // server lists.
    EXPECT_FALSE(cache->hasFile("voice/line.ogg"));
}

} // namespace
