/*
 * Checks the character manager as the registry of characters by CUID, kind and tag, and as the
 * receiver of the server's field messages. The first fixture adds test characters directly and
 * watches the scene node and a recording landscape, which have to agree with the registry after
 * each add, replacement, removal and warp. The message fixtures send appear, update and battle
 * messages to the handlers and read the outcome from the characters, OwnManager or the log. The
 * last test sends one object of each handled kind through the network's event, so the wiring is
 * covered as well as the handlers.
 */
#include "FieldCharacterFixture.h"
#include "FieldKindsFixture.h"
#include "widget/KillCountLayout.h"

#include "character/ActiveEnemy.h"
#include "character/BattleSymbol.h"
#include "character/CharacterManager.h"
#include "character/CharacterPvPInfo.h"
#include "character/Enemy.h"
#include "character/OwnManager.h"
#include "character/PvPBattleRecord.h"
#include "character/SelfPlayer.h"
#include "character/actor/CharacterActor.h"
#include "character/widget/EnemyKillCount.h"
#include "character/widget/WidgetLayer.h"
#include "field/actor/CameraMesurementData.h"
#include "field/actor/ILevelAccessor.h"
#include "field_avatar/ShapeInfo.h"
#include "gui/BMFontLabelNumber.h"
#include "gui/WindowFactory.h"
#include "gui/lua/GuiLuaSupport.h"
#include "network/NetworkManager.h"
#include "network/battle/ActiveEnemyTarget_Response.h"
#include "network/battle/BattleEffectAppear.h"
#include "network/battle/BattleEffectUpdate.h"
#include "network/battle/BattleEntry_Response.h"
#include "network/battle/EnemyAppear.h"
#include "network/battle/NotifyActiveEnemyState.h"
#include "network/battle/NotifyPvPBattleRecord.h"
#include "network/battle/ObjectPvPInfo.h"
#include "network/battle/PartyMemberEncount.h"
#include "network/battle/PvPBattleEntryConfirm.h"
#include "network/battle/PvPBattleEntryResult.h"
#include "network/battle/PvPBattleEntry_Response.h"
#include "network/field/CharShape.h"
#include "network/field/CharacterDisapper.h"
#include "network/field/MoveReq.h"
#include "network/field/NpcAppear.h"
#include "network/field/PlayerAppear.h"
#include "network/field/PlayerFieldNameUpdate.h"
#include "network/field/PosModify.h"
#include "network/field/WarpEffectAppear.h"

#include "engine/lua/LuaEngine.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using charactertest::TestCharacter;
using jqv::character::CharacterManager;
using jqv::character::Type;

// Both 32-bit halves are set, to 1 and 2, so a CUID cut to one half would no longer match.
constexpr std::uint64_t kSelf = 0x0000000100000002ull;

// A landscape that records which actors stand on it.
class RecordingLevel : public jqv::ILevelAccessor {
public:
    // Stores plain addresses that serve for comparison only and keep no actor alive. An actor
    // attached twice appears twice, which the exact list comparisons below would show.
    void attachActor(const std::shared_ptr<jqv::Actor>& pActor) override { m_actors.push_back(pActor.get()); }
    void detachActor(const std::shared_ptr<jqv::Actor>& pActor) override
    {
        // Erases each entry of the actor, and does nothing for one that was never attached.
        m_actors.erase(std::remove(m_actors.begin(), m_actors.end(), pActor.get()), m_actors.end());
    }
    bool shouldBeDisplayedOn(const std::shared_ptr<jqv::Actor>& /*pActor*/) const override { return true; }
    bool validateUpdatePosition(const jqv::Vector3& /*from*/, const jqv::Vector3& to,
                                jqv::Vector3& corrected) const override
    {
        // Lets each move through unchanged, so positions set by the tests are not bent by terrain.
        corrected = to;
        return true;
    }
    bool isValidPosition(const jqv::Vector3& /*position*/) const override { return true; }

    std::vector<const jqv::Actor*> m_actors;
};

class CharacterManagerTest : public testing::Test {
protected:
    // OwnManager has to be initialized before its instance takes the login CUID, by which the own
    // character is known. The characters node and the landscape are set before a test adds
    // anything; tests that need them missing set them back to null.
    CharacterManagerTest()
    {
        jqv::OwnManager::initialize();
        jqv::OwnManager::getInstance()->setLoginCUID(kSelf);
        manager().initialize();
        manager().setToAddNode(manager().createCharactersNode().get());
        manager().setLevelAccessor(m_pLevel);
    }
    // The manager is one instance shared by the tests, so the landscape and the node are taken off
    // it here. Otherwise the next test would start with this one's. OwnManager ends last, after
    // the manager that works with it.
    ~CharacterManagerTest() override
    {
        manager().terminate();
        manager().setLevelAccessor(nullptr);
        manager().setToAddNode(nullptr);
        jqv::OwnManager::terminate();
    }

    static CharacterManager& manager() { return CharacterManager::getInstance(); }

    // Adds at z-order 10, and with tag -1 unless the test looks the character up by tag. The
    // returned pointer is not the test's to delete: the harness frames drain the autoreleased
    // characters.
    TestCharacter* add(Type type, std::uint64_t cuid, int tag = -1)
    {
        TestCharacter* pCharacter = TestCharacter::create(type, cuid);
        manager().addCharacter(pCharacter, 10, tag);
        return pCharacter;
    }

