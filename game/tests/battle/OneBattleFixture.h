/*
 * Builds the whole client side of one battle and lets a test drive it message by message. The
 * constructor fills the resource storage, starts the game's singletons and logs in; enterBattle
 * then sends the opening messages and puts up the battle scene, and enterCharacters plays the
 * entries. That order counts, because bout(), clock() and character() dereference the current bout
 * without a check. Server messages go out through send, their headers stamped with the number
 * beginSequence leaves in m_sequence, and the client's requests are read back from m_server by id.
 */
#pragma once

// The one-battle run's fixture: the scripted game server on 127.0.0.1, the real receivers, the battle's
// port adapters with the start-up's adapters of every seam the run reaches, and the battle scene over a
// small resource root, with the server's messages of one battle and readers of the client's requests.
// A run whose log shows a port's default fails.
#include "BattleFixture.h"
#include "CommandFixture.h"

#include "game/testing/battle/OneBattleMessages.h"
#include "game/testing/battle/OneBattleProductions.h"

#include "base/object/CCMakeShared.h"
#include "base/time/GameTimer.h"
#include "base/utility/MultiID.h"
#include "battle/BattleRandom.h"
#include "battle/BattleReceiver.h"
#include "battle/BattleSceneHub.h"
#include "battle/BattleSceneLink.h"
#include "battle/BoutCommandLink.h"
#include "battle/BoutSequencer.h"
#include "battle/BoutSkillEffectInfo.h"
#include "battle/BoutSkillOne.h"
#include "battle/port/BoutCommandPort.h"
#include "battle/port/ItemDisplayPort.h"
#include "battle/ui/CharacterInfoView.h"
#include "battle/ui/GiveUpWindow.h"
#include "character/OwnManager.h"
#include "character/OwnManagerPort.h"
#include "gui/HUDLayer.h"
#include "gui/WindowManager.h"
#include "hud/HUDLayoutManager.h"
#include "hud/LayoutLayers.h"
#include "network/port/BattlePort.h"
#include "network/port/OwnPort.h"
#include "network/port/PlatformPort.h"
#include "network/port/ResourcePort.h"
#include "platform/android/session/PlatformServicePort.h"
#include "protocol/common.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"
#include "protocol/runtime/ProcedureEncoding.h"
#include "scene/ReleaseScene/ReleaseScene_Battle.h"
#include "scene/port/BattleScenePort.h"
#include "sprite/Sprite.h"
#include "startup/adapters/battle/BattleChatWindow.h"
#include "startup/adapters/battle/BattleItemDisplay.h"
#include "startup/adapters/battle/BattleJobDictionaryNames.h"
#include "startup/adapters/battle/BattleScreens.h"
#include "startup/adapters/character/CharacterEquippedItemStatus.h"
#include "startup/adapters/character/CharacterJobStatus.h"
#include "startup/adapters/gui/GuiFaceIcons.h"
#include "startup/adapters/hud/HudBattleWidgets.h"
#include "startup/adapters/hud/HudItemTables.h"
#include "startup/adapters/hud/HudOwnCharacter.h"
#include "startup/adapters/item/ItemIconViews.h"
#include "startup/adapters/network/NetworkResourceManager.h"
#include "system/localize/LocalizeText.h"
#include "system/scene/SceneManager.h"
#include "system/sound/SoundManager.h"

#include "base/json11/Json.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"
#include "game/testing/login/LoggedInGame.h"
#include "game/testing/port/ScopedPort.h"
#include "testing/port/NotWiredLines.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace onebattle {

using jqv::BattleSystem;
using jqv::BoutSkillEffectInfo;
using jqv::BoutSystem;

// Shared by battleFiles, which stores the table, and the constructor, which loads it with "./" in
// front, so the two paths cannot drift apart.
inline constexpr const char* kTextTableFile = "json_resource/battle_texts.json";
// Tables the scenes and the plates look up without needing a text of them.
inline constexpr const char* kQuietTextTableFiles[] = {"json_resource/loading_settings.json",
                                                       "json_resource/characterInfoTitles.json"};

