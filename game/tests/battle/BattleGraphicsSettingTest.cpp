/*
 * Checks how the battle graphics setting turns a quality level into effect lists and a cache time.
 * The fixture stores one JSON file per level, and a test sets a level, calls settle() until the
 * files have been delivered, and then reads the static getters. Black lists add up from the chosen
 * level's file to the highest one, while the white list and the cache time come from the chosen
 * level's file alone. The resource manager has to be running before the setting is initialized,
 * and the setting is terminated before it.
 */
#include "../resource/ResourceManagerFixture.h"

#include "battle/BattleGraphicsSetting.h"
#include "resource/resources/Json11Resource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using jqv::BattleGraphicsSetting;

// Both lists are pasted in as raw JSON, so callers quote the names themselves and can slip in
// entries that are not strings, such as the 7 and the 3 below. An empty white list leaves its key
// out of the file altogether.
std::string settingFile(const std::string& blackList, const std::string& whiteList = "", int cacheTime = 30)
{
    std::string text =
        "{\"resource_cache_time\" : " + std::to_string(cacheTime) + ", \"black_list\" : [" + blackList + "]";
    if (!whiteList.empty()) {
        text += ", \"white_list\" : [" + whiteList + "]";
    }
    return text + "}";
}

// Takes its argument by value, so the caller's list keeps its order. Sorting hides the order in
// which the files were merged but keeps duplicates, so a name added twice still fails a
// comparison.
std::vector<std::string> sorted(std::vector<std::string> names)
{
    std::sort(names.begin(), names.end());
    return names;
}

// Four level files: each black-lists its own effect, "high" also black-lists "efc_shared", and
// "medium" alone has a white list.
class BattleGraphicsSettingTest : public resourcetest::ResourceManagerFixture {
protected:
    BattleGraphicsSettingTest()
    {
        startWith(
            resourcetest::StorageContents()
                .file(BattleGraphicsSetting::getFilePath(0), settingFile("\"efc_low\"", "", 10))
                .file(BattleGraphicsSetting::getFilePath(1),
                      settingFile("\"efc_medium\"", "\"efc_only\", 7", 20))
                .file(BattleGraphicsSetting::getFilePath(2), settingFile("\"efc_high\", \"efc_shared\", 3"))
                .file(BattleGraphicsSetting::getFilePath(3), settingFile("\"efc_best\"", "", 40)));
        BattleGraphicsSetting::initialize();
    }

    // Runs ahead of the base destructor, so the setting goes first and the resource fixture after
    // it.
    ~BattleGraphicsSettingTest() override { BattleGraphicsSetting::terminate(); }

    // Asks for the four files too and waits for those answers, which come with the setting's own; a
    // missing file is not answered.
    void settle(std::size_t present = 4)
    {
        // Some tests settle once per level, so the answers recorded for an earlier level are
        // dropped first.
        m_answers.clear();
        for (int level = 0; level <= 3; ++level) {
            jqv::ResourceManager::load<jqv::Json11Resource>(BattleGraphicsSetting::getFilePath(level),
                                                            recorder());
        }
        // A failed ASSERT leaves only settle(); the calling test still goes on to its
        // expectations.
        ASSERT_TRUE(waitForAnswers(present));
        m_harness.step();
    }
};

TEST_F(BattleGraphicsSettingTest, FilesArePathsOfTheLevelWords)
{
    EXPECT_EQ(BattleGraphicsSetting::getFilePath(0), "graphicSettings/Graphics_setting_low.json");
    EXPECT_EQ(BattleGraphicsSetting::getFilePath(3), "graphicSettings/Graphics_setting_best.json");
}

// What the getters should return once the files for a level have been delivered.
struct LevelCase {
    int level;
    std::vector<std::string> blackList;
    std::vector<std::string> whiteList;
    int cacheTime;
};

class BattleGraphicsLevelTest : public BattleGraphicsSettingTest,
                                public testing::WithParamInterface<LevelCase> {};