    std::shared_ptr<RecordingLevel> m_pLevel = std::make_shared<RecordingLevel>();
    // Its frames drain the autoreleased characters.
    engine::testing::Harness m_harness;
};

TEST_F(CharacterManagerTest, AnAddedCharacterIsFoundByCUIDKindAndTagAndStandsOnTheLandscape)
{
    TestCharacter* pPlayer = add(Type::Player, 7, 3);
    EXPECT_EQ(manager().getCharacter(7), pPlayer);
    EXPECT_TRUE(manager().isCharacter(pPlayer));
    EXPECT_FALSE(manager().isCharacter(nullptr));
    EXPECT_EQ(manager().getCharactersByType(Type::Player).count(7), 1u);
    EXPECT_TRUE(manager().getCharactersByType(Type::Enemy).empty());
    EXPECT_EQ(manager().getCharacterByTag(3), pPlayer);
    EXPECT_EQ(pPlayer->getParent(), manager().getCharactersNode());
    EXPECT_EQ(pPlayer->getLocalZOrder(), 10);
    EXPECT_EQ(pPlayer->getActor()->getParent().get(), pPlayer);
    EXPECT_EQ(pPlayer->getLevelAccessor(), m_pLevel);
    // Comparing the whole list shows that the actor was attached exactly once.
    EXPECT_EQ(m_pLevel->m_actors, std::vector<const jqv::Actor*>{pPlayer->getActor().get()});
    // Another player alone does not count as the own character; the lookup stays null until one
    // with the login CUID is added.
    EXPECT_EQ(manager().getSelfCharacter(), nullptr);
    TestCharacter* pSelf = add(Type::SelfPlayer, kSelf);
    EXPECT_EQ(manager().getSelfCharacter(), pSelf);
}

TEST_F(CharacterManagerTest, ASecondCharacterOfOneCUIDReplacesTheFirstEverywhere)
{
    add(Type::Player, 7);
    // Reads the Player view before the replacement, so a view kept from this call and not brought
    // up to date would still hold 7 below.
    EXPECT_EQ(manager().getCharactersByType(Type::Player).size(), 1u);
    // The new character has the same CUID but another kind, so the old one has to leave the Player
    // view, the scene and the landscape while the new one enters the Enemy view.
    TestCharacter* pNew = add(Type::Enemy, 7);
    EXPECT_EQ(manager().getCharacter(7), pNew);
    EXPECT_TRUE(manager().getCharactersByType(Type::Player).empty());
    EXPECT_EQ(manager().getCharactersByType(Type::Enemy).count(7), 1u);
    // A single child means that the first character's node left the scene and was not just dropped
    // from the registry.
    EXPECT_EQ(manager().getCharactersNode()->getChildrenCount(), 1u);
    EXPECT_EQ(pNew->getParent(), manager().getCharactersNode());
    EXPECT_EQ(m_pLevel->m_actors, std::vector<const jqv::Actor*>{pNew->getActor().get()});
}

TEST_F(CharacterManagerTest, ARemovedCharacterLeavesItsKindsViewTheSceneAndTheLandscape)
{
    add(Type::Player, 7);
    add(Type::Player, 8);
    // The view is read once before the removal, so the later count of 0 also holds for a view that
    // had been built already.
    EXPECT_EQ(manager().getCharactersByType(Type::Player).size(), 2u);
    manager().removeCharacter(7);
    EXPECT_EQ(manager().getCharacter(7), nullptr);
    EXPECT_EQ(manager().getCharactersByType(Type::Player).count(7), 0u);
    EXPECT_EQ(manager().getCharactersNode()->getChildrenCount(), 1u);
    EXPECT_EQ(m_pLevel->m_actors.size(), 1u);
    // The cast selects the overload that takes a character instead of a CUID. Removing null has to
    // leave the registry as it is.
    manager().removeCharacter(static_cast<jqv::character::Character*>(nullptr));
    manager().removeAllCharacters();
    EXPECT_TRUE(manager().getCharacters().empty());
    EXPECT_TRUE(manager().getCharactersByType(Type::Player).empty());
    EXPECT_TRUE(m_pLevel->m_actors.empty());
}

TEST_F(CharacterManagerTest, AQuestBoardThatLeavesIsNoLongerTheQuestBoard)
{
    TestCharacter* pBoard = add(Type::Npc, 5);
    manager().setQuestBoardCharacter(pBoard);
    EXPECT_EQ(manager().getQuestBoardCharacter(), pBoard);
    // Removal by CUID also clears the separate quest board pointer, which would otherwise point to
    // a character that has left.
    manager().removeCharacter(5);
    EXPECT_EQ(manager().getQuestBoardCharacter(), nullptr);
}

TEST_F(CharacterManagerTest, ACharacterIsNearTheOwnOneCloserThanSixHundred)
{
    // The limit is strict: 599 along one axis is near, and exactly 600 along the other is not.
    // CUID 9 was never added and gives false.
    add(Type::SelfPlayer, kSelf)->setPosition(engine::Vec2(0, 0));
    add(Type::Player, 7)->setPosition(engine::Vec2(599, 0));
    add(Type::Player, 8)->setPosition(engine::Vec2(0, 600));
    EXPECT_TRUE(manager().isSelfCharacterRangeInCharacter(7));
    EXPECT_FALSE(manager().isSelfCharacterRangeInCharacter(8));
    EXPECT_FALSE(manager().isSelfCharacterRangeInCharacter(9));
}

