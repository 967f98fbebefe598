// The loading scene's own rules: the tip drawn from the pool, the three seconds counted from
// entering, one terrain load per warp, the abort by a warp begun during the warp, and the zoning sign.
#include "../../field/FieldFixture.h"
#include "../../quest/QuestTestMessages.h"

#include "field/resource/MapInfoResourceManager.h"
#include "game/testing/field/FieldMapFixture.h"
#include "quest/QuestManager.h"
#include "quest/QuestSrcManager.h"
#include "resource/ResourceManager.h"
#include "resource/resources/BinaryResource.h"
#include "scene/ReleaseScene/LoadingWindow.h"
#include "scene/ReleaseScene/ReleaseScene_Loading.h"
#include "scene/ReleaseScene/ZoningSign.h"
#include "scene/port/LoadingTipsPort.h"
#include "system/warp/WarpDestinationData.h"

#include "engine/scene/Node.h"
#include "game/testing/port/ScopedPort.h"

#include "protocol/login_social_field/e_WarpReason.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using jqv::ReleaseScene_Loading;
using Reason = GmClProto::e_WarpReason;
using testkit::FieldMapFixture;

// Writes down each request to the tip pool and answers with one fixed text. A test can thus tell a
// drawn tip from a quest's own, and see with which type and timing it was asked for.
class RecordingTips : public jqv::LoadingTipsPort {
public:
    explicit RecordingTips(std::vector<std::pair<int, int>>& asked) : m_asked(asked) {}
    std::string popMessage(int tipsType, int timing) override
    {
        m_asked.emplace_back(tipsType, timing);
        return "Rest at an inn.";
    }

private:
    // A reference to the fixture's list, because the port owns this object and the tests read the
    // list themselves.
    std::vector<std::pair<int, int>>& m_asked;
};

class ReleaseScene_LoadingTest : public fieldtest::FieldFixture {
protected:
    ReleaseScene_LoadingTest()
    {
        m_updateField = false;
        resourcetest::StorageContents patch;
        // The map's files must be installed before a test starts its warp, since the terrain load
        // looks for them there.
        for (const auto& [name, bytes] : FieldMapFixture::files()) {
            patch.file(name, resourcetest::textOf(bytes));
        }
        patch.file(kLaterFile, "asked for after the terrain");
        installPatch(patch);
        jqv::MapInfoResourceManager::shared().initialize();
    }

    ~ReleaseScene_LoadingTest() override
    {
        // Null in tests that keep their scene in a local variable. Otherwise the scene leaves
        // before the map info manager it may still use is closed.
        if (m_pScene) {
            m_pScene->removeFromParent();
        }
        jqv::MapInfoResourceManager::shared().terminate();
    }

    // Adding the scene to the running one is what enters it, and from then on its countdown runs.
    // The fixture keeps the reference, so the result stays valid to the end of the test.
    ReleaseScene_Loading& enter(int reason)
    {
        m_pScene = ReleaseScene_Loading::create(reason, "");
        m_harness.scene().addChild(m_pScene.get());
        return *m_pScene;
    }

    static jqv::warp::WarpDestinationData destination()
    {
        jqv::warp::WarpDestinationData data;
        data.areaID = 7;
        // Names the map whose files the fixture installed, so the terrain can really be loaded.
        data.mapFileID = FieldMapFixture::mapFileID().toString();
        return data;
    }

    static constexpr const char* kLaterFile = "test/later.bin";

    // Declared before m_tips, whose object refers to it, so it is built earlier and destroyed
    // later.
    std::vector<std::pair<int, int>> m_asked;
    testkit::ScopedPort<jqv::LoadingTipsPort> m_tips{std::make_unique<RecordingTips>(m_asked)};
    engine::RefPtr<ReleaseScene_Loading> m_pScene;
};

TEST_F(ReleaseScene_LoadingTest, AWarpWithoutAQuestDrawsAGeneralTipAndShowsTheRunningAvatar)
{
    ReleaseScene_Loading& loading = enter(Reason::NORMAL);
    // Exactly one draw, with timing 0, the value expected wherever no quest start is involved.
    EXPECT_EQ(m_asked, (std::vector<std::pair<int, int>>{{ReleaseScene_Loading::kTipsTypeWarp, 0}}));
    EXPECT_EQ(loading.getTipText(), "Rest at an inn.");
    EXPECT_TRUE(loading.getQuestName().empty());
    EXPECT_EQ(loading.getSymbolType(), 1);
    EXPECT_TRUE(loading.isActive());
}

