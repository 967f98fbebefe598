/*
 * Checks how the scene's and the HUD's adapters answer from the one process-wide CharacterManager.
 * The tests play the server's part: they hand appear messages to the manager, step the harness a
 * frame where positions matter, and then ask the adapter. The login id in OwnManager decides which
 * appearing player is the own one, so it is set before that player appears. A character removed
 * from the manager is gone from the adapters' answers too. The manager outlives a single test,
 * which is why several tests restore or terminate it at their end.
 */
#include "StartupFixture.h"

#include "../character/FieldKindsFixture.h"

#include "../resource/ResourceManagerFixture.h"
#include "game/testing/flash/TableFixtures.h"

#include "character/Character.h"
#include "character/CharacterManager.h"
#include "character/Enemy.h"
#include "character/OwnManager.h"
#include "character/OwnManagerPort.h"
#include "character/actor/CharacterActor.h"
#include "field/input/IPlayerCharacter.h"
#include "flash/table/MotionTbl.h"
#include "network/battle/EnemyAppear.h"
#include "network/field/NpcAppear.h"
#include "network/field/PlayerAppear.h"
#include "network/port/FeaturePorts.h"
#include "network/port/OwnPort.h"
#include "startup/adapters/hud/HudFieldCharacters.h"
#include "startup/adapters/hud/HudOwnCharacter.h"
#include "startup/adapters/scene/SceneFieldCharacters.h"

#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "game/testing/port/ScopedPort.h"

#include "protocol/common/ObjectUID.h"
#include "protocol/runtime/PairValue.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using jqv::character::CharacterManager;

// Compares the adapter's node with the manager's and asks twice, so a node made afresh for the
// scene would fail even if it were usable.
TEST(FieldCharactersAdapters, TheFieldSceneGetsTheManagersCharactersNodeEveryTime)
{
    engine::testing::Harness harness;
    jqv::SceneFieldCharacters characters;
    engine::Node* pNode = characters.getCharactersNode();
    ASSERT_NE(pNode, nullptr);
    EXPECT_EQ(pNode, CharacterManager::getInstance().getCharactersNode());
    EXPECT_EQ(pNode, characters.getCharactersNode());
    // The scene waits until the server has put the own character on the field.
    EXPECT_FALSE(characters.hasOwnCharacter());
    CharacterManager::getInstance().setToAddNode(nullptr);
}

TEST(FieldCharactersAdapters, TheOptionPagesCountBecomesTheDisplayLimit)
{
    jqv::HudFieldCharacters characters;
    const unsigned before = CharacterManager::getInstance().getDisplayLimiter().getLimit();
    // The option page counts in int and the limiter in unsigned. A negative count has to become 0:
    // a plain conversion of -5 would give 4294967291 with a 32-bit unsigned.
    const std::pair<int, unsigned> counts[] = {{12, 12u}, {0, 0u}, {-5, 0u}};
    for (const auto& [count, limit] : counts) {
        characters.setDisplayLimitOfCharacters(count);
        EXPECT_EQ(CharacterManager::getInstance().getDisplayLimiter().getLimit(), limit) << count;
    }
    CharacterManager::getInstance().setDisplayLimitOfCharacters(before);
}

TEST(FieldCharactersAdapters, TheStartUpAnswersTheSceneAndTheOptionPageFromTheCharacterManager)
{
    StartupFixture startup;
    // The port hands out an interface reference. The dynamic_cast on its address gives null unless
    // the installed object is this adapter or derives from it.
    EXPECT_NE(
        dynamic_cast<jqv::SceneFieldCharacters*>(&jqv::FeaturePorts::get<jqv::FieldSceneCharactersPort>()),
        nullptr);
    EXPECT_NE(dynamic_cast<jqv::HudFieldCharacters*>(&jqv::FeaturePorts::get<jqv::FieldCharactersPort>()),
              nullptr);
}