TEST_F(CharacterManagerTest, CharactersAddedBeforeTheLandscapeStandOnItOnceItComes)
{
    // Without a landscape the actor is attached nowhere. Setting one later has to go through the
    // characters already present, or those that appeared first would never stand on it.
    manager().setLevelAccessor(nullptr);
    TestCharacter* pPlayer = add(Type::Player, 7);
    EXPECT_TRUE(m_pLevel->m_actors.empty());
    manager().setLevelAccessor(m_pLevel);
    EXPECT_EQ(m_pLevel->m_actors, std::vector<const jqv::Actor*>{pPlayer->getActor().get()});
}

TEST_F(CharacterManagerTest, NoCharactersNodeFindsNoTag)
{
    // A missing node turns the tag lookup into null, while adding still registers the character by
    // CUID, just without a parent.
    manager().setToAddNode(nullptr);
    EXPECT_EQ(manager().getCharacterByTag(3), nullptr);
    TestCharacter* pPlayer = add(Type::Player, 7);
    EXPECT_EQ(pPlayer->getParent(), nullptr);
    EXPECT_EQ(manager().getCharacter(7), pPlayer);
}

TEST_F(CharacterManagerTest, AWarpsDestinationStartsTheAreaEmptyWithANewNodeAndNoLandscape)
{
    add(Type::Player, 7, 3);
    add(Type::Enemy, 8);
    // Kept only to compare its address with that of the node made by the warp.
    engine::Node* pOldNode = manager().getCharactersNode();
    // The result is not used. The call makes sure the Player view was asked for before the warp,
    // so that a view kept across it would be noticed below.
    manager().getCharactersByType(Type::Player);

    // The warp has two steps. Its beginning only sets the warping state and leaves the characters
    // in place; they go when the destination's data arrives.
    EXPECT_TRUE(manager().onWarpBegan(jqv::warp::WarpData()));
    EXPECT_TRUE(manager().isWarping());
    EXPECT_NE(manager().getCharacter(7), nullptr);
    EXPECT_TRUE(manager().onWarpInfoReceived(jqv::warp::WarpDestinationData()));

    EXPECT_FALSE(manager().isWarping());
    EXPECT_EQ(manager().getCharacter(7), nullptr);
    EXPECT_EQ(manager().getCharacter(8), nullptr);
    EXPECT_TRUE(manager().getCharactersByType(Type::Player).empty());
    EXPECT_TRUE(m_pLevel->m_actors.empty());
    ASSERT_NE(manager().getCharactersNode(), nullptr);
    EXPECT_NE(manager().getCharactersNode(), pOldNode);
    EXPECT_EQ(manager().getCharactersNode()->getChildrenCount(), 0u);
    // Without a landscape a new character stands nowhere until the new terrain sets one.
    add(Type::Player, 9);
    EXPECT_TRUE(m_pLevel->m_actors.empty());
    EXPECT_EQ(manager().getCharacter(9)->getLevelAccessor(), nullptr);
}

// The handlers of the server's field object messages.
class CharacterManagerMessageTest : public charactertest::FieldKindsFixture {
protected:
    // The two coordinates become x and z of the character's position. The index becomes the tag of
    // another player, but not of the own one.
    void playerAppears(std::uint64_t cuid, unsigned index, const std::string& name = "P")
    {
        auto pMessage = appear<jqv::PlayerAppear>(cuid, 40.0f, 60.0f, 90);
        pMessage->uIndex = index;
        pMessage->strName = name;
        pMessage->fRunVelocity = 100.0f;
        manager().playerAppear(pMessage.get());
    }
    // Bit 1 of the attributes asks for an active enemy and bit 2 for the kill counter, so 3 asks
    // for both. The active enemy's state and range are filled in for plain enemies too.
    void enemyAppears(std::uint64_t cuid, int attributes, unsigned int killCount = 4)
    {
        auto pMessage = appear<jqv::EnemyAppear>(cuid);
        pMessage->symbolId = 11;
        pMessage->level = 5;
        pMessage->attributes = attributes;
        pMessage->killCount = killCount;
        pMessage->activeEnemyParam.activeState = GmClProto::e_ActiveEnemyState(1);
        pMessage->activeEnemyParam.targetArea = 3;
        manager().enemyAppear(pMessage.get());
    }
    // Sends no attributes, so these symbols get no kill counter; countingSymbolAppears below asks
    // for one.
    void symbolAppears(std::uint64_t cuid, const std::string& name)
    {
        auto pMessage = appear<jqv::BattleEffectAppear>(cuid);
        pMessage->strName = name;
        manager().battleSymbolAppear(pMessage.get());
    }
};