inline resourcetest::StorageContents battleFiles()
{
    resourcetest::StorageContents files = battletest::characterFiles(&productions(), true);
    battletest::commandFiles(files);
    for (const char* pPath : {jqv::GiveUpWindow::kButtonPath, jqv::GiveUpWindow::kButtonCoverPath}) {
        files.file(pPath, avatartest::png(40, 40, {200, 200, 200, 255}));
    }
    // In printf's terms %llu takes an unsigned 64-bit number, so a changed text has to keep a
    // placeholder of that width.
    files.file(kTextTableFile,
               json11::Json(json11::Json::object{{"battle_escape_texts",
                                                  json11::Json::object{{"giveupText", "Give up? %llu min"}}}})
                   .dump());
    // An empty object is still valid JSON: the tables parse, and a lookup in them finds no entry.
    for (const char* pPath : kQuietTextTableFiles) {
        files.file(pPath, "{}");
    }
    return files;
}

// The start-up's item display, with drops showing the spark effect: the package holds no lot item's
// drop animation.
class SparkDrops : public jqv::BattleItemDisplay {
public:
    // Both arguments are ignored, so each drop gets the same path whatever its item.
    std::string createLotItemResourcePathDrop(int, std::uint32_t) const override
    {
        return jqv::MotionTbl::makeFilePath("efc_spark");
    }
};

// Joins two 32-bit words, high one first, and leaves the reader behind both: the words 1 and 2
// give 4294967298. The reads are separate statements because C++ does not fix the order in which
// the operands of | are evaluated.
inline std::uint64_t pairOf(testkit::GameProcedureReader& reader)
{
    const auto high = static_cast<std::uint32_t>(reader.i32());
    // The cast to 32 unsigned bits comes before the widening. A signed low word of 0x80000000
    // would otherwise widen to 0xFFFFFFFF80000000 and overwrite the high half.
    const auto low = static_cast<std::uint32_t>(reader.i32());
    return (static_cast<std::uint64_t>(high) << 32) | low;
}

// The battle and the bout of a bout request, high words first.
inline void expectBoutHeader(testkit::GameProcedureReader& reader)
{
    // The reader comes by reference, so these reads leave it after the header's four words, where
    // the caller goes on with the request's own fields.
    EXPECT_EQ(pairOf(reader), kBattle);
    EXPECT_EQ(pairOf(reader), kBout);
}

// A skill request of the player's sword on the enemy, byte by byte.
inline void expectSkillRequest(testkit::GameProcedureReader reader, unsigned skillUid, int index)
{
    // Puts the request's index into the message of a failure below, which would otherwise show
    // only a line of this helper.
    SCOPED_TRACE(::testing::Message() << "request " << index);
    expectBoutHeader(reader);
    EXPECT_EQ(pairOf(reader), kPlayer);
    EXPECT_EQ(pairOf(reader), kSword);
    // The three zero words have to be read even though they carry nothing here, or the fields
    // after them would be compared with the wrong words.
    for (int word = 0; word < 3; ++word) {
        EXPECT_EQ(reader.u32(), 0u);
    }
    EXPECT_EQ(reader.u32(), skillUid);
    // This word must lie 500 above the uid before it: a skillUid of 2 is followed by 502.
    EXPECT_EQ(reader.u32(), 500 + skillUid);
    EXPECT_EQ(reader.u32(), 3u) << "level";
    EXPECT_EQ(reader.u32(), 1u) << "one target";
    EXPECT_EQ(pairOf(reader), kEnemy);
    EXPECT_EQ(reader.i32(), index);
    // Catches bytes after the last expected field, which the reads above would not notice.
    EXPECT_TRUE(reader.atEnd());
}

