// One whole battle against the scripted game server on 127.0.0.1, through the real receivers, the
// battle's port adapters and the battle scene: the server sets the battle up, the characters enter,
// a tap picks the enemy, the exclusive skill goes out and comes back as a charge, an execution with
// its hit and a recast, the enemy dies with the player's drop and the bout's result ends the events;
// the battle's result and the scene's end leave nothing behind. Every request is read back byte by byte.
#include "../hud/GameServerFixture.h"
#include "BattleFixture.h"
#include "CommandFixture.h"

#include "battle/BattleProtocolReceiver.h"
#include "battle/BattleRandom.h"
#include "battle/BattleReceiver.h"
#include "battle/BattleSceneHub.h"
#include "battle/BattleSceneLink.h"
#include "battle/BoutBG.h"
#include "battle/BoutCommandLink.h"
#include "battle/BoutEventDead.h"
#include "battle/BoutEventEntryEffect.h"
#include "battle/BoutEventExecuteSkill.h"
#include "battle/BoutSequencer.h"
#include "battle/BoutSkillEffectInfo.h"
#include "battle/BoutSkillName.h"
#include "battle/BoutSkillOne.h"
#include "battle/DamageEffectBase.h"
#include "battle/DropEffect.h"
#include "battle/GainEffect.h"
#include "battle/port/BoutCommandPort.h"
#include "battle/port/ItemDisplayPort.h"
#include "battle/ui/CharacterInfoView.h"
#include "battle/ui/CommandSkillSelector.h"
#include "battle/ui/CommandSkillSelectorView.h"
#include "battle/ui/GiveUpWindow.h"
#include "battle/ui/ItemSelectorIcon.h"
#include "battle/ui/ItemSelectorView.h"
#include "flash/sprite/Sprite.h"
#include "gui/Button.h"
#include "gui/HUDLayer.h"
#include "gui/LabelEdge.h"
#include "gui/LabelTTF.h"
#include "gui/WindowManager.h"
#include "hud/HUDLayoutManager.h"
#include "hud/LayoutLayers.h"
#include "network/port/BattlePort.h"
#include "network/port/BattleProtocolPort.h"
#include "network/port/OwnPort.h"
#include "protocol/common.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"
#include "protocol/runtime/ProcedureEncoding.h"
#include "scene/ReleaseScene/ReleaseScene_Battle.h"
#include "scene/port/BattleScenePort.h"
#include "system/localize/LocalizeText.h"
#include "system/object/CCMakeShared.h"
#include "system/scene/SceneManager.h"
#include "system/sound/SoundManager.h"
#include "system/time/GameTimer.h"
#include "system/utility/MultiID.h"

#include "common/json11/Json.h"

#include "engine/base/RefPtr.h"
#include "engine/gfx/SoftwareDevice.h"
#include "engine/loop/Director.h"
#include "engine/scene/Scene.h"
#include "engine/testing/GoldenImage.h"
#include "engine/text/TextLabel.h"
#include "testing/port/ScopedPort.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using Ids = GmClProto::ClientGmClProtoProcedureBinaryGenerator;
using jqv::BattleSystem;
using jqv::BoutSkillEffectInfo;
using jqv::BoutSystem;

constexpr std::uint64_t kBattle = 0x700000001ull;
constexpr std::uint64_t kBout = 42;
constexpr std::uint64_t kPlayer = 0x500000009ull;
constexpr std::uint64_t kEnemy = 0x600000002ull;
constexpr std::uint64_t kPlayerGroup = 10;
constexpr std::uint64_t kEnemyGroup = 20;
constexpr std::uint64_t kSword = 0x100000001ull;
constexpr unsigned kExclusive = 11;
constexpr unsigned kCommand = 12;
constexpr unsigned kEscape = 13;
constexpr unsigned kEntryProduction = 100;
constexpr unsigned kSkillProduction = 200;
constexpr unsigned kDeathProduction = 300;
constexpr int kHitFrame = 12;

const battleProduction::data::Root& productions()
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

constexpr const char* kTextTableFile = "json_resource/battle_texts.json";

resourcetest::StorageContents battleFiles()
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
    return files;
}