TEST_F(CharacterManagerMessageTest, EachAppearMessageMakesItsKindAtItsPlaceTagAndZOrder)
{
    struct Case {
        const char* what;
        std::function<void()> send;
        std::uint64_t cuid;
        Type type;
        int tag;
    };
    // Each case has its own CUID, because the characters pile up in one manager. The index 4 is
    // sent for both players, yet the own one is expected with tag 0. Kinds without an index keep
    // -1.
    const Case cases[] = {
        {"another player", [&] { playerAppears(21, 4); }, 21, Type::Player, 4},
        {"the own player", [&] { playerAppears(charactertest::kOwnCUID, 4, "Me"); }, charactertest::kOwnCUID,
         Type::SelfPlayer, 0},
        {"an NPC", [&] { manager().npcAppear(appear<jqv::NpcAppear>(22).get()); }, 22, Type::Npc, -1},
        {"an enemy", [&] { enemyAppears(23, 0); }, 23, Type::Enemy, -1},
        {"an active enemy", [&] { enemyAppears(24, 1); }, 24, Type::ActiveEnemy, -1},
        {"a counting enemy", [&] { enemyAppears(25, 2); }, 25, Type::Enemy, -1},
        {"a counting active enemy", [&] { enemyAppears(26, 3); }, 26, Type::ActiveEnemy, -1},
        {"a warp", [&] { manager().warpSymbolAppear(appear<jqv::WarpEffectAppear>(27).get()); }, 27,
         Type::WarpSymbol, -1},
        {"a battle symbol", [&] { symbolAppears(28, "S"); }, 28, Type::BattleSymbol, -1},
    };
    for (const Case& c : cases) {
        c.send();
        jqv::character::Character* pCharacter = manager().getCharacter(c.cuid);
        ASSERT_NE(pCharacter, nullptr) << c.what;
        EXPECT_EQ(pCharacter->type(), c.type) << c.what;
        EXPECT_EQ(pCharacter->getTag(), c.tag) << c.what;
        EXPECT_EQ(pCharacter->getLocalZOrder(), CharacterManager::kAppearZOrder) << c.what;
        EXPECT_EQ(pCharacter->getAreaUID(), charactertest::kAreaUID) << c.what;
        EXPECT_EQ(manager().getCharactersByType(c.type).count(c.cuid), 1u) << c.what;
        // A running node has entered the scene, which goes beyond being known to the manager.
        EXPECT_TRUE(pCharacter->isRunning()) << c.what;
    }
    // The own player's name is also passed on to OwnManager.
    EXPECT_EQ(jqv::OwnManager::getInstance()->getName(), "Me");
    EXPECT_EQ(manager().getSelfCharacter(), manager().getCharacter(charactertest::kOwnCUID));
    const jqv::Vector3 position = manager().getCharacter(21)->getPosition3();
    // The message's second coordinate arrives as z, since the field lies in the x-z plane.
    EXPECT_FLOAT_EQ(position.x, 40.0f);
    EXPECT_FLOAT_EQ(position.z, 60.0f);
    const std::pair<std::uint64_t, int> attributes[] = {{23, 0}, {24, 1}, {25, 2}, {26, 3}};
    // The attribute bits have to reach the enemy unchanged, also where bit 1 picked another class.
    for (const auto& [cuid, bits] : attributes) {
        EXPECT_EQ(dynamic_cast<jqv::character::Enemy*>(manager().getCharacter(cuid))->getAttributes(), bits)
            << cuid;
    }
    // 4 is the helper's default count, which reaches the enemy from the message.
    EXPECT_EQ(dynamic_cast<jqv::character::Enemy*>(manager().getCharacter(25))->getKillCount(), 4u);
}

// The messages with the kill counter's layout patched in and the layout scripts' bindings open.
class CharacterManagerKillCountTest : public CharacterManagerMessageTest {
protected:
    CharacterManagerKillCountTest()
    {
        // A factory left by an earlier test holds its layout helpers in the Lua state it was made in.
        jqv::gui::WindowFactory::terminate();
        // With the factory gone the old Lua state can go too. The next getInstance makes a new
        // one, and the bindings are opened in it before a layout script needs them.
        engine::lua::LuaEngine::destroyInstance();
        tolua_gui_open(engine::lua::LuaEngine::getInstance()->state());
        resourcetest::StorageContents patch;
        installPatch(killcountlayout::addLayout(patch));
    }
    // The same order as in the constructor: the factory holds helpers in the Lua state, so it has
    // to end while that state still exists.
    ~CharacterManagerKillCountTest() override
    {
        jqv::gui::WindowFactory::terminate();
        engine::lua::LuaEngine::destroyInstance();
    }

    // Symbols ask for the counter by the same attribute bit as enemies, with the count in the
    // message.
    void countingSymbolAppears(std::uint64_t cuid, unsigned int killCount)
    {
        auto pMessage = appear<jqv::BattleEffectAppear>(cuid);
        pMessage->strName = "S";
        pMessage->attributes = jqv::character::Enemy::kAttributeShowKillCount;
        pMessage->killCount = killCount;
        manager().battleSymbolAppear(pMessage.get());
    }

    // Enemies and battle symbols each have their own setter, so the type is found by casts.
    // Another kind of character is left as it is.
    static void setKillCount(jqv::character::Character& character, unsigned int count)
    {
        if (auto* pEnemy = dynamic_cast<jqv::character::Enemy*>(&character)) {
            pEnemy->setKillCount(count);
        } else if (auto* pSymbol = dynamic_cast<jqv::character::BattleSymbol*>(&character)) {
            pSymbol->setKillCount(count);
        }
    }

    // The character has to be present, as the lookup is not checked. The result is null when the
    // character has no counter widget.
    static jqv::EnemyKillCount* counter(std::uint64_t cuid)
    {
        return manager().getCharacter(cuid)->getWidgetLayer()->get<jqv::EnemyKillCount>(
            jqv::kWidgetType_EnemyKillCount);
    }
};