class OneBattleEndToEndTest : public resourcetest::ResourceManagerFixture {
protected:
    explicit OneBattleEndToEndTest(const engine::Size& frame = engine::Size(720, 1280))
        : resourcetest::ResourceManagerFixture(frame)
    {
        // Comes first so that lines logged during the start-up are also there when TearDown
        // searches the log.
        m_log.captureEverySeverity();
        jqv::flash::Engine::initialize();
        jqv::LinkageTbl::init();
        // The storage must be filled before the initializers below are pointed at files under
        // "./".
        startWith(battleFiles());
        jqv::MotionTbl::initialize("./");
        battleProduction::BattleProductionBox::initialize("./");
        jqv::SoundManager::initialize();
        std::vector<std::string> textTables = {std::string("./") + kTextTableFile};
        for (const char* pPath : kQuietTextTableFiles) {
            textTables.push_back(std::string("./") + pPath);
        }
        jqv::LocalizeText::initialize(textTables);
        jqv::SceneManager::initialize(&m_harness.scene());
        // The factory captures nothing, so it can be called long after the constructor has
        // returned. The hook outlives the fixture unless it is cleared, which the destructor does.
        jqv::SceneManager::hooks().createBattleSceneHub = []() -> engine::Node* {
            return jqv::BattleSceneHub::create();
        };
        // The HUD root under the windows: the battle's windows take their layer in it.
        jqv::LayoutLayers::initialize();
        jqv::HUDLayoutManager::initialize();
        m_pHudRoot = jqv::cc_make_shared<jqv::gui::Component>(jqv::HUDLayer::create());
        // The HUD root goes in at order 1 and the window root at 2, so windows lie over the HUD.
        m_harness.scene().addChild(m_pHudRoot.get(), 1);
        jqv::HUDLayoutManager::linkToRender(m_pHudRoot);
        jqv::gui::WindowManager::initialize();
        m_pWindows = jqv::cc_make_shared(jqv::gui::Window::create());
        m_pWindows->setContentSize(m_harness.director().getVisibleSize());
        m_harness.scene().addChild(m_pWindows.get(), 2);
        jqv::gui::WindowManager::linkToRender(m_pWindows);
        jqv::OwnManager::initialize();
        // Makes kPlayer the own character, the same id that setUpBattle lets appear and that the
        // request checks expect.
        jqv::OwnManager::getInstance()->setLoginCUID(kPlayer);
        // The login comes last, so whatever its messages reach is already set up.
        m_server.login();
    }

    // A whole battle reaches no port's default.
    void TearDown() override { EXPECT_EQ(testkit::notWiredLines(m_log.lines()), std::vector<std::string>()); }

    // Nodes leave the scene before the managers behind them end. The ports are members and are
    // destroyed only after this body, so they stay installed during the whole shutdown.
    ~OneBattleEndToEndTest() override
    {
        // The scene is null when a test never got through enterBattle, and has no parent when
        // something else has already taken it out.
        if (m_pScene && m_pScene->getParent()) {
            m_pScene->removeFromParent(true);
        }
        jqv::gui::WindowManager::terminateAllWindowSync();
        jqv::gui::WindowManager::unlinkToRender();
        m_pWindows->removeFromParent();
        jqv::gui::WindowManager::terminate();
        jqv::HUDLayoutManager::terminate();
        jqv::LayoutLayers::terminate();
        m_pHudRoot->removeFromParent();
        jqv::SceneManager::hooks().createBattleSceneHub = nullptr;
        jqv::SceneManager::terminate();
        jqv::SoundManager::terminate();
        jqv::OwnManager::terminate();
        jqv::LocalizeText::terminate();
        BattleSystem::deleteBout();
        BattleSystem::terminate();
        m_harness.scene().removeAllChildren();
        // One more frame gives work put off to the next step its chance to run while the
        // production, motion and resource tables still stand.
        m_harness.step();
        jqv::utility::ReleaseObjectPool::clear();
        battleProduction::BattleProductionBox::terminate();
        jqv::MotionTbl::terminate();
        jqv::ResourceManager::terminate();
        jqv::flash::Engine::terminate();
        jqv::FlashRenderer::terminate();
        jqv::LinkageTbl::term();
    }

    // Takes one encoded procedure. Its effect is not there on return; the harness has to run until
    // it shows.
    void send(const std::string& bytes) { m_server.peer().sendGameProcedure(bytes); }

    GmClProto::t_BoutEventHeader header(std::uint64_t event, std::uint64_t time,
                                        std::uint64_t parent = 0) const
    {
        return eventHeader(m_sequence, event, time, parent);
    }

    // The number is stored before the message goes out, so the headers built next and the closing
    // endSequence share it: after beginSequence(9), header(60, start) describes event 60 of
    // sequence 9.
    void beginSequence(std::uint64_t sequence)
    {
        m_sequence = sequence;
        send(sequenceBegin(sequence));
    }