// The quest a warp is for: its record's tips and warp animations, and whether it has already ended.
struct QuestTipCase {
    const char* name;
    int reason;
    // Whether the quest's source record is known. A quest can be held without it, and then has no
    // tips, title or animation to give.
    bool recorded;
    bool ended;
    const char* startTips;
    std::string tip;
    std::string questName;
    // The draws expected from the tip pool, empty where the quest's own text is used.
    std::vector<std::pair<int, int>> asked;
    int symbol;
};

class ReleaseScene_LoadingQuestTest : public ReleaseScene_LoadingTest {
protected:
    // The protocol has its own string type, so the text is copied over character by character.
    static tavol::string wire(const std::string& text) { return tavol::string(text.begin(), text.end()); }

    // The first number names the quest's source record, the second the quest held by the player.
    // The base message joins them.
    static constexpr int kQuestID = 1001;
    static constexpr int kQuestLow = 900;

    ~ReleaseScene_LoadingQuestTest() override
    {
        jqv::QuestManager::getInstance().terminate();
        jqv::QuestSrcManager::getInstance().terminate();
    }

    // Builds the quest state of one case from nothing. Both managers are shared by the whole
    // process, so they are closed first, or a record from the case before would still be found in
    // the case without one.
    void holdQuest(const QuestTipCase& c)
    {
        jqv::QuestManager& quests = jqv::QuestManager::getInstance();
        quests.terminate();
        jqv::QuestSrcManager::getInstance().terminate();
        quests.initialize();
        if (c.recorded) {
            GmClProto::t_QuestSrcData source = questtest::quest(kQuestID, 1, "The Old Well");
            source.start_tips = wire(c.startTips);
            source.achieved_tips = wire("Well done.");
            source.failed_tips = wire("Try the east gate.");
            // The two ways get different animations, so a symbol taken from the wrong one shows: 2
            // picks a character, while 5 is out of range and falls back to the avatar.
            source.start_warp_anim = 2;
            source.return_warp_anim = 5;
            GmClProto::t_QuestSrcDataArray sources;
            sources.add(source);
            // All three flags go together because this single message is the whole list: it
            // restarts it, adds to it and ends it.
            jqv::QuestSrcManager::getInstance().recvSrc(jqv::QuestSrcManager::kPartRestart |
                                                            jqv::QuestSrcManager::kPartAdd |
                                                            jqv::QuestSrcManager::kPartLast,
                                                        sources);
        }
        // Sent in every case, also without a record, so the "no record" case has a held quest
        // whose source is unknown.
        quests.recvQuestInfoBase(questtest::base(kQuestLow, kQuestID));
        if (c.ended) {
            // After this the quest is no longer active but can still be reached as the finished
            // one. The cases after the end depend on both, so both are asserted here.
            quests.recvState(questtest::stateMessage(9, kQuestLow, 0), 9);
            ASSERT_FALSE(quests.isActiveQuest()) << c.name;
            ASSERT_NE(quests.getFinishQuest(), nullptr) << c.name;
        }
    }
};