TEST_F(CharacterManagerKillCountTest, TheServersCountShowsOverTheLevelOrNameOnlyWhileTheModelIsShown)
{
    struct Case {
        const char* what;
        std::function<void()> send;
        std::uint64_t cuid;
        // The widget the counter hangs on: the level for both sorts of enemy, the name for a
        // battle symbol.
        jqv::WidgetType under;
    };
    const Case cases[] = {
        {"an enemy", [&] { enemyAppears(25, 2, 4); }, 25, jqv::kWidgetType_CharacterLevel},
        {"an active enemy", [&] { enemyAppears(26, 3, 4); }, 26, jqv::kWidgetType_CharacterLevel},
        {"a battle symbol", [&] { countingSymbolAppears(28, 4); }, 28, jqv::kWidgetType_CharacterName},
    };
    for (const Case& c : cases) {
        c.send();
        jqv::character::Character* pCharacter = manager().getCharacter(c.cuid);
        ASSERT_NE(pCharacter, nullptr) << c.what;
        jqv::EnemyKillCount* pCounter = counter(c.cuid);
        ASSERT_NE(pCounter, nullptr) << c.what;
        EXPECT_EQ(pCounter->getParent(), pCharacter->getWidgetLayer()->get(c.under)) << c.what;
        EXPECT_EQ(pCounter->getLabel()->getNumber(), 4) << c.what;

        // Hiding the model hides the counter's window and shrinks its size to zero as well, so it
        // takes no room in the widget layer.
        pCharacter->hideModel();
        EXPECT_FALSE(pCounter->getWindow()->isVisible()) << c.what;
        EXPECT_EQ(pCounter->getContentSize(), engine::Size()) << c.what;
        // Showing the model brings back both the window and a real size, and starts the pulse.
        pCharacter->showModel(jqv::CameraMesurementData());
        EXPECT_TRUE(pCounter->getWindow()->isVisible()) << c.what;
        EXPECT_GT(pCounter->getContentSize().width, 0.0f) << c.what;
        EXPECT_TRUE(pCounter->isPulsing()) << c.what;

        // A new count while shown is hidden until the model is shown again.
        setKillCount(*pCharacter, 6);
        // The label takes the new number at once, before the window is visible again.
        EXPECT_EQ(pCounter->getLabel()->getNumber(), 6) << c.what;
        EXPECT_FALSE(pCounter->getWindow()->isVisible()) << c.what;
        pCharacter->showModel(jqv::CameraMesurementData());
        EXPECT_TRUE(pCounter->getWindow()->isVisible()) << c.what;
        // Ends with the model hidden again, to show that the new count changed nothing in how the
        // counter follows the model.
        pCharacter->hideModel();
        EXPECT_FALSE(pCounter->getWindow()->isVisible()) << c.what;
    }
}

TEST_F(CharacterManagerKillCountTest, NoCountWithoutTheAttributeAndNoneShownAtZero)
{
    // A count of 4 without the attribute bit makes no counter widget at all.
    enemyAppears(23, 0, 4);
    EXPECT_EQ(counter(23), nullptr);

    // With the bit set but a count of 0 the widget exists, yet showing the model leaves it hidden
    // and without size. Once the count rises, the widget is already there.
    enemyAppears(25, 2, 0);
    countingSymbolAppears(28, 0);
    for (const std::uint64_t cuid : {25u, 28u}) {
        jqv::EnemyKillCount* pCounter = counter(cuid);
        ASSERT_NE(pCounter, nullptr) << cuid;
        manager().getCharacter(cuid)->showModel(jqv::CameraMesurementData());
        EXPECT_FALSE(pCounter->getWindow()->isVisible()) << cuid;
        EXPECT_EQ(pCounter->getContentSize(), engine::Size()) << cuid;
    }
}

TEST_F(CharacterManagerMessageTest, ARepeatedPlayerReplacesTheEntryButARepeatedSymbolChangesNothing)
{
    // A player that appears again is taken as new: the manager logs the repeat and the second
    // message's name wins. One child in the node shows that the old character left the scene.
    playerAppears(21, 4, "old");
    playerAppears(21, 4, "new");
    EXPECT_TRUE(logged("The character having " + std::to_string(21) + " is already added."));
    EXPECT_EQ(manager().getCharacter(21)->getName(), "new");
    EXPECT_EQ(m_pNode->getChildrenCount(), 1u);

    symbolAppears(28, "first");
    jqv::character::Character* pSymbol = manager().getCharacter(28);
    // The repeated player has already logged this line in the same test, so only an unchanged
    // count can show that the symbol did not log it.
    const int before = logCount("is already added.");
    symbolAppears(28, "second");
    // The pointer is the same as before, so the second message neither replaced the symbol nor
    // made another.
    EXPECT_EQ(manager().getCharacter(28), pSymbol);
    EXPECT_EQ(logCount("is already added."), before);
}

