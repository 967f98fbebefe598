#pragma once

// The one-battle run's fixture: the scripted game server on 127.0.0.1, the real receivers, the battle's
// port adapters with the start-up's adapters of every seam the run reaches, and the battle scene over a
// small resource root, with the server's messages of one battle and readers of the client's requests.
// A run whose log shows a port's default fails.
#include "../hud/GameServerFixture.h"
#include "BattleFixture.h"
#include "CommandFixture.h"

#include "battle/BattleProtocolReceiver.h"
#include "battle/BattleRandom.h"
#include "battle/BattleReceiver.h"
#include "battle/BattleSceneHub.h"
#include "battle/BattleSceneLink.h"
#include "battle/BoutCommandLink.h"
#include "battle/BoutEventEntryEffect.h"
#include "battle/BoutSequencer.h"
#include "battle/BoutSkillEffectInfo.h"
#include "battle/BoutSkillOne.h"
#include "battle/port/BoutCommandPort.h"
#include "battle/port/ItemDisplayPort.h"
#include "battle/ui/CharacterInfoView.h"
#include "battle/ui/GiveUpWindow.h"
#include "character/OwnManager.h"
#include "character/OwnManagerPort.h"
#include "flash/sprite/Sprite.h"
#include "gui/HUDLayer.h"
#include "gui/WindowManager.h"
#include "hud/HUDLayoutManager.h"
#include "hud/LayoutLayers.h"
#include "network/port/BattlePort.h"
#include "network/port/BattleProtocolPort.h"
#include "network/port/OwnPort.h"
#include "network/port/PlatformPort.h"
#include "network/port/ResourcePort.h"
#include "platform/android/session/PlatformServicePort.h"
#include "protocol/common.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"
#include "protocol/runtime/ProcedureEncoding.h"
#include "scene/ReleaseScene/ReleaseScene_Battle.h"
#include "scene/port/BattleScenePort.h"
#include "startup/BattleChatWindow.h"
#include "startup/BattleItemDisplay.h"
#include "startup/BattleScreens.h"
#include "startup/BattleWidgets.h"
#include "startup/CharacterJobStatus.h"
#include "startup/EquipmentIconViews.h"
#include "startup/EquippedItemStatus.h"
#include "startup/GuiFaceIcons.h"
#include "startup/HudItemTables.h"
#include "startup/HudOwnCharacter.h"
#include "startup/JobDictionaryNames.h"
#include "startup/ResourceManagerPort.h"
#include "system/localize/LocalizeText.h"
#include "system/object/CCMakeShared.h"
#include "system/scene/SceneManager.h"
#include "system/sound/SoundManager.h"
#include "system/time/GameTimer.h"
#include "system/utility/MultiID.h"

#include "common/json11/Json.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"
#include "testing/port/NotWiredLines.h"
#include "testing/port/ScopedPort.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace onebattle {

using Ids = GmClProto::ClientGmClProtoProcedureBinaryGenerator;
using jqv::BattleSystem;
using jqv::BoutSkillEffectInfo;
using jqv::BoutSystem;

inline constexpr std::uint64_t kBattle = 0x700000001ull;
inline constexpr std::uint64_t kBout = 42;
inline constexpr std::uint64_t kPlayer = 0x500000009ull;
inline constexpr std::uint64_t kEnemy = 0x600000002ull;
inline constexpr std::uint64_t kPlayerGroup = 10;
inline constexpr std::uint64_t kEnemyGroup = 20;
inline constexpr std::uint64_t kSword = 0x100000001ull;
inline constexpr unsigned kExclusive = 11;
inline constexpr unsigned kCommand = 12;
inline constexpr unsigned kEscape = 13;
inline constexpr unsigned kEntryProduction = 100;
inline constexpr unsigned kSkillProduction = 200;
inline constexpr unsigned kDeathProduction = 300;
inline constexpr int kHitFrame = 12;