// Level 1, for example, merges files 1, 2 and 3 into four black-listed names and takes the cache
// time 20 from file 1. The numbers among the names, 7 and 3, must not turn up in either list.
TEST_P(BattleGraphicsLevelTest, OwnFileGivesTheWhiteListAndEveryHigherOneAddsItsBlackList)
{
    BattleGraphicsSetting::setBattleGraphicsLevel(GetParam().level);
    settle();
    EXPECT_EQ(sorted(BattleGraphicsSetting::getBlackList()), sorted(GetParam().blackList));
    EXPECT_EQ(BattleGraphicsSetting::getWhiteList(), GetParam().whiteList);
    EXPECT_EQ(BattleGraphicsSetting::getResourceCacheLength(), GetParam().cacheTime);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, BattleGraphicsLevelTest,
    testing::Values(LevelCase{0, {"efc_low", "efc_medium", "efc_high", "efc_shared", "efc_best"}, {}, 10},
                    LevelCase{1, {"efc_medium", "efc_high", "efc_shared", "efc_best"}, {"efc_only"}, 20},
                    LevelCase{2, {"efc_high", "efc_shared", "efc_best"}, {}, 30},
                    LevelCase{3, {"efc_best"}, {}, 40},
                    // A stored level outside the four is brought to the nearest.
                    LevelCase{9, {"efc_best"}, {}, 40},
                    LevelCase{-2, {"efc_low", "efc_medium", "efc_high", "efc_shared", "efc_best"}, {}, 10}));

// Level 1 is left out because its white list would hide "efc_other". Levels 0 and 2 both take in
// the "high" file, which names "efc_shared"; level 3 does not.
TEST_F(BattleGraphicsSettingTest, BlackListedEffectIsHiddenBelowItsLevelOnly)
{
    for (int level : {0, 2, 3}) {
        BattleGraphicsSetting::setBattleGraphicsLevel(level);
        settle();
        EXPECT_EQ(BattleGraphicsSetting::shouldBattleEffectShow("efc_shared"), level == 3) << level;
        EXPECT_TRUE(BattleGraphicsSetting::shouldBattleEffectShow("efc_other")) << level;
    }
}

TEST_F(BattleGraphicsSettingTest, WhiteListAloneDecides)
{
    BattleGraphicsSetting::setBattleGraphicsLevel(1);
    settle();
    EXPECT_TRUE(BattleGraphicsSetting::shouldBattleEffectShow("efc_only"));
    // No black list names this effect; missing from the white list is enough to hide it.
    EXPECT_FALSE(BattleGraphicsSetting::shouldBattleEffectShow("efc_other"));
    // Names match exactly.
    EXPECT_FALSE(BattleGraphicsSetting::shouldBattleEffectShow("EFC_ONLY"));
}

TEST_F(BattleGraphicsSettingTest, EveryEffectShowsUntilTheFilesAnswer)
{
    // There is no settle() here, so the getters are read before a frame has run.
    BattleGraphicsSetting::setBattleGraphicsLevel(0);
    EXPECT_TRUE(BattleGraphicsSetting::getBlackList().empty());
    EXPECT_TRUE(BattleGraphicsSetting::shouldBattleEffectShow("efc_low"));
    EXPECT_EQ(BattleGraphicsSetting::getResourceCacheLength(),
              BattleGraphicsSetting::kDefaultResourceCacheTime);
}

// Levels set one after another before any file answered: only the last level's files count, however
// the earlier levels' files arrive around them.
struct ReloadCase {
    std::vector<int> levels;
    LevelCase expected;
};

class BattleGraphicsReloadTest : public BattleGraphicsSettingTest,
                                 public testing::WithParamInterface<ReloadCase> {};