TEST_F(ReleaseScene_LoadingQuestTest, AQuestWarpTakesItsTipsTitleAndSymbolFromTheQuestsRecord)
{
    using Pairs = std::vector<std::pair<int, int>>;
    constexpr int kWarp = ReleaseScene_Loading::kTipsTypeWarp;
    // A start uses the active quest's tip, title and start animation; if its tip is empty, the
    // pool is asked with timing 1 and the title stays. The two endings use the achieved or failed
    // tip without a title, and find it in the finished quest too. A start after the end, a missing
    // record or an ordinary warp is treated as having no quest, so the pool is asked with timing
    // 0.
    const QuestTipCase cases[] = {
        {"start",
         Reason::QUEST_START,
         true,
         false,
         "Bring a torch.",
         "Bring a torch.",
         "The Old Well",
         {},
         jqv::LoadingWindow::kSymbol_Npc4},
        {"start without tips", Reason::QUEST_START, true, false, "", "Rest at an inn.", "The Old Well",
         Pairs{{kWarp, 1}}, jqv::LoadingWindow::kSymbol_Npc4},
        {"success",
         Reason::QUEST_END_SUCCESS,
         true,
         false,
         "x",
         "Well done.",
         "",
         {},
         jqv::LoadingWindow::kSymbol_Avatar},
        {"failure",
         Reason::QUEST_END_FAILURE,
         true,
         false,
         "x",
         "Try the east gate.",
         "",
         {},
         jqv::LoadingWindow::kSymbol_Avatar},
        {"success after the end",
         Reason::QUEST_END_SUCCESS,
         true,
         true,
         "x",
         "Well done.",
         "",
         {},
         jqv::LoadingWindow::kSymbol_Avatar},
        {"failure after the end",
         Reason::QUEST_END_FAILURE,
         true,
         true,
         "x",
         "Try the east gate.",
         "",
         {},
         jqv::LoadingWindow::kSymbol_Avatar},
        {"start after the end", Reason::QUEST_START, true, true, "x", "Rest at an inn.", "",
         Pairs{{kWarp, 0}}, jqv::LoadingWindow::kSymbol_Avatar},
        {"no record", Reason::QUEST_START, false, false, "x", "Rest at an inn.", "", Pairs{{kWarp, 0}},
         jqv::LoadingWindow::kSymbol_Avatar},
        {"ordinary warp in a quest", Reason::NORMAL, true, false, "x", "Rest at an inn.", "",
         Pairs{{kWarp, 0}}, jqv::LoadingWindow::kSymbol_Avatar},
    };
    for (const QuestTipCase& c : cases) {
        holdQuest(c);
        // The list is shared by all cases, so draws from the case before must go before the next
        // scene is created.
        m_asked.clear();
        // The scene is never entered, so tip, title and symbol have to be settled by create. The
        // quest state must therefore be complete before this call.
        engine::RefPtr<ReleaseScene_Loading> pScene(ReleaseScene_Loading::create(c.reason, ""));
        ASSERT_NE(pScene, nullptr) << c.name;
        EXPECT_EQ(pScene->getTipText(), c.tip) << c.name;
        EXPECT_EQ(pScene->getQuestName(), c.questName) << c.name;
        EXPECT_EQ(m_asked, c.asked) << c.name;
        EXPECT_EQ(pScene->getSymbolType(), c.symbol) << c.name;
    }
}

// An animation from 1 to 4 gives the symbol one higher, so 1 becomes 2 and 4 becomes 5. The values
// 0, 5 and -1 lie outside and all give symbol 1, the same as an ordinary warp.
TEST_F(ReleaseScene_LoadingQuestTest, OnlyTheFirstFourWarpAnimationsPickACharacterSymbol)
{
    const std::pair<int, int> cases[] = {{0, 1}, {1, 2}, {4, 5}, {5, 1}, {-1, 1}};
    for (const auto& [animation, symbol] : cases) {
        GmClProto::t_QuestSrcData source = questtest::quest(kQuestID, 1);
        source.start_warp_anim = animation;
        GmClProto::t_QuestSrcDataArray sources;
        sources.add(source);
        // The old record has the same quest number, so it is cleared before the one with the next
        // animation comes in.
        jqv::QuestSrcManager::getInstance().terminate();
        jqv::QuestSrcManager::getInstance().recvSrc(jqv::QuestSrcManager::kPartRestart |
                                                        jqv::QuestSrcManager::kPartAdd |
                                                        jqv::QuestSrcManager::kPartLast,
                                                    sources);
        jqv::QuestManager::getInstance().terminate();
        jqv::QuestManager::getInstance().initialize();
        jqv::QuestManager::getInstance().recvQuestInfoBase(questtest::base(kQuestLow, kQuestID));
        engine::RefPtr<ReleaseScene_Loading> pScene(ReleaseScene_Loading::create(Reason::QUEST_START, ""));
        EXPECT_EQ(pScene->getSymbolType(), symbol) << animation;
    }
}

TEST_F(ReleaseScene_LoadingTest, ATerrainInWithinASecondStillWaitsThreeSecondsAndLoadsOnce)
{
    ReleaseScene_Loading& loading = enter(Reason::NORMAL);
    const jqv::warp::WarpDestinationData data = destination();
    // The warp's information starts the terrain load at once, and the state shows it as under way
    // before any step has run.
    EXPECT_TRUE(loading.onWarpInfoReceived(data));
    EXPECT_EQ(loading.getTerrainState(), ReleaseScene_Loading::kTerrain_Adding);
    ASSERT_TRUE(m_harness.runUntil(
        [&] { return loading.getTerrainState() == ReleaseScene_Loading::kTerrain_Added; }, 60));
    // Holding the terrain keeps its address in use, so the comparison after the second notice
    // can't mistake a new terrain for the old one.
    const std::shared_ptr<jqv::field::FieldTerrain> pTerrain = field().getTerrain();
    // A second notice starts no second load.
    EXPECT_TRUE(loading.onWarpInfoReceived(data));
    EXPECT_EQ(field().getTerrain(), pTerrain);
    // The terrain is ready, but the time counted from entering is not over, so the end of the warp
    // is not accepted yet.
    EXPECT_FALSE(loading.onWarpEnded(data));
    EXPECT_GT(loading.getCountdown(), 0.0f);

    m_harness.runFor(3.0);
    EXPECT_LE(loading.getCountdown(), 0.0f);
    // The answer is false again, so the countdown tells the two calls apart: once it has run out,
    // this call lifts it above kMinimumSeconds.
    EXPECT_FALSE(loading.onWarpEnded(data));
    EXPECT_GT(loading.getCountdown(), ReleaseScene_Loading::kMinimumSeconds);
}