// The started game with the own character and an NPC on the field, as the server puts them there.
TEST(FieldCharactersAdapters, TheSceneAndTheHudReachTheOwnCharacterWhileItIsOnTheField)
{
    StartupFixture startup;
    constexpr std::uint64_t kOwn = 0x0000000100000002ull;
    constexpr std::uint64_t kNpc = 0x0000000100000009ull;
    CharacterManager& manager = CharacterManager::getInstance();
    manager.initialize();
    // Knowing the login id does not yet count as having an own character: the answers below stay
    // empty until the player appears.
    jqv::OwnManager::getInstance()->setLoginCUID(kOwn);
    jqv::SceneFieldCharacters scene;
    jqv::HudOwnCharacter hud;
    EXPECT_FALSE(scene.hasOwnCharacter());
    EXPECT_EQ(scene.getOwnPlayer(), nullptr);
    EXPECT_FALSE(hud.hasSelfCharacter());

    engine::RefPtr<jqv::PlayerAppear> pOwn(jqv::PlayerAppear::create());
    pOwn->objectuid = GmClProto::pairFromUInt64<GmClProto::ObjectUID>(kOwn);
    pOwn->fRunVelocity = 100.0f;
    manager.playerAppear(pOwn.get());
    engine::RefPtr<jqv::NpcAppear> pNpc(jqv::NpcAppear::create());
    pNpc->objectuid = GmClProto::pairFromUInt64<GmClProto::ObjectUID>(kNpc);
    manager.npcAppear(pNpc.get());

    EXPECT_TRUE(scene.hasOwnCharacter());
    // This pointer is held past the removal below, so the last check can see the control still
    // answering while its node becomes null.
    const std::shared_ptr<jqv::field::IPlayerCharacter> pPlayer = scene.getOwnPlayer();
    ASSERT_NE(pPlayer, nullptr);
    EXPECT_EQ(pPlayer->getNode(), manager.getSelfCharacter());
    EXPECT_TRUE(hud.hasSelfCharacter());
    EXPECT_FALSE(hud.isSelfMoving());
    pPlayer->move(engine::Vec2(), engine::Vec2(200, 0), nullptr);
    // Compares the two answers with each other instead of with true: what is demanded is that the
    // HUD and the player control agree.
    EXPECT_EQ(hud.isSelfMoving(), pPlayer->isMoving());

    // A tap that hits no NPC talks to none.
    const engine::Vec2 onNpc = manager.getCharacter(kNpc)->getPosition();
    EXPECT_FALSE(scene.talkToNpcAt(onNpc + engine::Vec2(1000, 1000)));
    manager.removeCharacter(kOwn);
    EXPECT_FALSE(scene.hasOwnCharacter());
    EXPECT_FALSE(hud.hasSelfCharacter());
    EXPECT_EQ(pPlayer->getNode(), nullptr) << "the control lets a character that left go";
    manager.terminate();
}

// The own character and NPCs on the field over a motion table whose one object is touched in a
// box 40 wide and 80 high above its feet.
class NpcTapTest : public resourcetest::ResourceManagerFixture {
protected:
    static constexpr std::uint64_t kOwn = 0x0000000100000002ull;

    // The order matters: the storage holds the motion table before MotionTbl starts, the login id
    // is known before the own player appears, and the characters node is in the scene before a
    // character is put on the field.
    NpcTapTest()
    {
        motionTbl::data::Root root;
        root.set_version(1);
        testkit::addMotionType(root, "F_STAND_FRONT", 1);
        root.add_paths("stand_front");
        motionTbl::data::MotionObject& object = testkit::addMotionObject(root, "figure", 0, 0, 1);
        testkit::addMotionElement(object, 0, 0);
        // The rectangle is x, y, width and height with y running downwards: x from -20 to 20, y
        // from -80 to 0. On the screen, where y runs upwards, that is 0 to 80 above the position.
        testkit::setMotionRect(object.mutable_fieldtouchrange(), -20, -80, 40, 80);
        startWith(resourcetest::StorageContents().file(
            "system/motion.tbl", resourcetest::textOf(testkit::serializeMessage(root))));
        jqv::MotionTbl::initialize("./");
        jqv::OwnManager::initialize();
        jqv::OwnManager::getInstance()->setLoginCUID(kOwn);
        manager().initialize();
        m_pNode = manager().createCharactersNode();
        manager().setToAddNode(m_pNode.get());
        m_harness.scene().addChild(m_pNode.get());
        engine::RefPtr<jqv::PlayerAppear> pOwn(jqv::PlayerAppear::create());
        pOwn->objectuid = GmClProto::pairFromUInt64<GmClProto::ObjectUID>(kOwn);
        manager().playerAppear(pOwn.get());
    }