// Drops show the spark effect.
class SparkDrops : public jqv::ItemDisplayPort {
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

std::uint64_t pairOf(testkit::GameProcedureReader& reader)
{
    const auto high = static_cast<std::uint32_t>(reader.i32());
    const auto low = static_cast<std::uint32_t>(reader.i32());
    return (static_cast<std::uint64_t>(high) << 32) | low;
}

// The battle and the bout of a bout request, high words first.
void expectBoutHeader(testkit::GameProcedureReader& reader)
{
    EXPECT_EQ(pairOf(reader), kBattle);
    EXPECT_EQ(pairOf(reader), kBout);
}

// A skill request of the player's sword on the enemy, byte by byte.
void expectSkillRequest(testkit::GameProcedureReader reader, unsigned skillUid, int index)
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

GmClProto::t_BattleSkillDetailInfo skill(unsigned int skillUid, int slotType, std::uint64_t castable,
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

GmClProto::t_BoutCharStatus status(int hp, int maxHp, int ep = 5, int maxEp = 10)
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
        jqv::flash::Engine::initialize();
        jqv::LinkageTbl::init();
        startWith(battleFiles());
        jqv::MotionTbl::initialize("./");
        battleProduction::BattleProductionBox::initialize("./");
        jqv::SoundManager::initialize();
        jqv::LocalizeText::initialize({std::string("./") + kTextTableFile});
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
        (*m_own).setLoginCUID(kPlayer);
        m_server.logIn();
    }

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
                       0u, 0u, 0u, 0, 0));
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
    testkit::ScopedPort<jqv::OwnPort> m_own{std::make_unique<jqv::OwnPort>()};
    testkit::ScopedPort<jqv::BattlePort> m_battle{std::make_unique<jqv::BattleReceiver>()};
    testkit::ScopedPort<jqv::BattleProtocolPort> m_processor{std::make_unique<jqv::BattleProtocolReceiver>()};
    testkit::ScopedPort<jqv::BattleScenePort> m_sceneLink{std::make_unique<jqv::BattleSceneLink>()};
    testkit::ScopedPort<jqv::BoutCommandPort> m_commands{std::make_unique<jqv::BoutCommandLink>()};
    testkit::ScopedPort<jqv::ItemDisplayPort> m_drops{std::make_unique<SparkDrops>()};
    std::shared_ptr<jqv::gui::Component> m_pHudRoot;
    std::shared_ptr<jqv::gui::Window> m_pWindows;
    engine::RefPtr<jqv::ReleaseScene_Battle> m_pScene;
    std::uint64_t m_sequence = 0;
};