TEST_F(CharacterManagerMessageTest, MessagesAboutAbsentCharactersLogTheirLineAndChangeNothing)
{
    using namespace jqv;
    // UID 99 belongs to nobody here. Messages with a paired id write it as (0, 99), which stands
    // for the same plain number.
    auto pUpdate = engine::RefPtr<BattleEffectUpdate>(BattleEffectUpdate::create());
    pUpdate->objectUid = 99;
    auto pShape = engine::RefPtr<CharShape>(CharShape::create());
    pShape->cuid = GmClProto::t_CUID(0, 99);
    auto pMove = engine::RefPtr<MoveReq>(MoveReq::create());
    pMove->objectuid = GmClProto::ObjectUID(0, 99);
    auto pPvP = engine::RefPtr<ObjectPvPInfo>(ObjectPvPInfo::create());
    pPvP->objectUid = 99;
    auto pEntry = engine::RefPtr<BattleEntry_Response>(BattleEntry_Response::create());
    pEntry->symbolUid = 99;
    // The first five messages name the absent 99. The last three concern the own character, which
    // this test never adds, so they carry no id.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { manager().battleSymbolUpdate(pUpdate.get()); },
         "CharacterManager battleSymbolUpdate error!  character does not exist"},
        {[&] { manager().loadShape(pShape.get()); },
         "CharacterManager loadShape error!  character does not exist"},
        {[&] { manager().moveReq(pMove.get()); },
         "CharacterManager moveReq error!  character does not exist"},
        {[&] { manager().objectPvPInfo(pPvP.get()); },
         "CharacterManager objectPvPInfo error!  character does not exist"},
        {[&] { manager().battleEntryResponse(pEntry.get()); },
         "CharacterManager battleEntry error!  character does not exist"},
        {[&] { manager().pvpBattleEntryResponse(PvPBattleEntry_Response::create()); },
         "CharacterManager pvpBattleEntry error! self character does not exist."},
        {[&] { manager().pvpBattleEntryConfirm(PvPBattleEntryConfirm::create()); },
         "CharacterManager pvpBattleEntryConfirm error! self character does not exist."},
        {[&] { manager().pvpBattleEntryResult(PvPBattleEntryResult::create()); },
         "CharacterManager pvpBattleEntryResult error! self character does not exist."},
    };
    for (const auto& [send, line] : cases) {
        send();
        // The prefix is checked with the text, because the same words at debug level would be a
        // different outcome, as with the own shape further down.
        EXPECT_TRUE(logged(std::string("[Character][Error] ") + line)) << line;
    }
    // A symbol update for a character that is no symbol logs the same line.
    playerAppears(99, 1);
    // The line was logged in the loop already, so the check is for one more than before.
    const int before = logCount("battleSymbolUpdate error!");
    manager().battleSymbolUpdate(pUpdate.get());
    EXPECT_EQ(logCount("battleSymbolUpdate error!"), before + 1);
    EXPECT_EQ(manager().getCharacters().size(), 1u);
}

TEST_F(CharacterManagerMessageTest, RoutedMessagesReachTheirCharacter)
{
    using namespace jqv;
    playerAppears(21, 4);
    // Attribute 1 makes it an ActiveEnemy, which the state and targeting messages below need.
    enemyAppears(24, 1);
    auto* pEnemy = dynamic_cast<character::ActiveEnemy*>(manager().getCharacter(24));
    ASSERT_NE(pEnemy, nullptr);

    auto pMove = engine::RefPtr<MoveReq>(MoveReq::create());
    pMove->objectuid = GmClProto::ObjectUID(0, 21);
    // The way is 100 long at velocity 100, so it is not finished within the call and the player is
    // still moving when asked.
    pMove->start = engine::Vec2(40, 60);
    pMove->end = engine::Vec2(140, 60);
    pMove->velocity = 100.0f;
    manager().moveReq(pMove.get());
    EXPECT_TRUE(manager().getCharacter(21)->isMoving());

    auto pState = engine::RefPtr<NotifyActiveEnemyState>(NotifyActiveEnemyState::create());
    pState->objectUid = 24;
    pState->state = GmClProto::e_ActiveEnemyState::TARGETING;
    manager().notifyActiveEnemyState(pState.get());
    EXPECT_EQ(pEnemy->getState(), GmClProto::e_ActiveEnemyState::TARGETING);

    // Only a successful answer marks the own character as targeted.
    auto pAnswer = engine::RefPtr<ActiveEnemyTarget_Response>(ActiveEnemyTarget_Response::create());
    pAnswer->objectUid = 24;
    // Results 0 and 2 come before 1, so the mark seen at the end can only come from the success
    // and the first two passes start without one.
    for (const auto& [result, targeting] : {std::pair{0, false}, {2, false}, {1, true}}) {
        pAnswer->result = result;
        manager().activeEnemyTargetResponse(pAnswer.get());
        EXPECT_EQ(pEnemy->isTargeting(), targeting) << result;
    }

    auto pPvP = engine::RefPtr<ObjectPvPInfo>(ObjectPvPInfo::create());
    pPvP->objectUid = 21;
    pPvP->teamInfo.iTeamID = 2;
    pPvP->continuousWinCount = 3;
    manager().objectPvPInfo(pPvP.get());
    // The player has no PvP data until the message creates it, so the pointer is checked before
    // the team id.
    ASSERT_NE(manager().getCharacter(21)->getPvPInfo(), nullptr);
    EXPECT_EQ(manager().getCharacter(21)->getPvPInfo()->getTeamID(), 2);

    auto pGone = engine::RefPtr<CharacterDisapper>(CharacterDisapper::create());
    pGone->objectuid = GmClProto::ObjectUID(0, 21);
    // The disappear message has to take the player out of its kind's view as well as out of the
    // registry.
    manager().disappear(pGone.get());
    EXPECT_EQ(manager().getCharacter(21), nullptr);
    EXPECT_EQ(manager().getCharactersByType(Type::Player).count(21), 0u);
}

