/*
 * Checks how FileListPlan compares the files on disk with the local and the served list and
 * decides what to delete, download or postpone. The fixture tests work on real files in a
 * temporary directory, while the deferral and list tests call static functions on lists alone.
 * Entries made from short texts stand for files, so equal text means equal hash and size. The
 * lists are changed in place, and most checks look at which entries moved from one list to
 * another.
 */
#include "PatchTestSupport.h"

#include "resource/patch/FileListPlan.h"
#include "testing/files/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using jqv::patcher::FileListPlan;
using jqv::resource::internal::FileInfo;
using patchtest::sha1Hex;

// Nothing is written to disk: the entry only claims that a file with these contents exists. Tests
// use this to make a list and the disk disagree.
FileInfo entry(const std::string& path, const std::string& contents)
{
    FileInfo info;
    info.path = path;
    info.hash = sha1Hex(contents);
    info.size = static_cast<std::uint32_t>(contents.size());
    return info;
}

std::vector<std::string> paths(const FileListPlan::FileList& list)
{
    std::vector<std::string> found;
    for (const FileInfo& info : list) {
        found.push_back(info.path);
    }
    // Sorting makes the comparisons independent of the order in which the lists were filled.
    std::sort(found.begin(), found.end());
    return found;
}

class FileListPlanTest : public ::testing::Test {
protected:
    // The temporary directory's path has no trailing slash, so it is added here for the plan and
    // again in onDisk.
    FileListPlanTest() : m_plan(m_directory.path() + "/", m_breakOut, m_subProgress) {}

    void writeFile(const std::string& path, const std::string& contents)
    {
        m_directory.writeFile(path, contents);
    }
    bool onDisk(const std::string& path) const
    {
        return std::filesystem::exists(m_directory.path() + "/" + path);
    }

    // The order of these members matters. They are initialised as declared, and m_plan is built
    // from the other three, so it has to stay last; it is then also destroyed first.
    testkit::TemporaryDirectory m_directory{"filelistplan"};
    std::atomic<bool> m_breakOut{false};
    // Starts at a value other than 0, so the tests can see that an operation sets the progress
    // back.
    std::atomic<float> m_subProgress{0.5f};
    FileListPlan m_plan;
};

TEST_F(FileListPlanTest, LocalListHoldsEveryFileBelowThePatchDirectoryWithItsHashAndSize)
{
    writeFile("a.txt", "alpha");
    writeFile("sound/se/hit.ogg", "hit!");
    // Lies below a directory whose name starts with a dot, and must not appear in the list.
    writeFile(".hidden/skipped.txt", "never listed");

    FileListPlan::FileList hashed;
    ASSERT_TRUE(m_plan.appendLocalFileList("", hashed, false));
    EXPECT_EQ(paths(hashed), (std::vector<std::string>{"a.txt", "sound/se/hit.ogg"}));
    for (const FileInfo& info : hashed) {
        const FileInfo expected = info.path == "a.txt" ? entry("a.txt", "alpha") : entry(info.path, "hit!");
        EXPECT_EQ(info.hash, expected.hash) << info.path;
        EXPECT_EQ(info.size, expected.size) << info.path;
    }

    FileListPlan::FileList named;
    // With the last argument true the same paths are found but the hashes stay empty.
    ASSERT_TRUE(m_plan.appendLocalFileList("", named, true));
    EXPECT_EQ(paths(named), paths(hashed));
    EXPECT_TRUE(
        std::all_of(named.begin(), named.end(), [](const FileInfo& info) { return info.hash.empty(); }));

    FileListPlan::FileList missing;
    // A directory that does not exist is reported with false, unlike one that is merely empty of
    // matches, and adds nothing to the list.
    EXPECT_FALSE(m_plan.appendLocalFileList("absent/", missing, false));
    EXPECT_TRUE(missing.empty());
}

TEST_F(FileListPlanTest, FilesTheServerNoLongerListsLeaveTheListAndTheDisk)
{
    writeFile("kept.txt", "kept");
    writeFile("gone.txt", "gone");
    FileListPlan::FileList local{entry("kept.txt", "kept"), entry("gone.txt", "gone")};
    const FileListPlan::FileList remote{entry("kept.txt", "kept")};

    // Works on both sides at once: the entry leaves the local list and the file itself is deleted.
    // Anything missing from the remote list is lost, so that list has to be complete before this
    // call.
    m_plan.eraseUnnecessaryLocalFiles(remote, local);

    EXPECT_EQ(paths(local), (std::vector<std::string>{"kept.txt"}));
    EXPECT_TRUE(onDisk("kept.txt"));
    EXPECT_FALSE(onDisk("gone.txt"));
    EXPECT_EQ(m_subProgress.load(), 0.0f);
}

struct ChangeCase {
    const char* name;
    // What is on disk ("" for nothing) and whether the local list already names the file.
    const char* onDisk;
    // Whether the local list names the file is independent of the disk. listedContents is what the
    // list claims, and it may differ from what is really there.
    bool listedLocally;
    const char* listedContents;
    const char* served;
    bool downloaded;
    bool changed;
    // True if the local list names the file afterwards. In the cases below this is the opposite of
    // downloaded: an entry stays or is added only if the file is current.
    bool localAfter;
};

class FileListPlanChangeTest : public FileListPlanTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(FileListPlanChangeTest, DecidesWhetherAServedFileIsDownloaded)
{
    const ChangeCase& change = GetParam();
    if (*change.onDisk != '\0') {
        writeFile("file.bin", change.onDisk);
    }
    FileListPlan::FileList local;
    if (change.listedLocally) {
        local.push_back(entry("file.bin", change.listedContents));
    }
    const FileListPlan::FileList remote{entry("file.bin", change.served)};

