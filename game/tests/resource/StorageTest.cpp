/*
 * Tests the package storage, the patch storage and the cache of open packs that both share, over
 * real files in a temporary directory. A test either hands list text straight to setupFileNameTbl
 * or writes a file tree and calls initialize, then asks for listings, existence and bytes. Packs
 * opened on the way land in the fixture's one MicroBinCacheStorage, where a test can look for
 * them. Time moves only through tick, which advances the manual clock and then lets the cache drop
 * what is due.
 */
#include "../system/LogCapture.h"
#include "ResourceFixtures.h"

#include "resource/MicroBinCacheStorage.h"
#include "resource/PackageStorage.h"
#include "resource/PatchStorage.h"

#include "engine/files/FileUtils.h"
#include "engine/time/ManualClock.h"
#include "game/testing/platform/ScopedApplication.h"
#include "testing/files/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>

namespace {

using namespace jqv;
using namespace resourcetest;

// Storages over directories of the test's own, with the game clock on a manual clock.
class StorageTest : public testing::Test {
protected:
    // The members already exist when this body runs. The clock goes in first, so the application
    // and the cache's initialize both start on manual time. The package root and the cache
    // directory are siblings under the temporary directory, so package and patch files cannot mix.
    StorageTest()
    {
        engine::Clock::setCurrent(&m_clock);
        engine::FileUtils::getInstance().setPackageRoot(m_files.path() + "/package");
        m_application.emplace(testkit::ScopedApplication::withCacheDirectory(m_files.path() + "/cache/"));
        m_microBinCache->initialize();
    }

    // The body runs before the members are destroyed, so the global clock pointer is cleared while
    // m_clock still exists. Without that it would dangle into the next test.
    ~StorageTest() override
    {
        engine::FileUtils::destroyInstance();
        engine::Clock::setCurrent(nullptr);
    }

    // Advancing the clock removes nothing by itself; expiry and queued removals take effect in
    // update.
    void tick(double seconds)
    {
        m_clock.advance(seconds);
        m_microBinCache->update();
    }

    // Lets the tests compare listings without depending on the order in which findFiles returns
    // them.
    static std::vector<std::string> sorted(std::vector<std::string> paths)
    {
        std::sort(paths.begin(), paths.end());
        return paths;
    }

    // The marker text keeps a failed load apart from a file that loads with no bytes.
    static std::string read(IStorage& storage, const std::string& path)
    {
        std::vector<unsigned char> out;
        return storage.loadData(out, path) ? textOf(out) : std::string("<failed>");
    }