TEST_F(CharacterManagerMessageTest, TheOwnShapeAndBattleRecordAreKeptWhileTheOwnCharacterIsAway)
{
    using namespace jqv;
    auto pShape = engine::RefPtr<CharShape>(CharShape::create());
    // The own CUID is split into the pair that the message carries.
    pShape->cuid = GmClProto::pairFromUInt64<GmClProto::t_CUID>(charactertest::kOwnCUID);
    pShape->shape.iSkinColor = 3;
    manager().loadShape(pShape.get());
    // The server sends it so before the first warp: no error.
    EXPECT_TRUE(logged("[Character][Debug] CharacterManager loadShape error!  character does not exist"));
    EXPECT_FALSE(logged("[Character][Error] CharacterManager loadShape"));
    // Comparing the whole shape, with a skin colour of 3 set above, shows that it was stored
    // although no character could take it.
    EXPECT_TRUE(OwnManager::getInstance()->getShapeInfo().equals(ShapeInfo(pShape->shape)));

    // With no own character in the manager, the record goes to OwnManager, where it can be read
    // until the character is there.
    auto pRecord = engine::RefPtr<NotifyPvPBattleRecord>(NotifyPvPBattleRecord::create());
    pRecord->characterUid = charactertest::kOwnCUID;
    pRecord->battlePointNow = 120;
    pRecord->battlePointGain = 20;
    manager().notifyPvPBattleRecord(pRecord.get());
    ASSERT_NE(OwnManager::getInstance()->getPvPBattleRecord(), nullptr);
    EXPECT_EQ(OwnManager::getInstance()->getPvPBattleRecord()->now, 120);
}

TEST_F(CharacterManagerMessageTest, APartyMembersEncounterLogsItsRange)
{
    auto pMessage = engine::RefPtr<jqv::PartyMemberEncount>(jqv::PartyMemberEncount::create());
    // This handler's only trace in the test is its log line, so the range is checked through the
    // text.
    pMessage->battleInRange = 40;
    manager().partyMemberEncount(pMessage.get());
    EXPECT_TRUE(logged("CharacterManager::partyMemberEncount range : 40"));
}