inline const battleProduction::data::Root& productions()
{
    static const battleProduction::data::Root s_root = [] {
        battleProduction::data::Root root = testkit::productionRoot(100, 60);
        testkit::addProduction(root, kEntryProduction, 30);
        testkit::addProductionTrigger(testkit::addProduction(root, kSkillProduction, 60), "hitFrame",
                                      kHitFrame);
        testkit::addProduction(root, kDeathProduction, 90);
        testkit::addProduction(
            root, jqv::MultiID(std::string(jqv::BoutEventEntryEffect::kFallbackProduction)).getValue(), 30);
        return root;
    }();
    return s_root;
}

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
    files.file(kTextTableFile,
               json11::Json(json11::Json::object{{"battle_escape_texts",
                                                  json11::Json::object{{"giveupText", "Give up? %llu min"}}}})
                   .dump());
    for (const char* pPath : kQuietTextTableFiles) {
        files.file(pPath, "{}");
    }
    return files;
}

// The start-up's item display, with drops showing the spark effect: the package holds no lot item's
// drop animation.
class SparkDrops : public jqv::BattleItemDisplay {
public:
    std::string createLotItemResourcePathDrop(int, std::uint32_t) const override
    {
        return jqv::MotionTbl::makeFilePath("efc_spark");
    }
};

template <class... Arguments> std::string procedure(unsigned int id, const Arguments&... arguments)
{
    tavol::Buffer buffer(0);
    GmClProto::runtime::writeProcedure(buffer, id, arguments...);
    return std::string(reinterpret_cast<const char*>(buffer.getStorage().data()), buffer.getUsedSize());
}

template <class Pair> Pair uid(std::uint64_t value)
{
    return GmClProto::pairFromUInt64<Pair>(value);
}

inline std::uint64_t pairOf(testkit::GameProcedureReader& reader)
{
    const auto high = static_cast<std::uint32_t>(reader.i32());
    const auto low = static_cast<std::uint32_t>(reader.i32());
    return (static_cast<std::uint64_t>(high) << 32) | low;
}

// The battle and the bout of a bout request, high words first.
inline void expectBoutHeader(testkit::GameProcedureReader& reader)
{
    EXPECT_EQ(pairOf(reader), kBattle);
    EXPECT_EQ(pairOf(reader), kBout);
}

// A skill request of the player's sword on the enemy, byte by byte.
inline void expectSkillRequest(testkit::GameProcedureReader reader, unsigned skillUid, int index)
{
    SCOPED_TRACE(::testing::Message() << "request " << index);
    expectBoutHeader(reader);
    EXPECT_EQ(pairOf(reader), kPlayer);
    EXPECT_EQ(pairOf(reader), kSword);
    for (int word = 0; word < 3; ++word) {
        EXPECT_EQ(reader.u32(), 0u);
    }
    EXPECT_EQ(reader.u32(), skillUid);
    EXPECT_EQ(reader.u32(), 500 + skillUid);
    EXPECT_EQ(reader.u32(), 3u) << "level";
    EXPECT_EQ(reader.u32(), 1u) << "one target";
    EXPECT_EQ(pairOf(reader), kEnemy);
    EXPECT_EQ(reader.i32(), index);
    EXPECT_TRUE(reader.atEnd());
}

inline GmClProto::t_BattleSkillDetailInfo skill(unsigned int skillUid, int slotType, std::uint64_t castable,
                                                unsigned int energy = 0, int remaining = 0, int max = 0)
{
    GmClProto::t_BattleSkillDetailInfo detail;
    detail.tBattleSkillInfo =
        GmClProto::t_BattleSkillInfo(GmClProto::t_SkillUID(0, 0, 0, skillUid), 500 + skillUid, 3);
    detail.tBattleSkillSrcInfo.strSkillName = tavol::string("Slash");
    detail.tBattleSkillSrcInfo.iSlotType = slotType;
    detail.uEnergyCost = energy;
    detail.tCastableTime = uid<GmClProto::t_SequenceTime>(castable);
    detail.tRecastTime = uid<GmClProto::t_SequenceTime>(3000);
    detail.tUsableCountInfo.iRemaining = remaining;
    detail.tUsableCountInfo.iMax = max;
    return detail;
}