    // Declared first and so destroyed last, after the cache and the application that ran on it.
    engine::ManualClock m_clock;
    testkit::TemporaryDirectory m_files{"game-storages"};
    // Optional, so that the constructor body can create it after the clock and the package root
    // are in place.
    std::optional<testkit::ScopedApplication> m_application;
    std::shared_ptr<MicroBinCacheStorage> m_microBinCache = std::make_shared<MicroBinCacheStorage>();
};

// A pack named by both lists gives way to its members, in a directory named after the pack without
// ".mbn". Three list lines and one pack of two members therefore give four paths.
TEST_F(StorageTest, PacksOfTheFileListBecomeTheirMembers)
{
    PackageStorage storage(m_microBinCache);
    auto fileList =
        bytesOf(fileListLine("gui/common.mbn") + fileListLine("binfilelist.txt") + fileListLine("x.png"));
    auto packList = bytesOf("gui/common.mbn\ta.png\tb.png\n");
    storage.setupFileNameTbl(fileList, packList, "binfilelist.txt");
    EXPECT_EQ(sorted(storage.findFiles("", true)),
              (std::vector<std::string>{"binfilelist.txt", "gui/common/a.png", "gui/common/b.png", "x.png"}));
    // The pack's own path stops being a file and is answered by isMicroBinExist alone.
    EXPECT_FALSE(storage.isExist("gui/common.mbn"));
    EXPECT_TRUE(storage.isMicroBinExist("gui/common.mbn"));
    EXPECT_FALSE(storage.isExist(""));
}

// The third argument names the pack list, and the file list must contain that name. Here it does
// not, so even the ordinary x.png is dropped.
TEST_F(StorageTest, ListWithoutThePackListHoldsNothing)
{
    PackageStorage storage(m_microBinCache);
    auto fileList = bytesOf(fileListLine("gui/common.mbn") + fileListLine("x.png"));
    auto packList = bytesOf("gui/common.mbn\ta.png\n");
    storage.setupFileNameTbl(fileList, packList, "binfilelist.txt");
    EXPECT_TRUE(storage.findFiles("", true).empty());
}

// ghost.mbn is only in the pack list: its member is listed, but the pack itself is not known.
// lonely.mbn is in both lists but has no members, so it stays an ordinary file.
TEST_F(StorageTest, PacksNamedByOneListOnly)
{
    PackageStorage storage(m_microBinCache);
    auto fileList = bytesOf(fileListLine("binfilelist.txt") + fileListLine("lonely.mbn"));
    auto packList = bytesOf("ghost.mbn\tg.png\nlonely.mbn\n");
    storage.setupFileNameTbl(fileList, packList, "binfilelist.txt");
    EXPECT_TRUE(storage.isExist("ghost/g.png"));
    EXPECT_FALSE(storage.isMicroBinExist("ghost.mbn"));
    EXPECT_TRUE(storage.isExist("lonely.mbn"));
    EXPECT_FALSE(storage.isMicroBinExist("lonely.mbn"));
}

// Taking ".mbn" off the first three names leaves "", "a/" and ".", which would give "/m.png",
// "a//m.png" and "./m.png". Those members are left out, while ok.mbn on the last line still
// counts.
TEST_F(StorageTest, MemberPathsOfOddPackNamesMustBeSafe)
{
    PackageStorage storage(m_microBinCache);
    auto fileList = bytesOf(fileListLine("binfilelist.txt"));
    auto packList = bytesOf(".mbn\tm.png\na/.mbn\tm.png\n..mbn\tm.png\nok.mbn\tm.png\n");
    storage.setupFileNameTbl(fileList, packList, "binfilelist.txt");
    EXPECT_EQ(sorted(storage.findFiles("", true)), (std::vector<std::string>{"binfilelist.txt", "ok/m.png"}));
}

// The first argument is a plain prefix and the second asks for deeper levels. "gui" without the
// slash therefore also finds guide.txt, and "./" stands for the root with all four paths.
TEST_F(StorageTest, ListingByDirectory)
{
    PackageStorage storage(m_microBinCache);
    auto fileList = bytesOf(fileListLine("binfilelist.txt") + fileListLine("gui/x.png") +
                            fileListLine("gui/common.mbn") + fileListLine("guide.txt"));
    auto packList = bytesOf("gui/common.mbn\ta.png\n");
    storage.setupFileNameTbl(fileList, packList, "binfilelist.txt");
    EXPECT_EQ(sorted(storage.findFiles("gui/", false)), (std::vector<std::string>{"gui/x.png"}));
    EXPECT_EQ(sorted(storage.findFiles("gui/", true)),
              (std::vector<std::string>{"gui/common/a.png", "gui/x.png"}));
    EXPECT_EQ(sorted(storage.findFiles("gui", true)),
              (std::vector<std::string>{"gui/common/a.png", "gui/x.png", "guide.txt"}));
    EXPECT_EQ(storage.findFiles("./", true).size(), 4u);
}

TEST_F(StorageTest, PackageServesFilesAndMembersAndKeepsThePackOpen)
{
    StorageContents()
        .file("x.png", "standalone")
        .pack("gui/common.mbn", {{"a.png", "member"}, {"b.png", "zipped", true}})
        .writeTo(m_files, "package/", "package/");
    PackageStorage storage(m_microBinCache);
    ASSERT_TRUE(storage.initialize());
    EXPECT_EQ(read(storage, "x.png"), "standalone");
    EXPECT_EQ(read(storage, "gui/common/a.png"), "member");
    EXPECT_EQ(read(storage, "none.png"), "<failed>");
    // Nothing has read b.png yet. It is found here because reading a.png left the whole pack open
    // in the shared cache.
    EXPECT_TRUE(m_microBinCache->isExist("gui/common/b.png"));
    EXPECT_EQ(read(*m_microBinCache, "gui/common/b.png"), "zipped");
    EXPECT_TRUE(storage.loadMicroBin("gui/common.mbn"));
    EXPECT_FALSE(storage.loadMicroBin("gui/none.mbn"));
}

// No package is written, so initialize fails and logs. The storage can still be queried afterwards
// and is simply empty.
TEST_F(StorageTest, PackageWithoutFileList)
{
    LogCapture capture;
    PackageStorage storage(m_microBinCache);
    EXPECT_FALSE(storage.initialize());
    EXPECT_TRUE(capture.contains("[Resource][Error] Failed to initialize PackageStorage."));
    EXPECT_TRUE(storage.findFiles("", true).empty());
}

// The patch files lie in cache/patch/ but their file list lies one level up in cache/, which is
// why writeTo gets two directories. The first initialize fails because neither exists yet.
TEST_F(StorageTest, PatchReadsFileBackedPacksAndKeepsItsTablesWithoutAList)
{
    PatchStorage storage(m_microBinCache);
    const std::string patchRoot = m_files.path() + "/cache/patch/";
    EXPECT_FALSE(storage.initialize(patchRoot));
    StorageContents()
        .file("a.bin", "patched")
        .pack("fx/pack.mbn", {{"m.txt", "member", true}})
        .writeTo(m_files, "cache/patch/", "cache/");
    ASSERT_TRUE(storage.initialize(patchRoot));
    EXPECT_EQ(read(storage, "a.bin"), "patched");
    EXPECT_EQ(read(storage, "fx/pack/m.txt"), "member");
    // A pack opened from the patch directory is handed out by getMicroBin, yet isCachedMicroBin
    // does not count it, unlike a pack built from bytes in memory.
    EXPECT_FALSE(m_microBinCache->isCachedMicroBin("fx/pack.mbn"));
    EXPECT_TRUE(m_microBinCache->getMicroBin("fx/pack.mbn"));

    // A later initialize that finds no list fails but leaves the earlier tables, so a.bin is still
    // known.
    std::filesystem::remove(m_files.path() + "/cache/filelist.txt");
    EXPECT_FALSE(storage.initialize(patchRoot));
    EXPECT_TRUE(storage.isExist("a.bin"));
    // The open pack has to leave the cache as well as the disk, or the member could still be
    // served from it. The tables still name the member, so the load itself must report the
    // failure.
    m_microBinCache->uncacheAll();
    std::filesystem::remove(patchRoot + "fx/pack.mbn");
    EXPECT_EQ(read(storage, "fx/pack/m.txt"), "<failed>");
}

// secret.txt really exists one level above the patch root, so the failed read shows that the path
// was refused and not that the file was absent. The refused line is logged by its number, counted
// from 1, and the lines after it are still taken. The pack "../up.mbn" adds no member either.
TEST_F(StorageTest, HostileListLinesNeverReachTheDisk)
{
    LogCapture capture;
    m_files.writeFile("cache/secret.txt", "outside");
    m_files.writeFile("cache/patch/ok.txt", "inside");
    m_files.writeFile("cache/filelist.txt", fileListLine("../secret.txt") + fileListLine("ok.txt") +
                                                fileListLine("binfilelist.txt"));
    m_files.writeFile("cache/patch/binfilelist.txt", "../up.mbn\tsecret.txt\n");
    PatchStorage storage(m_microBinCache);
    ASSERT_TRUE(storage.initialize(m_files.path() + "/cache/patch/"));
    EXPECT_EQ(sorted(storage.findFiles("", true)), (std::vector<std::string>{"binfilelist.txt", "ok.txt"}));
    EXPECT_EQ(read(storage, "../secret.txt"), "<failed>");
    EXPECT_TRUE(capture.contains("file list line 1 rejected"));
}

// The pack is still there 89.9 seconds after it was cached, having been looked up at 30, and is
// gone after 60 more. A pack cached with kNever outlasts a million seconds, and touching it with a
// short time does not give it an end.
TEST_F(StorageTest, OpenPacksExpireAfterTheirKeepTime)
{
    auto kept = std::make_shared<MicroBin>("kept.mbn", bytesOf(makePack({{"a", "1"}})));
    auto forever = std::make_shared<MicroBin>("forever.mbn", bytesOf(makePack({{"a", "1"}})));
    m_microBinCache->cache("kept.mbn", kept, MicroBinCacheStorage::kKeepTime);
    m_microBinCache->cache("forever.mbn", forever, MicroBinCacheStorage::kNever);
    tick(30.0);
    EXPECT_TRUE(m_microBinCache->isExist("kept/a"));
    tick(59.9);
    EXPECT_TRUE(m_microBinCache->getMicroBin("kept.mbn"));
    tick(60.0);
    EXPECT_FALSE(m_microBinCache->getMicroBin("kept.mbn"));
    m_microBinCache->touch("forever", 10);
    tick(1e6);
    EXPECT_EQ(m_microBinCache->getMicroBin("forever.mbn"), forever);
}

// Read as milliseconds, the pack is cached for 120 seconds and then touched for 1. After 100
// seconds it would be gone if touch had replaced the later expiry with the earlier one.
TEST_F(StorageTest, ExpiryIsNeverShortened)
{
    auto pack = std::make_shared<MicroBin>("p.mbn", bytesOf(makePack({{"a", "1"}})));
    m_microBinCache->cache("p.mbn", pack, 120000);
    m_microBinCache->touch("p", 1000);
    tick(100.0);
    EXPECT_TRUE(m_microBinCache->getMicroBin("p.mbn"));
}

// The second pack under the same name is ignored, so holders of the first keep seeing the same
// object.
TEST_F(StorageTest, CachingAgainKeepsTheFirstPack)
{
    auto first = std::make_shared<MicroBin>("p.mbn", bytesOf(makePack({{"a", "1"}})));
    auto second = std::make_shared<MicroBin>("p.mbn", bytesOf(makePack({{"a", "2"}})));
    m_microBinCache->cache("p.mbn", first, MicroBinCacheStorage::kKeepTime);
    m_microBinCache->cache("p.mbn", second, MicroBinCacheStorage::kKeepTime);
    EXPECT_EQ(m_microBinCache->getMicroBin("p.mbn"), first);
    EXPECT_TRUE(m_microBinCache->isCachedMicroBin("p.mbn"));
    EXPECT_FALSE(m_microBinCache->isExist(""));
    // The cache lists nothing even while it holds a pack; members are found by exact path only.
    EXPECT_TRUE(m_microBinCache->findFiles("", true).empty());
}

// uncache only queues the removal, so the pack stays available until the next update, while
// uncacheImmediately acts at once. Both packs are cached with kNever and tick(0.0) moves no time,
// so expiry cannot be what removes them.
TEST_F(StorageTest, RemovalsQueuedOrImmediate)
{
    auto a = std::make_shared<MicroBin>("a.mbn", bytesOf(makePack({{"x", "1"}})));
    auto b = std::make_shared<MicroBin>("b.mbn", bytesOf(makePack({{"x", "1"}})));
    m_microBinCache->cache("a.mbn", a, MicroBinCacheStorage::kNever);
    m_microBinCache->cache("b.mbn", b, MicroBinCacheStorage::kNever);
    m_microBinCache->uncache("a.mbn");
    EXPECT_TRUE(m_microBinCache->getMicroBin("a.mbn"));
    m_microBinCache->uncacheImmediately("b.mbn");
    EXPECT_FALSE(m_microBinCache->getMicroBin("b.mbn"));
    tick(0.0);
    EXPECT_FALSE(m_microBinCache->getMicroBin("a.mbn"));
}

} // namespace