TEST_F(ReleaseScene_LoadingTest, TheTerrainsThreeFilesAreAskedForInTheFirstLoadStep)
{
    ReleaseScene_Loading& loading = enter(Reason::NORMAL);
    ASSERT_TRUE(loading.onWarpInfoReceived(destination()));
    // One step lets the field make its first load requests before the marker file below is asked
    // for.
    m_harness.step();
    // The loader answers in the order it was asked: a file asked for now comes after every file the
    // field's first load step asked for, and before any file asked for once an answer has come.
    std::vector<std::string> cachedAtLater;
    // Set only when the marker file was really loaded, so a failed load ends in the timeout below.
    // The callback refers to these locals, and the wait keeps them alive until it has run.
    bool laterAnswered = false;
    ASSERT_TRUE(jqv::ResourceManager::load<jqv::BinaryResource>(
        kLaterFile, [&](const std::shared_ptr<jqv::Resource>& pResource) {
            laterAnswered = pResource != nullptr;
            // The names are tried in a fixed order, so the list compared below does not depend on
            // which file arrived first, and a missing name shows directly.
            for (const std::string& name : {FieldMapFixture::mapName(), FieldMapFixture::chipTextureName(),
                                            FieldMapFixture::structureTextureName()}) {
                if (jqv::ResourceManager::isCached(name)) {
                    cachedAtLater.push_back(name);
                }
            }
        }));
    ASSERT_TRUE(m_harness.runUntil([&] { return laterAnswered; }, 60));
    EXPECT_EQ(cachedAtLater,
              (std::vector<std::string>{FieldMapFixture::mapName(), FieldMapFixture::chipTextureName(),
                                        FieldMapFixture::structureTextureName()}));
    // The files being cached is not the end of the load; the terrain is only added to the field in
    // later steps.
    ASSERT_TRUE(m_harness.runUntil(
        [&] { return loading.getTerrainState() == ReleaseScene_Loading::kTerrain_Added; }, 60));
    EXPECT_NE(field().getTerrain(), nullptr);
}

TEST_F(ReleaseScene_LoadingTest, AWarpBegunDuringTheWarpAbortsEveryFurtherStep)
{
    ReleaseScene_Loading& loading = enter(Reason::NORMAL);
    // The scene answers true and marks itself aborted. From here neither time nor further warp
    // notices may move it on.
    EXPECT_TRUE(loading.onWarpBeganAtDuringWarp(jqv::warp::WarpData()));
    EXPECT_TRUE(loading.isAborted());
    // The countdown is compared after ten steps, since an aborted scene must stop counting as
    // well.
    const float countdown = loading.getCountdown();
    m_harness.step(10);
    EXPECT_FLOAT_EQ(loading.getCountdown(), countdown);
    // In a running scene this notice would start the terrain load; after the abort the state must
    // stay at not requested.
    loading.onWarpInfoReceived(destination());
    EXPECT_EQ(loading.getTerrainState(), ReleaseScene_Loading::kTerrain_NotRequested);
}

TEST_F(ReleaseScene_LoadingTest, AZoneChangeShowsTheZoningSignOnce)
{
    m_pScene = ReleaseScene_Loading::create(Reason::NORMAL, "");
    // The zoning information must be set before the scene is entered, so this test can't use
    // enter(), which does both creation and entering.
    m_pScene->setZoningWarpInformation("10.0.0.2", 9000);
    m_harness.scene().addChild(m_pScene.get());
    // An explicit request on top of whatever entering has done: exactly one sign may be among the
    // children afterwards.
    m_pScene->showZoningSign();
    int signs = 0;
    for (engine::Node* pChild : m_pScene->getChildren()) {
        // The sign is found by its type, and all children are counted, so a second one would be
        // noticed.
        signs += dynamic_cast<jqv::ZoningSign*>(pChild) ? 1 : 0;
    }
    EXPECT_EQ(signs, 1);
    EXPECT_TRUE(m_pScene->isZoning());
}

} // namespace