TEST_F(OneBattleEndToEndTest, FromTheSetUpThroughOneSkillAndTheDeathToTheResult)
{
    engine::Scheduler& scheduler = engine::Director::getInstance().getScheduler();
    jqv::BattleRandom::seed(1);
    // Set-up, before the warp into the battle: the scene entered then takes the battle's layers over,
    // and the bout loads once, with its background and both characters.
    ASSERT_NO_FATAL_FAILURE(enterBattle());
    EXPECT_TRUE(BattleSystem::isSceneHubStitched());
    const engine::RefPtr<BoutSystem> pBout(&bout());
    EXPECT_EQ(pBout->getUID(), kBout);
    EXPECT_EQ(pBout->getCharacterManager()->getCharacterCount(), 2u);
    ASSERT_TRUE(pBout->getBoutSequencer()->isRunning());

    // Entry: both characters play their entry and arrive when it finishes; the bout opens to commands.
    ASSERT_NO_FATAL_FAILURE(enterCharacters());
    EXPECT_TRUE(pBout->isOperative());

    // Target and the first request: sent once the clock passes the castable time, and only once.
    ASSERT_TRUE(runUntilClock(1000));
    character(kEnemy).onSelectCharacter(nullptr, nullptr);
    EXPECT_EQ(pBout->getSkillSelectorManager()->getCurrentTargetCUID(), kEnemy);
    ASSERT_TRUE(m_server.waitFor(Ids::FUNCTION_ID_C_GMCL_BATTLE_USE_SKILL_REQ, 1));
    EXPECT_GE(clock(), 2000u - 1000u) << "its cast starts a recast before the castable time";
    m_harness.step(30);
    auto skillRequests = m_server.received(Ids::FUNCTION_ID_C_GMCL_BATTLE_USE_SKILL_REQ);
    ASSERT_EQ(skillRequests.size(), 1u) << "nothing more before the answer";
    expectSkillRequest(skillRequests.front(), kExclusive, 1);

    // The skill: the charge at once, answered once it stands (an exclusive skill goes out again whenever
    // it is castable and its character free), its execution half a second later whose hit lands 12
    // frames after it, the enemy's status at the same hit, and the recast.
    constexpr std::uint64_t start = 2500;
    constexpr std::uint64_t execute = 3000;
    beginSequence(2);
    GmClProto::t_arrBoutCharUID targets;
    targets.get().push_back(uid<GmClProto::t_BoutCharUID>(kEnemy));
    send(procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_BOUT_EVENT_CHARGE_SKILL, header(10, start), 0u,
                   uid<GmClProto::t_BoutCharUID>(kPlayer), status(100, 100), GmClProto::arrCharShape(), 7u,
                   static_cast<unsigned>(avatartest::kHuman), targets, uid<GmClProto::t_SequenceTime>(start),
                   uid<GmClProto::t_SequenceTime>(execute)));
    GmClProto::t_BattleSkillExecuteInfo executed;
    executed.strSkillName = "Slash";
    executed.tSkillUID = GmClProto::t_SkillUID(0, 0, 0, kExclusive);
    executed.uSkillLevel = 3;
    executed.iSkillSlotType = 1;
    GmClProto::t_BattleSkillTargetEffectInfo hit;
    hit.tTargetCUID = uid<GmClProto::t_BoutCharUID>(kEnemy);
    hit.tBoutCharStatus = status(880, 1000);
    for (const auto& [type, value] :
         {std::pair{BoutSkillEffectInfo::DAMAGE, 70}, {BoutSkillEffectInfo::CRITICAL, 50}}) {
        GmClProto::t_BattleSkillEffectInfo effect;
        effect.effectType.value = type;
        effect.effectValue = value;
        hit.tBattleSkillEffectInfo.get().push_back(effect);
    }
    GmClProto::t_arrBattleSkillTargetEffectInfo hits;
    hits.get().push_back(hit);
    send(procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_BOUT_EVENT_EXECUTE_SKILL, header(11, execute, 10),
                   uid<GmClProto::t_BoutEventUID>(10), kSkillProduction, executed,
                   uid<GmClProto::t_BoutCharUID>(kPlayer), status(100, 100), hits));
    send(procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_BOUT_EVENT_STATUS_CHANGED, header(12, execute, 11),
                   uid<GmClProto::t_BoutCharUID>(kEnemy), status(880, 1000),
                   GmClProto::t_arrBoutStatusValueChangedInfo()));
    send(procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_BOUT_EVENT_RECAST_SKILL, header(13, execute),
                   uid<GmClProto::t_BoutCharUID>(kPlayer), GmClProto::t_SkillUID(0, 0, 0, kExclusive),
                   uid<GmClProto::t_SequenceTime>(execute + 3000)));
    endSequence();

    ASSERT_TRUE(m_harness.runUntil([this] { return character(kPlayer).isChargeState(); }, 60));
    send(procedure(Ids::FUNCTION_ID_C_GMCL_BATTLE_USE_SKILL_REQ_Response, 1, 0));
    ASSERT_TRUE(runUntilClock(execute));
    m_harness.step();
    const auto names = onField<jqv::BoutSkillName>(jqv::BoutSkillName::kDisplayPriority);
    ASSERT_EQ(names.size(), 1u);
    ASSERT_NE(names.front()->getLabel(), nullptr);
    EXPECT_EQ(names.front()->getLabel()->getText(), "Slash  Lv.3");
    EXPECT_EQ(shownHp(kEnemy), 1000);
    ASSERT_TRUE(m_harness.runUntil(
        [this] { return !onField<jqv::DamageEffectBase>(jqv::DamageEffectBase::kDisplayPriority).empty(); },
        kHitFrame + 5));
    EXPECT_EQ(shownHp(kEnemy), 880);
    const auto popUps = onField<jqv::DamageEffectBase>(jqv::DamageEffectBase::kDisplayPriority);
    ASSERT_EQ(popUps.size(), 2u);
    EXPECT_EQ(popUps[0]->getEffectType(), BoutSkillEffectInfo::DAMAGE);
    EXPECT_NEAR(popUps[0]->getDelay(), 0.2f, 1e-5f);
    EXPECT_EQ(popUps[1]->getEffectType(), BoutSkillEffectInfo::CRITICAL);
    EXPECT_NEAR(popUps[1]->getDelay(), 0.3f, 1e-5f);
    ASSERT_TRUE(m_harness.runUntil([this] { return character(kPlayer).isStandbyState(); }, 120));
    ASSERT_TRUE(runUntilClock(4000));
    EXPECT_EQ(requests(Ids::FUNCTION_ID_C_GMCL_BATTLE_USE_SKILL_REQ), 1u) << "recasting until its end";

    // The command skill: a tap on the sword shows its confirm plate; the skill goes out once castable.
    jqv::CommandSkillSelector& selector = *pBout->getSkillSelectorManager()->getCommandSkillSelector();
    selector.displayConfirmUI(kSword);
    EXPECT_TRUE(selector.isConfirmShown());
    ASSERT_TRUE(runUntilClock(4500));
    EXPECT_EQ(requests(Ids::FUNCTION_ID_C_GMCL_BATTLE_USE_SKILL_REQ), 1u) << "not before its castable time";
    ASSERT_TRUE(m_server.waitFor(Ids::FUNCTION_ID_C_GMCL_BATTLE_USE_SKILL_REQ, 2));
    EXPECT_GE(clock(), 5000u);
    EXPECT_FALSE(selector.isConfirmShown()) << "using the skill closes the plate";
    expectSkillRequest(m_server.received(Ids::FUNCTION_ID_C_GMCL_BATTLE_USE_SKILL_REQ)[1], kCommand, 2);
    send(procedure(Ids::FUNCTION_ID_C_GMCL_BATTLE_USE_SKILL_REQ_Response, 2, 0));

    // Its execution darkens the background for a moment and counts one use off the sword's icon.
    constexpr std::uint64_t commandStart = 5200;
    constexpr std::uint64_t commandExecute = 5400;
    beginSequence(3);
    send(procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_BOUT_EVENT_CHARGE_SKILL, header(30, commandStart), 0u,
                   uid<GmClProto::t_BoutCharUID>(kPlayer), status(100, 100, 3), GmClProto::arrCharShape(), 7u,
                   static_cast<unsigned>(avatartest::kHuman), targets,
                   uid<GmClProto::t_SequenceTime>(commandStart),
                   uid<GmClProto::t_SequenceTime>(commandExecute)));
    executed.tSkillUID = GmClProto::t_SkillUID(0, 0, 0, kCommand);
    executed.iSkillSlotType = 2;
    executed.tUsableCountInfo.iRemaining = 2;
    executed.tUsableCountInfo.iMax = 3;
    hits.get().front().tBoutCharStatus = status(760, 1000);
    send(procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_BOUT_EVENT_EXECUTE_SKILL, header(31, commandExecute, 30),
                   uid<GmClProto::t_BoutEventUID>(30), kSkillProduction, executed,
                   uid<GmClProto::t_BoutCharUID>(kPlayer), status(100, 100, 3), hits));
    endSequence();
    ASSERT_NE(pBout->getBackground(), nullptr);
    const engine::Node* pBackground = pBout->getBackground()->getChildByTag(jqv::BoutBG::s_tagBoutBG);
    ASSERT_NE(pBackground, nullptr);
    ASSERT_TRUE(runUntilClock(commandExecute));
    m_harness.step(2);
    EXPECT_NEAR(pBackground->getColor().r, jqv::BoutEventExecuteSkill::kTintLevel, 5)
        << "darkened at once, lightening over a second";
    EXPECT_EQ(selector.getItemSelectorView()->getIconByItemUID(kSword)->getSurplus(), 2);
    m_harness.runFor(1.1);
    EXPECT_EQ(pBackground->getColor().r, 255) << "back after a second";
    EXPECT_EQ(shownHp(kEnemy), 760);

    // Once the execution ends the exclusive skill, castable again, goes out by itself; the enemy dies
    // before the server answers it.
    ASSERT_TRUE(m_server.waitFor(Ids::FUNCTION_ID_C_GMCL_BATTLE_USE_SKILL_REQ, 3));
    EXPECT_GE(clock(), execute + 3000);
    expectSkillRequest(m_server.received(Ids::FUNCTION_ID_C_GMCL_BATTLE_USE_SKILL_REQ)[2], kExclusive, 3);

    // The death with the player's drop, then the bout's result.
    constexpr std::uint64_t death = 7000;
    constexpr std::uint64_t result = 9000;
    sendDeathAndResult(death, result);

    ASSERT_TRUE(m_harness.runUntil([&] { return pBout->getBoutSequencer()->getEvent(20) != nullptr; }, 60));
    const engine::RefPtr<jqv::BoutEventDead> pDead(
        dynamic_cast<jqv::BoutEventDead*>(pBout->getBoutSequencer()->getEvent(20)));
    ASSERT_NE(pDead, nullptr);
    ASSERT_TRUE(runUntilClock(death));
    m_harness.step();
    EXPECT_TRUE(character(kEnemy).isDead());
    std::vector<jqv::GainEffect::Type> gains;
    for (const jqv::GainEffect::Info& gain : pDead->getGainEffects()) {
        gains.push_back(gain.type);
    }
    EXPECT_EQ(gains, (std::vector<jqv::GainEffect::Type>{jqv::GainEffect::Exp, jqv::GainEffect::Poro}));
    EXPECT_EQ(pDead->getDropEffects().size(), 2u) << "one drop a unit";

    // The result: 90 frames later the client tells the server its events were played, once.
    ASSERT_TRUE(runUntilClock(result));
    ASSERT_TRUE(m_harness.runUntil([&] { return pBout->isFinished(); }, 3));
    int frames = 0;
    while (!pBout->isStateOf(&BoutSystem::stateExit) && frames <= battletest::kResultWaitFrames) {
        EXPECT_TRUE(requests(Ids::FUNCTION_ID_C_GMCL_BATTLE_PLAY_EVENT_END) == 0) << "frame " << frames;
        m_harness.step();
        ++frames;
    }
    EXPECT_NEAR(frames, battletest::kResultWaitFrames - 1, 1) << "1.5 s after the result";
    for (std::uint64_t who : {kPlayer, kEnemy}) {
        EXPECT_EQ(character(who).getCharacterInfoView()->getHpGauge()->getGaugeSprite()->getOpacity(), 0)
            << "the plates faded with the result";
    }
    ASSERT_TRUE(m_server.waitFor(Ids::FUNCTION_ID_C_GMCL_BATTLE_PLAY_EVENT_END, 1));
    m_harness.step(30);
    for (std::uint32_t id : {Ids::FUNCTION_ID_C_GMCL_BATTLE_BOUT_INITIALIZE_COMPLETE,
                             Ids::FUNCTION_ID_C_GMCL_BATTLE_PLAY_EVENT_END}) {
        auto sent = m_server.received(id);
        ASSERT_EQ(sent.size(), 1u) << id;
        expectBoutHeader(sent.front());
        EXPECT_TRUE(sent.front().atEnd()) << id;
    }

    // The battle's result and the scene's end leave no battle, bout or callback behind.
    GmClProto::t_BattleResultInfo won;
    won.eBattleResultType = GmClProto::e_BattleResultType(0);
    send(procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_RESULT, uid<GmClProto::t_BattleSystemUID>(kBattle), won,
                   0u));
    m_harness.step(5);
    m_pScene->onFinalizeEnd();
    EXPECT_FALSE(BattleSystem::isInitialized());
    EXPECT_FALSE(scheduler.isUpdateScheduled(pBout.get()));
    EXPECT_EQ(pBout->getTouchListener(), nullptr);
    EXPECT_EQ(requests(Ids::FUNCTION_ID_C_GMCL_BATTLE_USE_SKILL_REQ), 3u);
}