inline GmClProto::t_BoutCharStatus status(int hp, int maxHp, int ep = 5, int maxEp = 10)
{
    GmClProto::t_BoutCharStatus result;
    result.iNowHitPoint = hp;
    result.iMaxHitPoint = maxHp;
    result.iNowEnergyPoint = ep;
    result.iMaxEnergyPoint = maxEp;
    return result;
}

class OneBattleEndToEndTest : public resourcetest::ResourceManagerFixture {
protected:
    explicit OneBattleEndToEndTest(const engine::Size& frame = engine::Size(720, 1280))
        : resourcetest::ResourceManagerFixture(frame)
    {
        m_log.captureEverySeverity();
        jqv::flash::Engine::initialize();
        jqv::LinkageTbl::init();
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
        jqv::SceneManager::hooks().createBattleSceneHub = []() -> engine::Node* {
            return jqv::BattleSceneHub::create();
        };
        // The HUD root under the windows: the battle's windows take their layer in it.
        jqv::LayoutLayers::initialize();
        jqv::HUDLayoutManager::initialize();
        m_pHudRoot = jqv::cc_make_shared<jqv::gui::Component>(jqv::HUDLayer::create());
        m_harness.scene().addChild(m_pHudRoot.get(), 1);
        jqv::HUDLayoutManager::linkToRender(m_pHudRoot);
        jqv::gui::WindowManager::initialize();
        m_pWindows = jqv::cc_make_shared(jqv::gui::Window::create());
        m_pWindows->setContentSize(m_harness.director().getVisibleSize());
        m_harness.scene().addChild(m_pWindows.get(), 2);
        jqv::gui::WindowManager::linkToRender(m_pWindows);
        jqv::OwnManager::initialize();
        jqv::OwnManager::getInstance()->setLoginCUID(kPlayer);
        m_server.logIn();
    }

    // A whole battle reaches no port's default.
    void TearDown() override { EXPECT_EQ(testkit::notWiredLines(m_log.lines()), std::vector<std::string>()); }

    ~OneBattleEndToEndTest() override
    {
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
        m_harness.step();
        jqv::utility::ReleaseObjectPool::clear();
        battleProduction::BattleProductionBox::terminate();
        jqv::MotionTbl::terminate();
        jqv::ResourceManager::terminate();
        jqv::flash::Engine::terminate();
        jqv::FlashRenderer::terminate();
        jqv::LinkageTbl::term();
    }

    void send(const std::string& bytes) { m_server.peer().sendGameProcedure(bytes); }

    GmClProto::t_BoutEventHeader header(std::uint64_t event, std::uint64_t time,
                                        std::uint64_t parent = 0) const
    {
        return GmClProto::t_BoutEventHeader(
            uid<GmClProto::t_BoutEventSequenceUID>(m_sequence), uid<GmClProto::t_BoutEventUID>(event),
            uid<GmClProto::t_BoutEventUID>(parent), uid<GmClProto::t_SequenceTime>(time));
    }