// One object of each of the twenty kinds through the network's event: each reaches its handler.
TEST_F(CharacterManagerMessageTest, EveryHandledKindReachesItsHandlerThroughTheNetworksEvent)
{
    using namespace jqv;
    // The event table is indexed by the kind. The pointer is only lent: the caller's reference
    // lives until the dispatch call has ended.
    const auto dispatch = [](int kind, NetworkObject* pObject) {
        NetworkManager::event[static_cast<std::size_t>(kind)].dispatch(pObject);
    };
    // `make` builds the object when its turn comes, and `reached` looks for the trace its handler
    // leaves: a character, a changed value or a log line.
    struct Case {
        int kind;
        std::function<engine::RefPtr<NetworkObject>()> make;
        std::function<bool()> reached;
    };
    // For messages that name an absent character, the handler's own log line proves that it ran.
    const auto missing = [this](const char* line) { return [this, line] { return logged(line); }; };
    // Returns a check to be run later, after the dispatch, since the character does not exist
    // while the table is built.
    const auto present = [](std::uint64_t cuid) {
        return [cuid] { return CharacterManager::getInstance().getCharacter(cuid) != nullptr; };
    };
    // Sets the UID on any message type that has an objectUid and wraps it in the common reference
    // type.
    const auto withUid = [](auto* pObject, std::uint64_t uid) {
        pObject->objectUid = uid;
        return engine::RefPtr<NetworkObject>(pObject);
    };
    // The order matters. Player 31 from the first case is needed by the name, position and battle
    // record cases, and the warp symbol 34 has to appear before the disappear case can remove it.
    // CUIDs 98 and 99 are never added.
    const Case cases[] = {
        {S_GMCL_PLAYER_APPEAR, [] { return engine::RefPtr<NetworkObject>(appear<PlayerAppear>(31).get()); },
         present(31)},
        {S_GMCL_NPC_APPEAR, [] { return engine::RefPtr<NetworkObject>(appear<NpcAppear>(32).get()); },
         present(32)},
        {S_GMCL_ENEMY_APPEAR, [] { return engine::RefPtr<NetworkObject>(appear<EnemyAppear>(33).get()); },
         present(33)},
        {S_GMCL_WARP_EFFECT_APPEAR,
         [] { return engine::RefPtr<NetworkObject>(appear<WarpEffectAppear>(34).get()); }, present(34)},
        {S_GMCL_FIELD_BATTLE_EFFECT_APPEAR,
         [] { return engine::RefPtr<NetworkObject>(appear<BattleEffectAppear>(35).get()); }, present(35)},
        {S_GMCL_FIELD_BATTLE_EFFECT_UPDATE, [&] { return withUid(BattleEffectUpdate::create(), 99); },
         missing("battleSymbolUpdate error!")},
        {S_GMCL_PLAYER_FIELD_NAME_UPDATE,
         [] {
             auto* pMessage = PlayerFieldNameUpdate::create();
             pMessage->cuid = GmClProto::t_CUID(0, 31);
             pMessage->tFieldNameInfo.iNameColor = 2;
             return engine::RefPtr<NetworkObject>(pMessage);
         },
         [] {
             auto* pPlayer =
                 dynamic_cast<character::Player*>(CharacterManager::getInstance().getCharacter(31));
             // The cast is checked first, so a missing player gives a failed expectation and not a
             // crash.
             return pPlayer && pPlayer->getFieldNameInfo().getNameColorIndex() == 2;
         }},
        {S_GMCL_OBJECT_DISAPPEAR,
         [] {
             auto* pMessage = CharacterDisapper::create();
             pMessage->objectuid = GmClProto::ObjectUID(0, 34);
             return engine::RefPtr<NetworkObject>(pMessage);
         },
         [] { return CharacterManager::getInstance().getCharacter(34) == nullptr; }},
        {S_GMCL_CHAR_SHAPE,
         [] {
             auto* pMessage = CharShape::create();
             pMessage->cuid = GmClProto::t_CUID(0, 98);
             return engine::RefPtr<NetworkObject>(pMessage);
         },
         missing("loadShape error!")},
        {S_GMCL_CHAR_MOVE_REQ,
         [] {
             auto* pMessage = MoveReq::create();
             pMessage->objectuid = GmClProto::ObjectUID(0, 98);
             return engine::RefPtr<NetworkObject>(pMessage);
         },
         missing("moveReq error!")},
        {S_GMCL_CHAR_POS_MODIFY,
         [] {
             auto* pMessage = PosModify::create();
             pMessage->objectuid = GmClProto::ObjectUID(0, 31);
             pMessage->tPos = engine::Vec2(3, 4);
             return engine::RefPtr<NetworkObject>(pMessage);
         },
         [] {
             const Vector3 position = CharacterManager::getInstance().getCharacter(31)->getPosition3();
             return position.x != 0.0f || position.z != 0.0f;
         }},
        {S_GMCL_OBJECT_PVP_INFO, [&] { return withUid(ObjectPvPInfo::create(), 98); },
         missing("objectPvPInfo error!")},
        {C_GMCL_BATTLE_ENTRY_REQ_Response,
         [] {
             auto* pMessage = BattleEntry_Response::create();
             pMessage->symbolUid = 98;
             return engine::RefPtr<NetworkObject>(pMessage);
         },
         missing("battleEntry error!")},
        {C_GMCL_PVP_BATTLE_ENTRY_REQ_Response,
         [] { return engine::RefPtr<NetworkObject>(PvPBattleEntry_Response::create()); },
         missing("pvpBattleEntry error!")},
        {S_GMCL_PVP_BATTLE_ENTRY_CONFIRM_REQ,
         [] { return engine::RefPtr<NetworkObject>(PvPBattleEntryConfirm::create()); },
         missing("pvpBattleEntryConfirm error!")},
        {S_GMCL_PVP_BATTLE_ENTRY_REQ_RESULT,
         [] { return engine::RefPtr<NetworkObject>(PvPBattleEntryResult::create()); },
         missing("pvpBattleEntryResult error!")},
        {S_GMCL_BATTLE_PARTY_MEMBER_ENCOUNT,
         [] {
             auto* pMessage = PartyMemberEncount::create();
             pMessage->battleInRange = 17;
             return engine::RefPtr<NetworkObject>(pMessage);
         },
         missing("partyMemberEncount range : 17")},
        {C_GMCL_ACTIVE_ENEMY_TARGET_Response,
         [] {
             auto* pMessage = ActiveEnemyTarget_Response::create();
             pMessage->objectUid = 36;
             // Result 1 is the success that marks the own character as targeted. The next case
             // starts from this mark.
             pMessage->result = 1;
             return engine::RefPtr<NetworkObject>(pMessage);
         },
         [] {
             auto* pEnemy =
                 dynamic_cast<character::ActiveEnemy*>(CharacterManager::getInstance().getCharacter(36));
             return pEnemy && pEnemy->isTargeting();
         }},
        {S_GMCL_NOTIFY_ACTIVE_ENEMY_STATE,
         [] {
             auto* pMessage = NotifyActiveEnemyState::create();
             pMessage->objectUid = 36;
             pMessage->state = GmClProto::e_ActiveEnemyState::RETURNING;
             return engine::RefPtr<NetworkObject>(pMessage);
         },
         [] {
             auto* pEnemy =
                 dynamic_cast<character::ActiveEnemy*>(CharacterManager::getInstance().getCharacter(36));
             // Turning back has to set the state and also end the targeting begun by the case
             // before.
             return pEnemy && pEnemy->getState() == GmClProto::e_ActiveEnemyState::RETURNING &&
                    !pEnemy->isTargeting();
         }},
        {S_GMCL_PVP_BATTLEPOINT,
         [] {
             auto* pMessage = NotifyPvPBattleRecord::create();
             pMessage->characterUid = 31;
             pMessage->battlePointNow = 7;
             return engine::RefPtr<NetworkObject>(pMessage);
         },
         [] {
             // Player 31 is present and not the own one, so the record is kept on the character
             // itself.
             const auto& pRecord = CharacterManager::getInstance().getCharacter(31)->getPvPBattleRecord();
             return pRecord && pRecord->now == 7;
         }},
    };
    // Ties the table to the manager's own list: a kind added there without a case here, or the
    // reverse, fails at this line.
    ASSERT_EQ(std::size(cases), CharacterManager::handledEventKinds().size());
    // Enemy 36 has to exist, and as an active one, before the two targeting cases run.
    enemyAppears(36, 1);
    for (const Case& c : cases) {
        // The temporary reference keeps the object alive until the handlers have returned.
        dispatch(c.kind, c.make().get());
        EXPECT_TRUE(c.reached()) << "kind " << c.kind;
    }
    // Once terminated the manager hears none of them.
    manager().terminate();
    // This is the same kind that made player 31 above. It now has to leave no character, because
    // terminate took the manager off the event.
    dispatch(S_GMCL_PLAYER_APPEAR, appear<PlayerAppear>(41).get());
    EXPECT_EQ(manager().getCharacter(41), nullptr);
    // The manager is a single shared instance, so it is made to listen again before the test ends.
    manager().initialize();
}

} // namespace
