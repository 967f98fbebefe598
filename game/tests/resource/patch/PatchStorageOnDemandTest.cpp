/*
 * Follows a deferred file from the patch server to a loaded resource. A partial run leaves the
 * file out, a load through the resource manager then triggers its download, and the answer comes
 * back through a callback while the harness steps frames. Two outcomes are covered: a good body,
 * fetched once however many loads ask for it, and a body that does not match its listed hash.
 */
#include "PatchServerFixture.h"

#include "base/schedule/Synchronizer.h"
#include "resource/FileSystem.h"
#include "resource/ResourceManager.h"
#include "resource/patch/Patcher.h"
#include "resource/resources/BinaryResource.h"

#include "engine/testing/Harness.h"
#include "game/testing/platform/ScopedApplication.h"
#include "testing/time/WaitUntil.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

using jqv::ResourceManager;
using jqv::patcher::Patcher;
using patchtest::httpAnswer;
using patchtest::readFile;
using patchtest::sha1Hex;

// The resource manager over the patcher's cache directory, with deferred files fetched on first use.
class PatchStorageOnDemandTest : public ::testing::Test {
protected:
    // The application supplies the cache directory, so it is in place before the resource manager
    // starts.
    PatchStorageOnDemandTest()
    {
        m_application.emplace(testkit::ScopedApplication::withCacheDirectory(m_patch.root()));
        jqv::schedule::Synchronizer::initialize();
        ResourceManager::initialize();
        Patcher::setEnvironment(m_patch.environment());
    }

    // The Patcher goes first, because its run calls into the resource manager. Its environment
    // points into m_patch and is replaced while that member still exists.
    ~PatchStorageOnDemandTest() override
    {
        Patcher::terminate();
        Patcher::setEnvironment(jqv::patcher::PatchEnvironment());
        ResourceManager::terminate();
        jqv::schedule::Synchronizer::terminate();
    }

    // A failed assertion in here leaves this helper but not the test that called it.
    void completePartialRun()
    {
        ASSERT_TRUE(Patcher::initialize(m_patch.root(), m_patch.url()));
        // The callback refreshes the resource manager's list of patch files when the run changes
        // state, so loads made afterwards work with what the run left.
        ASSERT_TRUE(Patcher::start(
            true, [](jqv::patcher::RunningState) { ResourceManager::updatePatchFileList(); },
            jqv::patcher::Parameters()));
        testkit::waitUntil([] { return Patcher::getState() == jqv::patcher::kRunningStateCompleted; },
                           std::chrono::seconds(60));
        ASSERT_EQ(Patcher::getState(), jqv::patcher::kRunningStateCompleted);
        // Gives work that the run posted to the main thread a frame to run in, before the test
        // starts its loads.
        m_harness.step();
    }

    ResourceManager::Callback recorder()
    {
        // Null answers are stored too, so the number of entries equals the number of loads
        // answered.
        return [this](std::shared_ptr<jqv::Resource> resource) { m_answers.push_back(std::move(resource)); };
    }

    engine::testing::Harness m_harness;
    patchtest::PatchServerFixture m_patch;
    std::optional<testkit::ScopedApplication> m_application;
    LogCapture m_log{patchtest::everySeverity()};
    std::vector<std::shared_ptr<jqv::Resource>> m_answers;
};

TEST_F(PatchStorageOnDemandTest, ADeferredFileIsDownloadedOnceWhenFirstLoaded)
{
    m_patch.put("binfilelist.txt", "");
    m_patch.put("system/delay_download.txt", "voice/.*");
    m_patch.put("system/pre_download.txt", "");
    m_patch.put("voice/greeting.bin", "hello there");
    m_patch.publishList();
    completePartialRun();
    EXPECT_EQ(m_patch.requestsFor("voice/greeting.bin"), 0u);
    // Kept to show below that the download appends one line and leaves the earlier ones as they
    // were.
    const std::string localListBefore = readFile(m_patch.root() + "locallist.txt");

    ASSERT_TRUE(ResourceManager::load<jqv::BinaryResource>("voice/greeting.bin", recorder()));
    // Asked for again before a frame has passed, so the two loads overlap. Both must be answered
    // from one request.
    ASSERT_TRUE(ResourceManager::load<jqv::BinaryResource>("voice/greeting.bin", recorder()));
    ASSERT_TRUE(m_harness.runUntil([this] { return m_answers.size() >= 2; }, 2000));
    for (const auto& answer : m_answers) {
        const auto binary = std::dynamic_pointer_cast<jqv::BinaryResource>(answer);
        ASSERT_TRUE(binary);
        EXPECT_EQ(std::string(binary->getFileData().begin(), binary->getFileData().end()), "hello there");
    }
    EXPECT_EQ(m_patch.requestsFor("voice/greeting.bin"), 1u);
    EXPECT_FALSE(jqv::FileSystem::IsFileExist(m_patch.patchDirectory() + "downloading.tmp"));
    // "hello there" is 11 bytes long, and the time is the fixture's default, taken over from the
    // server's list.
    EXPECT_EQ(readFile(m_patch.root() + "locallist.txt"),
              localListBefore + sha1Hex("hello there") + " 11 ./voice/greeting.bin 1600000000\n");
    // The end is posted just before the answer is queued, so it may run one frame later.
    m_harness.step();
    EXPECT_TRUE(m_log.contains("[Patch][Information] > start downloading: voice/greeting.bin"));
    EXPECT_TRUE(m_log.contains("[Patch][Information] < end downloading: voice/greeting.bin"));
}

TEST_F(PatchStorageOnDemandTest, ADeferredFileWithAWrongBodyLoadsAsNothing)
{
    m_patch.put("binfilelist.txt", "");
    m_patch.put("system/delay_download.txt", "voice/.*");
    m_patch.put("system/pre_download.txt", "");
    patchtest::PatchServerFixture::ServedFile wrong;
    wrong.content = "tampered";
    // Both words have 8 bytes and the listed size is the content's own, so the hash is the one
    // thing that differs.
    wrong.listedHash = sha1Hex("original");
    m_patch.put("voice/tampered.bin", wrong);
    m_patch.publishList();
    completePartialRun();

    ASSERT_TRUE(ResourceManager::load<jqv::BinaryResource>("voice/tampered.bin", recorder()));
    // A failed download is still answered, so a caller waiting for its callback does not wait
    // forever.
    ASSERT_TRUE(m_harness.runUntil([this] { return !m_answers.empty(); }, 2000));
    // The cast gives null for a null answer and for a resource of another type, so either would
    // pass.
    EXPECT_FALSE(std::dynamic_pointer_cast<jqv::BinaryResource>(m_answers.front()));
    EXPECT_FALSE(jqv::FileSystem::IsFileExist(m_patch.patchDirectory() + "voice/tampered.bin"));
    // The failure notice may still be waiting after the answer has arrived. This frame lets it
    // write its log line.
    m_harness.step();
    EXPECT_TRUE(m_log.contains("[Patch][Error] ! download failed. missed voice/tampered.bin."));
}

} // namespace