// The server's give-up offer in a running bout: the window shows the time left in minutes, its button
// sends the give-up request once and greys, and the offer's end closes the window.
TEST_F(OneBattleEndToEndTest, TheGiveUpOfferSendsItsRequestOnceAndEndsWithTheServersEvent)
{
    ASSERT_NO_FATAL_FAILURE(enterBattle());
    ASSERT_NO_FATAL_FAILURE(enterCharacters());
    beginSequence(5);
    send(procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_BOUT_EVENT_START_GIVE_UP, header(40, clock()),
                   uid<GmClProto::t_BoutCharUID>(kPlayer), uid<GmClProto::t_SequenceTime>(180000)));
    endSequence();
    std::shared_ptr<jqv::GiveUpWindow> pWindow;
    ASSERT_TRUE(m_harness.runUntil(
        [&pWindow] {
            pWindow = jqv::gui::WindowManager::searchWindow<jqv::GiveUpWindow>();
            return pWindow != nullptr;
        },
        60));
    EXPECT_EQ(pWindow->getText()->getTextLabel()->getString(), "Give up? 3 min");

    jqv::gui::Button& button = *pWindow->getButton();
    m_harness.runFor(0.5);
    const engine::Size size = button.getContentSize();
    const engine::Vec2 centre =
        button.convertToWorldSpace(engine::Vec2(size.width / 2.0f, size.height / 2.0f));
    m_harness.tap(centre);
    ASSERT_TRUE(m_server.waitFor(Ids::FUNCTION_ID_C_GMCL_BATTLE_USE_GIVE_UP_REQ, 1));
    EXPECT_EQ(button.getNormalComponent()->getColor(), engine::Color3B(175, 175, 175));
    m_harness.tap(centre);
    m_harness.runFor(0.5);
    auto sent = m_server.received(Ids::FUNCTION_ID_C_GMCL_BATTLE_USE_GIVE_UP_REQ);
    ASSERT_EQ(sent.size(), 1u);
    expectBoutHeader(sent.front());
    EXPECT_EQ(pairOf(sent.front()), kPlayer);
    EXPECT_EQ(sent.front().i32(), 0);
    EXPECT_TRUE(sent.front().atEnd());

    beginSequence(6);
    send(procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_BOUT_EVENT_END_GIVE_UP, header(41, clock()),
                   uid<GmClProto::t_BoutCharUID>(kPlayer)));
    endSequence();
    EXPECT_TRUE(m_harness.runUntil(
        [] { return jqv::gui::WindowManager::searchWindow<jqv::GiveUpWindow>() == nullptr; }, 60));
}