    FileListPlan::FileList changed;
    FileListPlan::FileList downloads;
    m_plan.detectRemoteChanges(remote, local, changed, downloads);

    EXPECT_EQ(!downloads.empty(), change.downloaded);
    EXPECT_EQ(!changed.empty(), change.changed);
    EXPECT_EQ(!local.empty(), change.localAfter);
    if (change.downloaded) {
        EXPECT_EQ(downloads.front().hash, sha1Hex(change.served));
    }
    // The entry must describe the served contents, also when it was not in the list before and had
    // to be added from the file on disk.
    if (change.localAfter) {
        EXPECT_EQ(local.front().hash, sha1Hex(change.served));
    }
    EXPECT_EQ(m_subProgress.load(), 0.0f);
}

// A new file is downloaded but does not count as changed, as there is no older copy. In
// ListedButCutShortOnDisk the list matches the server, and only the 2 bytes on disk instead of 4
// give the damage away. In UnlistedWithAHashMismatch "sane" and "same" have equal length, so the
// size cannot tell them apart and the hash has to. The generated names become test names, so they
// must be unique and contain no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, FileListPlanChangeTest,
    ::testing::Values(
        // name, on disk, listed, listed contents, served, downloaded, changed, local after
        ChangeCase{"NewOnTheServer", "", false, "", "new", true, false, false},
        ChangeCase{"ChangedOnTheServer", "old", true, "old", "new!", true, true, false},
        ChangeCase{"Unchanged", "same", true, "same", "same", false, false, true},
        ChangeCase{"ListedButMissingOnDisk", "", true, "same", "same", true, true, false},
        ChangeCase{"ListedButCutShortOnDisk", "sa", true, "same", "same", true, true, false},
        ChangeCase{"UnlistedButPresentAndCurrent", "same", false, "", "same", false, false, true},
        ChangeCase{"UnlistedWithAHashMismatch", "sane", false, "", "same", true, true, false}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

TEST_F(FileListPlanTest, ABreakOutLeavesNothingToDownload)
{
    writeFile("listed.bin", "old");
    FileListPlan::FileList local{entry("listed.bin", "old")};
    // One new and one changed file: without the break-out both would be downloaded, so the empty
    // list is due to the flag alone.
    const FileListPlan::FileList remote{entry("fresh.bin", "fresh"), entry("listed.bin", "new!")};
    m_breakOut.store(true);

    FileListPlan::FileList changed;
    FileListPlan::FileList downloads;
    m_plan.detectRemoteChanges(remote, local, changed, downloads);

    EXPECT_TRUE(downloads.empty());
}

TEST(FileListPlanDeferralTest, DelayRulesDeferFilesThatNoPreDownloadRuleNames)
{
    FileListPlan::FileList downloads{entry("sound/bgm_title.ogg", "t"), entry("sound/bgm_town.ogg", "n"),
                                     entry("sound/se_hit.ogg", "h"), entry("image/logo.png", "l")};
    const FileListPlan::FileList changed{entry("sound/bgm_town.ogg", "old town")};
    FileListPlan::FileList local;
    FileListPlan::FileList deferred{entry("stale.bin", "from an earlier run")};

    // A file is deferred if a delay rule matches and no pre-download rule does. The title music
    // matches both and stays, and the logo matches neither and stays too. The town music was
    // changed, so its old entry goes back into the local list with the old hash, while the sound
    // effect has no older version to restore. The stale entry from before is replaced, not added
    // to.
    FileListPlan::applyDeferralRules({"sound/.*", "never/.*"}, {"sound/bgm_title\\.ogg"}, changed, downloads,
                                     local, deferred);

    EXPECT_EQ(paths(downloads), (std::vector<std::string>{"image/logo.png", "sound/bgm_title.ogg"}));
    EXPECT_EQ(paths(deferred), (std::vector<std::string>{"sound/bgm_town.ogg", "sound/se_hit.ogg"}));
    ASSERT_EQ(local.size(), 1u);
    EXPECT_EQ(local.front().hash, sha1Hex("old town"));
}

TEST(FileListPlanDeferralTest, RulesThatDoNotCompileDeferNothing)
{
    FileListPlan::FileList downloads{entry("sound/se_hit.ogg", "h")};
    FileListPlan::FileList local;
    FileListPlan::FileList deferred{entry("stale.bin", "from an earlier run")};

    // The bracket is left open, so the expression is invalid. All lists must stay as they were,
    // including the stale deferred entry that a successful run would have dropped.
    FileListPlan::applyDeferralRules({"sound/(.*"}, {}, {}, downloads, local, deferred);

    EXPECT_EQ(paths(downloads), (std::vector<std::string>{"sound/se_hit.ogg"}));
    EXPECT_EQ(paths(deferred), (std::vector<std::string>{"stale.bin"}));
    EXPECT_TRUE(local.empty());
}

TEST(FileListPlanListTest, ServerDirectoryFilesAreNeverPatchedAndSizesAddUp)
{
    FileListPlan::FileList remote{entry("hostentry.json", "h"), entry("servicehost.json.android", "sa"),
                                  entry("data/servicehost.json", "nested"), entry("a.bin", "1234")};

    // Only files at the top of the tree are removed, also with a suffix after the name, as in
    // servicehost.json.android. The file of the same name below data/ is ordinary content and
    // stays.
    FileListPlan::removeServerDirectoryFiles(remote);

    EXPECT_EQ(paths(remote), (std::vector<std::string>{"a.bin", "data/servicehost.json"}));
    // The two remaining files hold "nested" and "1234", 6 + 4 bytes.
    EXPECT_EQ(FileListPlan::getTotalFileSize(remote), 10u);
    EXPECT_EQ(FileListPlan::getTotalFileSize({}), 0u);
}

} // namespace