    // The manager lets its characters go while OwnManager and MotionTbl still exist, and it
    // forgets the node before the node leaves the scene. The members, with the port among them,
    // are destroyed after this body.
    ~NpcTapTest() override
    {
        manager().terminate();
        manager().setToAddNode(nullptr);
        m_pNode->removeFromParent();
        jqv::OwnManager::terminate();
        jqv::MotionTbl::terminate();
    }

    static CharacterManager& manager() { return CharacterManager::getInstance(); }

    // The NPC the server put on the field, standing at the screen position.
    jqv::character::Character& npcAt(std::uint64_t cuid, float x, float y)
    {
        engine::RefPtr<jqv::NpcAppear> pNpc(jqv::NpcAppear::create());
        pNpc->objectuid = GmClProto::pairFromUInt64<GmClProto::ObjectUID>(cuid);
        manager().npcAppear(pNpc.get());
        jqv::character::Character& npc = *manager().getCharacter(cuid);
        // Without a landscape the field's display pass leaves the place on the screen as it is set.
        npc.setPosition(engine::Vec2(x, y));
        m_harness.step();
        return npc;
    }

    testkit::ScopedPort<jqv::OwnPort> m_own{std::make_unique<jqv::OwnManagerPort>()};
    engine::RefPtr<engine::Node> m_pNode;
    jqv::SceneFieldCharacters m_scene;
};

