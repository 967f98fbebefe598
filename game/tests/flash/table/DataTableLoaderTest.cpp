#include "../../resource/ResourceManagerFixture.h"

#include "flash/table/DataTableLoader.h"
#include "flash/table/MatchTbl.h"
#include "flash/table/MotionTbl.h"
#include "game/testing/flash/TableFixtures.h"
#include "resource/ResourceManager.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace {

using jqv::DataTableLoader;
using jqv::MotionTbl;
using prefix_matchtbl::MatchTbl;

std::string motionTable(const std::string& path)
{
    motionTbl::data::Root root;
    root.set_version(1);
    testkit::addMotionType(root, "F_STANDBY", 0);
    root.add_paths(path);
    testkit::addMotionElement(testkit::addMotionObject(root, "human", 0, 0), 0, 0);
    return resourcetest::textOf(testkit::serializeMessage(root));
}

std::string animationIndex(const std::string& name, int duration)
{
    qxan::table::Table table;
    table.set_version(1);
    testkit::addAnimation(table, name, duration, 30);
    return resourcetest::textOf(testkit::serializeMessage(table));
}

std::string prefixTable(std::uint32_t rarity)
{
    prefix_matchtbl::data::Table table = testkit::prefixTable("-", {"+", "="});
    testkit::addPrefixMatch(table, "a", "b", rarity, "c");
    return resourcetest::textOf(testkit::serializeMessage(table));
}

class DataTableLoaderTest : public resourcetest::ResourceManagerFixture {
protected:
    ~DataTableLoaderTest() override { DataTableLoader::terminate(); }

    static std::string firstMotion() { return MotionTbl::getInstance()->getFileName(0, 0, false); }
};

TEST_F(DataTableLoaderTest, LoadsTheTablesFromThePackage)
{
    startWith(resourcetest::StorageContents()
                  .file("system/motion.tbl", motionTable("anm_1_old"))
                  .file("motion/motionList.tbl", animationIndex("anm_1_old", 30))
                  .file("system/prefixmatchtable.bin", prefixTable(1)));
    DataTableLoader::loadMotionTable();
    DataTableLoader::loadPrefixMatchTable();

    EXPECT_TRUE(MotionTbl::isInitialied());
    EXPECT_EQ(firstMotion(), "anm_1_old");
    EXPECT_EQ(MotionTbl::getInstance()->getPlayTime(0, 0), 1000);
    EXPECT_EQ(MatchTbl::getMatchedRarity("x-a", "y-b"), 1);

    DataTableLoader::terminate();
    EXPECT_EQ(MotionTbl::getInstance(), nullptr);
    EXPECT_FALSE(MatchTbl::isInitialized());
}

TEST_F(DataTableLoaderTest, MissingTablesAreLogged)
{
    startWith(resourcetest::StorageContents());
    DataTableLoader::loadMotionTable();
    DataTableLoader::loadPrefixMatchTable();
    EXPECT_TRUE(m_log.contains("[Flash][Error] [MotionTbl] initialize failed. result:-100"));
    EXPECT_TRUE(m_log.contains("[Flash][Error] [MatchTbl] initialize failed. result:-100"));
    EXPECT_FALSE(MotionTbl::isInitialied());
}

TEST_F(DataTableLoaderTest, AReloadAfterAPatchRunsOnTheMainThreadAndReadsThePatchedFiles)
{
    startWith(resourcetest::StorageContents()
                  .file("system/motion.tbl", motionTable("anm_1_old"))
                  .file("motion/motionList.tbl", animationIndex("anm_1_old", 30))
                  .file("system/prefixmatchtable.bin", prefixTable(1)));
    DataTableLoader::loadMotionTable();
    DataTableLoader::loadPrefixMatchTable();
    resourcetest::StorageContents()
        .file("system/motion.tbl", motionTable("anm_1_new"))
        .file("motion/motionList.tbl", animationIndex("anm_1_new", 60))
        .file("system/prefixmatchtable.bin", prefixTable(2))
        .writeTo(m_files, "cache/patch/", "cache/");

    // As the patcher's completion does, on its own thread.
    std::thread patchThread([] {
        jqv::ResourceManager::updatePatchFileList();
        DataTableLoader::reloadAfterPatch();
    });
    patchThread.join();
    EXPECT_EQ(firstMotion(), "anm_1_old");
    EXPECT_EQ(MatchTbl::getMatchedRarity("x-a", "y-b"), 1);

    m_harness.step();
    EXPECT_EQ(firstMotion(), "anm_1_new");
    EXPECT_EQ(MotionTbl::getInstance()->getPlayTime(0, 0), 2000);
    EXPECT_EQ(MatchTbl::getMatchedRarity("x-a", "y-b"), 2);
}

} // namespace