    void beginSequence(std::uint64_t sequence)
    {
        m_sequence = sequence;
        send(procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_BOUT_EVENT_SEQUENCE_BEGIN,
                       uid<GmClProto::t_BoutEventSequenceUID>(sequence),
                       uid<GmClProto::t_BoutSystemUID>(kBout)));
    }

    void endSequence()
    {
        send(procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_BOUT_EVENT_SEQUENCE_END,
                       uid<GmClProto::t_BoutEventSequenceUID>(m_sequence)));
    }

    void appear(std::uint64_t character, std::uint64_t group, bool enemy, int x, int hp, int maxHp)
    {
        GmClProto::t_CharShape shape;
        shape.fScale = 1.0f;
        GmClProto::t_BattleAppearStatus appearStatus;
        appearStatus.eBattleAppearKind.value = GmClProto::e_BattleAppearKind::E_BATTLE_APPEAR_KIND_NEW_ENTRY;
        send(procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_BOUTCHAR_APPEAR, uid<GmClProto::t_BoutSystemUID>(kBout),
                       uid<GmClProto::t_BoutCharUID>(character), shape,
                       static_cast<unsigned>(enemy ? avatartest::kEnemy : avatartest::kHuman),
                       tavol::string(enemy ? "foe" : "hero"), GmClProto::name_prefix_t(),
                       GmClProto::e_BattleCharElemental(0), status(hp, maxHp),
                       GmClProto::t_BoutCharAdditionalInfo(), GmClProto::t_BattlePosition(x, 250),
                       GmClProto::e_BattleDirection(enemy ? 2 : 1), uid<GmClProto::t_BattleGroupUID>(group),
                       GmClProto::t_BoutCharSkillParameter(), appearStatus));
    }

    // The battle, its bout with both characters, the player's sword and escape skill, the clock.
    void setUpBattle()
    {
        send(
            procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_INITIALIZE, uid<GmClProto::t_BattleSystemUID>(kBattle)));
        send(procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_BOUT_INITIALIZE,
                       uid<GmClProto::t_BattleSystemUID>(kBattle), uid<GmClProto::t_BoutSystemUID>(kBout), 0u,
                       0u, 0u, m_startProduction, m_deadCount, m_deadCountLimit));
        appear(kPlayer, kPlayerGroup, false, 250, 100, 100);
        appear(kEnemy, kEnemyGroup, true, 700, 1000, 1000);
        GmClProto::t_BattleItemInfo item;
        item.strItemName = tavol::string("sword");
        item.iconID = 7;
        item.tBattleItemOrder.uOrderIndex = 0;
        item.tBattleItemOrder.uMaxCount = 2;
        GmClProto::t_arrBattleSkillDetailInfo skills;
        skills.get().push_back(skill(kExclusive, 1, 2000));
        skills.get().push_back(skill(kCommand, 2, 5000, 2, 3, 3));
        send(procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_ITEM_SKILL_LIST, uid<GmClProto::t_BoutCharUID>(kPlayer),
                       uid<GmClProto::t_ItemUID>(kSword), item, skills));
        send(procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_ESCAPE_SKILL, uid<GmClProto::t_BoutCharUID>(kPlayer),
                       skill(kEscape, 0, 0, 1)));
        send(procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_SEQUENCER_INITIALIZE,
                       uid<GmClProto::t_BoutSystemUID>(kBout),
                       uid<GmClProto::t_SequenceTime>(jqv::GameTimer::getImmediateTime()),
                       uid<GmClProto::t_SequenceTime>(0), 1));
    }

    // The set-up, then the warp's battle scene, which takes the battle's layers over; the bout loads.
    void enterBattle()
    {
        setUpBattle();
        ASSERT_TRUE(m_harness.runUntil([] { return BattleSystem::getActiveBout() != nullptr; }, 600));
        m_pScene = jqv::ReleaseScene_Battle::create();
        m_harness.scene().addChild(m_pScene.get());
        m_pScene->onInitializeEnd(nullptr);
        ASSERT_TRUE(m_server.waitFor(Ids::FUNCTION_ID_C_GMCL_BATTLE_BOUT_INITIALIZE_COMPLETE, 1));
        ASSERT_NE(BattleSystem::getCurrentBout(), nullptr);
    }

    // Both characters play their entry and arrive when it finishes.
    void enterCharacters()
    {
        beginSequence(1);
        for (std::uint64_t who : {kPlayer, kEnemy}) {
            send(procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_BOUT_EVENT_ENTRY_EFFECT,
                           header(who == kPlayer ? 1 : 2, 0), kEntryProduction,
                           uid<GmClProto::t_BoutCharUID>(who), GmClProto::t_BattlePosition(),
                           GmClProto::e_BattleDirection(1)));
        }
        endSequence();
        ASSERT_TRUE(m_harness.runUntil(
            [this] { return character(kPlayer).isArrived() && character(kEnemy).isArrived(); }, 120));
    }

    // The enemy's death (event 20) with the player's drop of two herbs, and the won bout's result.
    void sendDeathAndResult(std::uint64_t death, std::uint64_t result)
    {
        beginSequence(4);
        send(procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_BOUT_EVENT_DEAD, header(20, death),
                       uid<GmClProto::t_BoutCharUID>(kEnemy), kDeathProduction));
        GmClProto::t_BattleDropResultInfo drop;
        drop.iExp = 50;
        drop.iPoro = 20;
        drop.iBattlePoint = -1;
        GmClProto::t_BattleDropItemInfo herb;
        herb.uIconID = 4;
        herb.uStackCount = 2;
        herb.uRarity = 2;
        herb.strName = "Herb";
        drop.arrBattleDropItemInfo.get().push_back(herb);
        send(procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_BOUT_EVENT_DROP, header(21, death, 20),
                       uid<GmClProto::t_BoutCharUID>(kPlayer), drop));
        GmClProto::t_BattleResultInfo won;
        won.eBattleResultType = GmClProto::e_BattleResultType(0);
        send(procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_BOUT_EVENT_BOUT_RESULT, header(22, result), won));
        endSequence();
    }

    BoutSystem& bout() const { return *BattleSystem::getCurrentBout(); }
    jqv::BoutCharacter& character(std::uint64_t who) const
    {
        return *bout().getCharacterManager()->getCharacterByCUID(who);
    }
    std::uint64_t clock() const { return bout().getBoutSequencer()->getClock(); }

    bool runUntilClock(std::uint64_t time)
    {
        return m_harness.runUntil([this, time] { return clock() >= time; }, 1200);
    }

    int shownHp(std::uint64_t who) const
    {
        return character(who).getCharacterInfoView()->getHpGauge()->getCurrent();
    }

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

    std::size_t requests(std::uint32_t id) const { return m_server.received(id).size(); }

    GameServerFixture m_server{m_harness};
    // The own character's record watches these from its start.
    testkit::ScopedPort<jqv::EquippedItemStatusPort> m_equippedStatus{
        std::make_unique<jqv::EquippedItemStatus>()};
    testkit::ScopedPort<jqv::JobStatusPort> m_jobStatus{std::make_unique<jqv::CharacterJobStatus>()};
    testkit::ScopedPort<jqv::OwnPort> m_own{std::make_unique<jqv::OwnManagerPort>()};
    testkit::ScopedPort<jqv::FaceIconPort> m_faceIcons{std::make_unique<jqv::GuiFaceIcons>()};
    testkit::ScopedPort<jqv::OwnCharacterPort> m_ownCharacter{std::make_unique<jqv::HudOwnCharacter>()};
    testkit::ScopedPort<jqv::PlatformPort> m_platform{std::make_unique<jqv::PlatformServicePort>()};
    testkit::ScopedPort<jqv::ResourcePort> m_resources{std::make_unique<jqv::ResourceManagerPort>()};
    testkit::ScopedPort<jqv::ItemTablesPort> m_itemTables{std::make_unique<jqv::HudItemTables>()};
    testkit::ScopedPort<jqv::JobNamesPort> m_jobNames{std::make_unique<jqv::JobDictionaryNames>()};
    testkit::ScopedPort<jqv::EquipmentViewPort> m_equipmentViews{std::make_unique<jqv::EquipmentIconViews>()};
    testkit::ScopedPort<jqv::BattleChatWindowPort> m_chatWindow{std::make_unique<jqv::BattleChatWindow>()};
    testkit::ScopedPort<jqv::BattleWidgetsPort> m_widgets{std::make_unique<jqv::BattleWidgets>()};
    testkit::ScopedPort<jqv::BattleScreensPort> m_screens{std::make_unique<jqv::BattleScreens>()};
    testkit::ScopedPort<jqv::BattlePort> m_battle{std::make_unique<jqv::BattleReceiver>()};
    testkit::ScopedPort<jqv::BattleProtocolPort> m_processor{std::make_unique<jqv::BattleProtocolReceiver>()};
    testkit::ScopedPort<jqv::BattleScenePort> m_sceneLink{std::make_unique<jqv::BattleSceneLink>()};
    testkit::ScopedPort<jqv::BoutCommandPort> m_commands{std::make_unique<jqv::BoutCommandLink>()};
    testkit::ScopedPort<jqv::ItemDisplayPort> m_drops{std::make_unique<SparkDrops>()};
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