    // The number stays in m_sequence afterwards, so a header built before the next beginSequence
    // still carries the old one.
    void endSequence() { send(sequenceEnd(m_sequence)); }

    void appear(std::uint64_t character, std::uint64_t group, bool enemy, int x, int hp, int maxHp)
    {
        // The namespace has to be spelled out: a plain appear would find this member, which hides
        // the free function of the same name.
        send(onebattle::appear(character, group, enemy ? avatartest::kEnemy : avatartest::kHuman, enemy, x,
                               hp, maxHp));
    }

    // The battle, its bout with both characters, the player's sword and escape skill, the clock.
    void setUpBattle()
    {
        send(battleInitialize());
        // The three members are read here once, so a test that wants other values sets them before
        // enterBattle.
        send(boutInitialize(kBout, m_startProduction, m_deadCount, m_deadCountLimit));
        appear(kPlayer, kPlayerGroup, false, 250, 100, 100);
        appear(kEnemy, kEnemyGroup, true, 700, 1000, 1000);
        send(itemSkillList());
        send(escapeSkill());
        // The bout's clock starts from the game timer's present time, not from a fixed number, so
        // tests derive their event times from clock().
        send(sequencerInitialize(jqv::GameTimer::getImmediateTime()));
    }

    // The set-up, then the warp's battle scene, which takes the battle's layers over; the bout loads.
    void enterBattle()
    {
        setUpBattle();
        // A failed ASSERT leaves only this function, so tests wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_TRUE(m_harness.runUntil([] { return BattleSystem::getActiveBout() != nullptr; }, 600));
        m_pScene = jqv::ReleaseScene_Battle::create();
        m_harness.scene().addChild(m_pScene.get());
        // Called by hand because the scene is added straight to the harness's scene and not
        // through the scene manager.
        m_pScene->onInitializeEnd(nullptr);
        // This request is the client's word that the bout has loaded; the check after it secures
        // the pointer that bout() dereferences.
        ASSERT_TRUE(m_server.awaitSent(Ids::FUNCTION_ID_C_GMCL_BATTLE_BOUT_INITIALIZE_COMPLETE, 1));
        ASSERT_NE(BattleSystem::getCurrentBout(), nullptr);
    }

    // Both characters play their entry and arrive when it finishes.
    void enterCharacters()
    {
        beginSequence(1);
        for (std::uint64_t who : {kPlayer, kEnemy}) {
            // The second argument keeps the two entries apart, 1 for the player and 2 for the
            // enemy.
            send(entryEffect(1, who == kPlayer ? 1 : 2, who));
        }
        endSequence();
        // The sequence's messages are waited for as an event; only the entry's frames are counted.
        ASSERT_TRUE(m_server.awaitDispatch());
        ASSERT_TRUE(m_harness.runUntil(
            [this] { return character(kPlayer).isArrived() && character(kEnemy).isArrived(); }, 120));
    }

    // The enemy's death (event 20) with the player's drop of two herbs, and the won bout's result.
    void sendDeathAndResult(std::uint64_t death, std::uint64_t result)
    {
        // deathAndResult is not given m_sequence, so the sequence opened around its events is the
        // fixed kDeathSequence.
        beginSequence(kDeathSequence);
        for (const std::string& event : deathAndResult(death, result)) {
            send(event);
        }
        endSequence();
    }

    BoutSystem& bout() const { return *BattleSystem::getCurrentBout(); }
    jqv::BoutCharacter& character(std::uint64_t who) const
    {
        // Only for a character that has appeared in the bout; the lookup's result is dereferenced
        // unchecked.
        return *bout().getCharacterManager()->getCharacterByCUID(who);
    }
    // Counts milliseconds: two requests a second apart differ by about 1000.
    std::uint64_t clock() const { return bout().getBoutSequencer()->getClock(); }

    bool runUntilClock(std::uint64_t time)
    {
        // The clock moves in frame steps and can jump past the wanted time, so the test is >= and
        // not ==. The result is false when the limit of 1200 runs out first.
        return m_harness.runUntil([this, time] { return clock() >= time; }, 1200);
    }

