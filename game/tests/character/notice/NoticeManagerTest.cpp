/*
 * Checks that level changes are parked as notices and later played as effects on the characters'
 * models. recv() only stores a notice; execute() turns the stored ones into an action queue on
 * each present character, and the harness frames then play that queue until it removes itself. The
 * notice manager is a single shared instance, so the fixture initializes it for each test and
 * terminates it afterwards.
 */
#include "../FieldKindsFixture.h"

#include "character/Character.h"
#include "character/actor/CharacterActor.h"
#include "character/effect/LevelModifyActionQueue.h"
#include "character/effect/SingleEffect.h"
#include "character/notice/NoticeManager.h"
#include "network/field/PlayerAppear.h"

#include "protocol/login_social_field/t_arrLevelModifyExtendEffectID.h"

#include <gtest/gtest.h>

namespace {

using charactertest::FieldKindsFixture;
using jqv::character::LevelModifyActionQueue;
using jqv::character::NoticeManager;
using jqv::character::SingleEffect;

class NoticeManagerTest : public FieldKindsFixture {
protected:
    // Only 61 and 62 appear on the field. Any other id stands for a character that is absent when
    // its notice is executed.
    NoticeManagerTest()
    {
        notices().initialize();
        for (const std::uint64_t cuid : {61u, 62u}) {
            manager().playerAppear(appear<jqv::PlayerAppear>(cuid).get());
        }
    }
    // Runs before the base fixture is torn down, so the notices go while the characters still
    // exist.
    ~NoticeManagerTest() override { notices().terminate(); }

    static NoticeManager& notices() { return NoticeManager::getInstance(); }

    // Parks one level change with the given number of extended effect ids; 0 leaves the list
    // empty, which makes a plain level-up.
    static void levelUp(std::uint64_t cuid, int effects)
    {
        GmClProto::t_arrLevelModifyExtendEffectID extend;
        for (int i = 0; i < effects; ++i) {
            extend.add(GmClProto::e_LevelModifyExtendEffectID(1));
        }
        notices().recv(GmClProto::pairFromUInt64<GmClProto::ObjectUID>(cuid), "n", 4, 5, extend);
    }

    // The effect queue standing on the character's model, or null.
    LevelModifyActionQueue* queueOf(std::uint64_t cuid) const
    {
        // The queue is an ordinary child of the model, so it is found by its type. The character
        // must be on the field, as it is not checked here.
        for (engine::Node* pChild : manager().getCharacter(cuid)->getActor()->getModel().getChildren()) {
            if (auto* pQueue = dynamic_cast<LevelModifyActionQueue*>(pChild)) {
                return pQueue;
            }
        }
        return nullptr;
    }
};

TEST_F(NoticeManagerTest, NoticesWaitForTheirTaskAndOneExecutePlaysEachInItsOwnQueue)
{
    levelUp(61, 0);
    levelUp(62, 2);
    // Character 63 never appeared; its notice is still accepted and only falls away in execute().
    levelUp(63, 1);
    EXPECT_EQ(notices().getContainer(NoticeManager::kNoticeType_LevelModify)->size(), 3u);
    EXPECT_EQ(queueOf(61), nullptr) << "nothing plays before the presentation task";

    notices().execute();
    EXPECT_EQ(notices().getContainer(NoticeManager::kNoticeType_LevelModify)->size(), 0u)
        << "every notice is done, the absent character's dropped";
    LevelModifyActionQueue* pPlain = queueOf(61);
    LevelModifyActionQueue* pAbility = queueOf(62);
    ASSERT_NE(pPlain, nullptr);
    ASSERT_NE(pAbility, nullptr);
    EXPECT_EQ(pPlain->getLocalZOrder(), jqv::character::NoticeInfoLevelModify::kQueueZOrder);
    EXPECT_EQ(pPlain->getActionCount(), 1u);
    // One action for the level-up and one for the ability effect: the two ids sent for 62 do not
    // add an action each.
    EXPECT_EQ(pAbility->getActionCount(), 2u);
    EXPECT_TRUE(pAbility->isRunning());

    // The level-up plays first, the ability effect only after it; then the queue leaves.
    ASSERT_TRUE(harness.runUntil([&] { return pAbility->isStarted(); }, 600));
    EXPECT_EQ(pAbility->getActionCount(), 2u);
    ASSERT_TRUE(harness.runUntil([&] { return pAbility->getActionCount() == 1u; }, 600));
    ASSERT_TRUE(harness.runUntil([&] { return queueOf(62) == nullptr && queueOf(61) == nullptr; }, 600));
}

TEST_F(NoticeManagerTest, ClearingDropsTheParkedLevelChanges)
{
    levelUp(61, 0);
    // Clearing another type leaves the level change parked, which the size of 1 proves.
    notices().clearNotice(1);
    EXPECT_EQ(notices().getContainer(NoticeManager::kNoticeType_LevelModify)->size(), 1u);
    notices().clearNotice(NoticeManager::kNoticeType_LevelModify);
    // With the container cleared, execute() finds nothing to play and puts no queue on the model.
    notices().execute();
    EXPECT_EQ(queueOf(61), nullptr);
}

// An effect whose animation cannot be loaded counts as played, so the effects behind it still play.
TEST_F(NoticeManagerTest, AnEffectThatCannotLoadIsSkipped)
{
    engine::RefPtr<LevelModifyActionQueue> pQueue(LevelModifyActionQueue::create());
    engine::RefPtr<SingleEffect> pMissing(SingleEffect::create("motion/efc/none.qxan", jqv::MultiID()));
    engine::RefPtr<SingleEffect> pLevelUp(
        SingleEffect::create(jqv::character::NoticeInfoLevelModify::kLevelUpPath, jqv::MultiID()));
    // The null action is added between the two effects to show that it does not hold up the queue
    // either: the count reaches 1 with only the level-up left.
    pQueue->addAction(pMissing.get());
    pQueue->addAction(nullptr);
    pQueue->addAction(pLevelUp.get());
    m_pNode->addChild(pQueue.get());
    pQueue->setRunning(true);
    ASSERT_TRUE(harness.runUntil([&] { return pQueue->getActionCount() == 1u; }, 600));
    EXPECT_TRUE(pMissing->isPlayEnd());
    // The player exists only once the animation has loaded, so it is tested for null before its
    // visibility.
    ASSERT_TRUE(
        harness.runUntil([&] { return pLevelUp->getPlayer() && pLevelUp->getPlayer()->isVisible(); }, 600));
    // The queue takes itself off its parent when it is empty. The local references keep it and its
    // effects alive for these last checks.
    ASSERT_TRUE(harness.runUntil([&] { return pQueue->getParent() == nullptr; }, 600));
    EXPECT_TRUE(pLevelUp->isPlayEnd());
}

} // namespace
