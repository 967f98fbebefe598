#include "FieldCharacterFixture.h"

#include "character/CharacterManager.h"
#include "character/OwnManager.h"
#include "character/actor/CharacterActor.h"
#include "field/actor/ILevelAccessor.h"

#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using charactertest::TestCharacter;
using jqv::character::CharacterManager;
using jqv::character::Type;

constexpr std::uint64_t kSelf = 0x0000000100000002ull;

// A landscape that records which actors stand on it.
class RecordingLevel : public jqv::ILevelAccessor {
public:
    void attachActor(const std::shared_ptr<jqv::Actor>& pActor) override { m_actors.push_back(pActor.get()); }
    void detachActor(const std::shared_ptr<jqv::Actor>& pActor) override
    {
        m_actors.erase(std::remove(m_actors.begin(), m_actors.end(), pActor.get()), m_actors.end());
    }
    bool shouldBeDisplayedOn(const std::shared_ptr<jqv::Actor>& /*pActor*/) const override { return true; }
    bool validateUpdatePosition(const jqv::Vector3& /*from*/, const jqv::Vector3& to,
                                jqv::Vector3& corrected) const override
    {
        corrected = to;
        return true;
    }
    bool isValidPosition(const jqv::Vector3& /*position*/) const override { return true; }

    std::vector<const jqv::Actor*> m_actors;
};

class CharacterManagerTest : public testing::Test {
protected:
    CharacterManagerTest()
    {
        jqv::OwnManager::initialize();
        jqv::OwnManager::getInstance()->setLoginCUID(kSelf);
        manager().initialize();
        manager().setToAddNode(manager().createCharactersNode().get());
        manager().setLevelAccessor(m_pLevel);
    }
    ~CharacterManagerTest() override
    {
        manager().terminate();
        manager().setLevelAccessor(nullptr);
        manager().setToAddNode(nullptr);
        jqv::OwnManager::terminate();
    }

    static CharacterManager& manager() { return CharacterManager::getInstance(); }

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
    EXPECT_EQ(m_pLevel->m_actors, std::vector<const jqv::Actor*>{pPlayer->getActor().get()});
    EXPECT_EQ(manager().getSelfCharacter(), nullptr);
    TestCharacter* pSelf = add(Type::SelfPlayer, kSelf);
    EXPECT_EQ(manager().getSelfCharacter(), pSelf);
}

TEST_F(CharacterManagerTest, ASecondCharacterOfOneCUIDReplacesTheFirstEverywhere)
{
    add(Type::Player, 7);
    EXPECT_EQ(manager().getCharactersByType(Type::Player).size(), 1u);
    TestCharacter* pNew = add(Type::Enemy, 7);
    EXPECT_EQ(manager().getCharacter(7), pNew);
    EXPECT_TRUE(manager().getCharactersByType(Type::Player).empty());
    EXPECT_EQ(manager().getCharactersByType(Type::Enemy).count(7), 1u);
    EXPECT_EQ(manager().getCharactersNode()->getChildrenCount(), 1u);
    EXPECT_EQ(pNew->getParent(), manager().getCharactersNode());
    EXPECT_EQ(m_pLevel->m_actors, std::vector<const jqv::Actor*>{pNew->getActor().get()});
}

TEST_F(CharacterManagerTest, ARemovedCharacterLeavesItsKindsViewTheSceneAndTheLandscape)
{
    add(Type::Player, 7);
    add(Type::Player, 8);
    EXPECT_EQ(manager().getCharactersByType(Type::Player).size(), 2u);
    manager().removeCharacter(7);
    EXPECT_EQ(manager().getCharacter(7), nullptr);
    EXPECT_EQ(manager().getCharactersByType(Type::Player).count(7), 0u);
    EXPECT_EQ(manager().getCharactersNode()->getChildrenCount(), 1u);
    EXPECT_EQ(m_pLevel->m_actors.size(), 1u);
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
    manager().removeCharacter(5);
    EXPECT_EQ(manager().getQuestBoardCharacter(), nullptr);
}

TEST_F(CharacterManagerTest, ACharacterIsNearTheOwnOneCloserThanSixHundred)
{
    add(Type::SelfPlayer, kSelf)->setPosition(engine::Vec2(0, 0));
    add(Type::Player, 7)->setPosition(engine::Vec2(599, 0));
    add(Type::Player, 8)->setPosition(engine::Vec2(0, 600));
    EXPECT_TRUE(manager().isSelfCharacterRangeInCharacter(7));
    EXPECT_FALSE(manager().isSelfCharacterRangeInCharacter(8));
    EXPECT_FALSE(manager().isSelfCharacterRangeInCharacter(9));
}

TEST_F(CharacterManagerTest, CharactersAddedBeforeTheLandscapeStandOnItOnceItComes)
{
    manager().setLevelAccessor(nullptr);
    TestCharacter* pPlayer = add(Type::Player, 7);
    EXPECT_TRUE(m_pLevel->m_actors.empty());
    manager().setLevelAccessor(m_pLevel);
    EXPECT_EQ(m_pLevel->m_actors, std::vector<const jqv::Actor*>{pPlayer->getActor().get()});
}

TEST_F(CharacterManagerTest, NoCharactersNodeFindsNoTag)
{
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
    engine::Node* pOldNode = manager().getCharactersNode();
    manager().getCharactersByType(Type::Player);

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

} // namespace