// The same battle drawn by the software device on a small screen: a bout in progress with both
// characters under their plates and the item bar, and the result with the enemy dead and its drops.
class OneBattlePictureTest : public OneBattleEndToEndTest {
protected:
    OneBattlePictureTest() : OneBattleEndToEndTest(engine::Size(360, 640)) {}
};

TEST_F(OneBattlePictureTest, ABoutInProgressAndItsResultOnTheSoftwareDevice)
{
    engine::gfx::SoftwareDevice& pixels = m_harness.usePixels();
    jqv::BattleRandom::seed(1);
    ASSERT_NO_FATAL_FAILURE(enterBattle());
    ASSERT_NO_FATAL_FAILURE(enterCharacters());
    // Counted from the arrival, which waits for the network, so that every animation is at the same step.
    m_harness.step(30);
    character(kEnemy).onSelectCharacter(nullptr, nullptr);
    m_harness.step(300);
    EXPECT_TRUE(engine::testing::matchesGolden(pixels, VARDEL_GOLDEN_DIR "/one_battle_in_progress.png"));
    // The item bar's first icon at the bottom, the background above it.
    EXPECT_GT(pixels.screenPixel(80, 30).r, 100);
    const engine::Color4B background = pixels.screenPixel(180, 320);
    EXPECT_EQ(std::vector<int>({background.r, background.g, background.b}), std::vector<int>({90, 110, 140}));

    const std::uint64_t death = clock() + 500;
    sendDeathAndResult(death, death + 1000);
    // Drawn frames are slow: the wait counts frames, with room in real time.
    ASSERT_TRUE(m_harness.runUntil([this] { return bout().isStateOf(&BoutSystem::stateExit); }, 600,
                                   std::chrono::seconds(120)))
        << "clock " << clock() << " death " << death << " queued "
        << bout().getBoutSequencer()->getQueuedEventCount() << " finished " << bout().isFinished() << " dead "
        << character(kEnemy).isDead();
    EXPECT_TRUE(character(kEnemy).isDead());
    EXPECT_TRUE(engine::testing::matchesGolden(pixels, VARDEL_GOLDEN_DIR "/one_battle_result.png"));
    EXPECT_EQ(pixels.screenPixel(80, 30).r, 0) << "the item bar scrolled out";
}

} // namespace