    int shownHp(std::uint64_t who) const
    {
        // Reads the gauge, not the character's own record, so a test sees what has reached the
        // display.
        return character(who).getCharacterInfoView()->getHpGauge()->getCurrent();
    }

    // Collects the layer's children of type Kind or derived from it, in child order, and skips the
    // rest. The pointers own nothing and hold only while the nodes live, so fetch them again after
    // running frames.
    template <class Kind> std::vector<const Kind*> onField(int priority) const
    {
        std::vector<const Kind*> found;
        for (const engine::Node* pNode : bout().getField()->getLayer(priority)->getChildren()) {
            if (const auto* pKind = dynamic_cast<const Kind*>(pNode)) {
                found.push_back(pKind);
            }
        }
        return found;
    }

    // Counts from the start of the run, not since the last call, so a test for silence compares
    // two totals.
    std::size_t requests(std::uint32_t id) const { return m_server.sent(id).size(); }

    // Declared before the ports, so it is constructed before them and destroyed after them.
    testkit::LoggedInGame m_server{m_harness};
    // The own character's record watches these from its start.
    testkit::ScopedPort<jqv::EquippedItemStatusPort> m_equippedStatus{
        std::make_unique<jqv::CharacterEquippedItemStatus>()};
    testkit::ScopedPort<jqv::JobStatusPort> m_jobStatus{std::make_unique<jqv::CharacterJobStatus>()};
    // Member initializers run before the constructor's body, so the adapters are in place when the
    // singletons start.
    testkit::ScopedPort<jqv::OwnPort> m_own{std::make_unique<jqv::OwnManagerPort>()};
    testkit::ScopedPort<jqv::FaceIconPort> m_faceIcons{std::make_unique<jqv::GuiFaceIcons>()};
    testkit::ScopedPort<jqv::OwnCharacterPort> m_ownCharacter{std::make_unique<jqv::HudOwnCharacter>()};
    testkit::ScopedPort<jqv::PlatformPort> m_platform{std::make_unique<jqv::PlatformServicePort>()};
    testkit::ScopedPort<jqv::ResourcePort> m_resources{std::make_unique<jqv::NetworkResourceManager>()};
    testkit::ScopedPort<jqv::ItemTablesPort> m_itemTables{std::make_unique<jqv::HudItemTables>()};
    testkit::ScopedPort<jqv::JobNamesPort> m_jobNames{std::make_unique<jqv::BattleJobDictionaryNames>()};
    testkit::ScopedPort<jqv::EquipmentViewPort> m_equipmentViews{std::make_unique<jqv::ItemIconViews>()};
    testkit::ScopedPort<jqv::BattleChatWindowPort> m_chatWindow{std::make_unique<jqv::BattleChatWindow>()};
    testkit::ScopedPort<jqv::BattleWidgetsPort> m_widgets{std::make_unique<jqv::HudBattleWidgets>()};
    testkit::ScopedPort<jqv::BattleScreensPort> m_screens{std::make_unique<jqv::BattleScreens>()};
    testkit::ScopedPort<jqv::BattlePort> m_battle{std::make_unique<jqv::BattleReceiver>()};
    // Tests press the battle's back key through this port.
    testkit::ScopedPort<jqv::BattleScenePort> m_sceneLink{std::make_unique<jqv::BattleSceneLink>()};
    testkit::ScopedPort<jqv::BoutCommandPort> m_commands{std::make_unique<jqv::BoutCommandLink>()};
    testkit::ScopedPort<jqv::ItemDisplayPort> m_drops{std::make_unique<SparkDrops>()};
    // Tests can hang widgets here to bring them on screen, as the escape test does with its
    // button.
    std::shared_ptr<jqv::gui::Component> m_pHudRoot;
    std::shared_ptr<jqv::gui::Window> m_pWindows;
    engine::RefPtr<jqv::ReleaseScene_Battle> m_pScene;
    std::uint64_t m_sequence = 0;
    // The bout's deaths so far and its death limit as the bout's set-up announces them; no limit at 0.
    int m_deadCount = 0;
    int m_deadCountLimit = 0;
    // The bout's start curtain; none at 0.
    unsigned m_startProduction = 0;
};

} // namespace onebattle