// In {3, 0} a leftover answer from the first level would list "efc_best" twice. In {1, 0, 1} the
// first and last levels are equal, so comparing level numbers alone could not tell the old reload
// from the new one.
TEST_P(BattleGraphicsReloadTest, OnlyTheNewestReloadFillsTheLists)
{
    for (int level : GetParam().levels) {
        BattleGraphicsSetting::setBattleGraphicsLevel(level);
        m_harness.step();
    }
    settle();
    EXPECT_EQ(sorted(BattleGraphicsSetting::getBlackList()), sorted(GetParam().expected.blackList));
    EXPECT_EQ(BattleGraphicsSetting::getWhiteList(), GetParam().expected.whiteList);
    EXPECT_EQ(BattleGraphicsSetting::getResourceCacheLength(), GetParam().expected.cacheTime);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, BattleGraphicsReloadTest,
    testing::Values(
        ReloadCase{{0, 3}, {3, {"efc_best"}, {}, 40}},
        ReloadCase{{3, 0}, {0, {"efc_low", "efc_medium", "efc_high", "efc_shared", "efc_best"}, {}, 10}},
        ReloadCase{{1, 2}, {2, {"efc_high", "efc_shared", "efc_best"}, {}, 30}},
        ReloadCase{{2, 1}, {1, {"efc_medium", "efc_high", "efc_shared", "efc_best"}, {"efc_only"}, 20}},
        ReloadCase{{1, 0, 1}, {1, {"efc_medium", "efc_high", "efc_shared", "efc_best"}, {"efc_only"}, 20}}));

TEST_F(BattleGraphicsSettingTest, MissingFileContributesNothing)
{
    // The fixture's four files are replaced by two, taking the setting down before the manager and
    // bringing it back after it.
    BattleGraphicsSetting::terminate();
    jqv::ResourceManager::terminate();
    startWith(resourcetest::StorageContents()
                  .file(BattleGraphicsSetting::getFilePath(2), "{ not json")
                  .file(BattleGraphicsSetting::getFilePath(3), settingFile("\"efc_best\"", "", 40)));
    BattleGraphicsSetting::initialize();
    BattleGraphicsSetting::setBattleGraphicsLevel(1);
    // Two answers are due, since the unparsable file still counts as present. Level 1's own file
    // is missing, so the cache time stays at the default and does not become the 40 of the "best"
    // file.
    settle(2);
    EXPECT_EQ(BattleGraphicsSetting::getBlackList(), std::vector<std::string>{"efc_best"});
    EXPECT_EQ(BattleGraphicsSetting::getResourceCacheLength(),
              BattleGraphicsSetting::kDefaultResourceCacheTime);
}

// The lists are filled first, so the empty results below come from terminate(). The cache time is
// then 0, not the default, and setting a level does not bring the singleton back. The fixture's
// destructor terminates a second time, which has to be harmless.
TEST_F(BattleGraphicsSettingTest, WithoutTheSingletonEveryEffectShows)
{
    BattleGraphicsSetting::setBattleGraphicsLevel(0);
    settle();
    BattleGraphicsSetting::terminate();
    EXPECT_TRUE(BattleGraphicsSetting::shouldBattleEffectShow("efc_low"));
    EXPECT_TRUE(BattleGraphicsSetting::getBlackList().empty());
    EXPECT_EQ(BattleGraphicsSetting::getResourceCacheLength(), 0);
    BattleGraphicsSetting::setBattleGraphicsLevel(0);
    EXPECT_EQ(BattleGraphicsSetting::getInstance(), nullptr);
}

TEST_F(BattleGraphicsSettingTest, LoadSettingAppliesTheStoredQualityOrItsDefault)
{
    // Nothing in this test stores a quality beforehand, so the default, Best, is expected.
    BattleGraphicsSetting::loadSetting();
    settle();
    EXPECT_EQ(BattleGraphicsSetting::getInstance()->getLevel(), BattleGraphicsSetting::Best);
    EXPECT_EQ(BattleGraphicsSetting::getBlackList(), std::vector<std::string>{"efc_best"});
}

} // namespace
