#include "StartupFixture.h"

#include "character/Character.h"
#include "character/CharacterManager.h"
#include "character/OwnManager.h"
#include "field/input/IPlayerCharacter.h"
#include "network/field/NpcAppear.h"
#include "network/field/PlayerAppear.h"
#include "network/port/FeaturePorts.h"
#include "startup/HudFieldCharacters.h"
#include "startup/HudOwnCharacter.h"
#include "startup/SceneFieldCharacters.h"

#include "engine/testing/Harness.h"

#include "protocol/common/ObjectUID.h"
#include "protocol/runtime/PairValue.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using jqv::character::CharacterManager;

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
    const std::shared_ptr<jqv::field::IPlayerCharacter> pPlayer = scene.getOwnPlayer();
    ASSERT_NE(pPlayer, nullptr);
    EXPECT_EQ(pPlayer->getNode(), manager.getSelfCharacter());
    EXPECT_TRUE(hud.hasSelfCharacter());
    EXPECT_FALSE(hud.isSelfMoving());
    pPlayer->move(engine::Vec2(), engine::Vec2(200, 0), nullptr);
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

} // namespace