TEST_F(NpcTapTest, ATapOnAnNpcTalksOnlyWithinItsTalkRangeOfTheOwnCharacter)
{
    const engine::Vec2 self = manager().getSelfCharacter()->getPosition();
    jqv::character::Character& near = npcAt(0x0000000100000009ull, 100.0f, 0.0f);
    jqv::character::Character& far = npcAt(0x000000010000000Aull, 3000.0f, 0.0f);
    ASSERT_LT(near.getPosition().distance(self), 250.0f);
    ASSERT_GT(far.getPosition().distance(self), 250.0f);

    const engine::Vec2 intoTheBox(0.0f, 40.0f);
    struct Case {
        engine::Vec2 point;
        bool talks;
    };
    // The tap at (0, 40) is the middle of the near NPC's box and talks. The one at (21, 40) is one
    // past the half width of 20 and misses. The last hits the far NPC's box, so only the distance
    // refuses it.
    const Case cases[] = {
        {near.getPosition() + intoTheBox, true},
        {near.getPosition() + engine::Vec2(21.0f, 40.0f), false},
        {far.getPosition() + intoTheBox, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(m_scene.talkToNpcAt(c.point), c.talks) << c.point.x << "," << c.point.y;
    }
}

// The own character at the map's origin with enemies and NPCs appearing around it, as the server
// puts them on the field.
class FieldTargetsTest : public charactertest::FieldKindsFixture {
protected:
    FieldTargetsTest()
    {
        manager().playerAppear(appear<jqv::PlayerAppear>(charactertest::kOwnCUID).get());
        m_harness.step();
    }

    // The enemy at the screen offset from the own character: without a landscape the display pass
    // leaves the place on the screen as it is set.
    void enemyAt(std::uint64_t cuid, float dx, float dy, bool active)
    {
        engine::RefPtr<jqv::EnemyAppear> pEnemy = appear<jqv::EnemyAppear>(cuid);
        pEnemy->attributes = active ? jqv::character::Enemy::kAttributeActive : 0;
        manager().enemyAppear(pEnemy.get());
        manager().getCharacter(cuid)->setPosition(manager().getSelfCharacter()->getPosition() +
                                                  engine::Vec2(dx, dy));
        m_harness.step();
    }

    // Id 0 stands for no node, the expected answer without enemies. For another id the character
    // must still be on the field, as the lookup is dereferenced at once.
    static engine::Node* actorNode(std::uint64_t cuid)
    {
        return cuid != 0 ? manager().getCharacter(cuid)->getActor()->getNode() : nullptr;
    }

    jqv::SceneFieldCharacters m_scene;
};

// The field's tutorial points at the enemy nearest to the own character, of either kind.
TEST_F(FieldTargetsTest, TheNearestEnemyOfEitherKindIsTheOneTheTutorialPointsAt)
{
    struct Enemy {
        std::uint64_t cuid;
        float dx;
        float dy;
        bool active;
    };
    struct Case {
        const char* name;
        std::vector<Enemy> enemies;
        std::uint64_t nearest;
    };
    // Distances are straight lines: in the first mixed case (300, 300) is about 424 away, (-100,
    // 100) about 141 and (500, 0) is 500, so 0x22 wins from the middle of the list. An enemy at
    // distance 0 counts as well.
    const Case cases[] = {
        {"no enemy", {}, 0},
        {"one far enemy", {{0x20, 3000.0f, 0.0f, false}}, 0x20},
        {"the nearer of two", {{0x20, 400.0f, 0.0f, false}, {0x21, 0.0f, -150.0f, false}}, 0x21},
        {"an active enemy nearer than a plain one",
         {{0x20, 300.0f, 300.0f, false}, {0x22, -100.0f, 100.0f, true}, {0x21, 500.0f, 0.0f, false}},
         0x22},
        {"a plain enemy nearer than an active one",
         {{0x22, 0.0f, 600.0f, true}, {0x20, 50.0f, 0.0f, false}},
         0x20},
        {"the enemy standing on the own character",
         {{0x20, 200.0f, 0.0f, false}, {0x21, 0.0f, 0.0f, false}},
         0x21},
    };
    for (const Case& c : cases) {
        for (const Enemy& e : c.enemies) {
            enemyAt(e.cuid, e.dx, e.dy, e.active);
        }
        EXPECT_EQ(m_scene.getNearestEnemyNode(), actorNode(c.nearest)) << c.name;
        // The next case uses the ids again, so the enemies leave, but only after the comparison,
        // which still looks them up.
        for (const Enemy& e : c.enemies) {
            manager().removeCharacter(e.cuid);
        }
    }
}

// An enemy stays on the field 100 away, so the null answer comes from the missing own character
// and not from an empty field.
TEST_F(FieldTargetsTest, WithoutTheOwnCharacterNoEnemyIsNearest)
{
    enemyAt(0x20, 100.0f, 0.0f, false);
    manager().removeCharacter(charactertest::kOwnCUID);
    EXPECT_EQ(m_scene.getNearestEnemyNode(), nullptr);
}

// Being an NPC is not enough: the manager has to be told which character is the board. The test
// does not take that back, so removing the character must also end its role.
TEST_F(FieldTargetsTest, TheQuestBoardNodeIsTheBoardCharactersActorWhileItIsOnTheField)
{
    EXPECT_EQ(m_scene.getQuestBoardNode(), nullptr) << "no board";
    constexpr std::uint64_t kNpc = 0x0000000100000009ull;
    manager().npcAppear(appear<jqv::NpcAppear>(kNpc, 100.0f, 0.0f).get());
    jqv::character::Character& npc = *manager().getCharacter(kNpc);
    EXPECT_EQ(m_scene.getQuestBoardNode(), nullptr) << "an NPC that is not the board";

    manager().setQuestBoardCharacter(&npc);
    EXPECT_EQ(m_scene.getQuestBoardNode(), npc.getActor()->getNode());

    manager().removeCharacter(kNpc);
    EXPECT_EQ(m_scene.getQuestBoardNode(), nullptr) << "the board left the field";
}

} // namespace
