#include "FieldKindsFixture.h"

#include "character/Npc.h"
#include "character/SelfPlayer.h"
#include "network/field/NpcAppear.h"
#include "network/field/PlayerAppear.h"

#include <gtest/gtest.h>

namespace {

using charactertest::FieldKindsFixture;
using charactertest::kOwnCUID;
using jqv::character::Npc;

class NpcTest : public FieldKindsFixture {
protected:
    NpcTest()
    {
        manager().playerAppear(appear<jqv::PlayerAppear>(kOwnCUID).get());
        manager().npcAppear(appear<jqv::NpcAppear>(41).get());
        m_pNpc = dynamic_cast<Npc*>(manager().getCharacter(41));
        m_pSelf = manager().getSelfCharacter();
    }

    void selfAt(float x)
    {
        m_pSelf->setPosition(engine::Vec2(x, 0.0f));
        harness.step(2);
    }

    bool bubblePlaying() const
    {
        return m_pNpc->getBubble()->getState() == jqv::FlashPlayer::kStatePlaying &&
               m_pNpc->getBubble()->isVisible();
    }

    Npc* m_pNpc = nullptr;
    jqv::character::Character* m_pSelf = nullptr;
};

TEST_F(NpcTest, TheBubblePlaysWithin250StopsWithin300AndIsLeftAloneFarther)
{
    ASSERT_NE(m_pNpc, nullptr);
    ASSERT_NE(m_pSelf, nullptr);
    EXPECT_EQ(m_pNpc->type(), jqv::character::Type::Npc);
    ASSERT_TRUE(harness.runUntil([&] { return m_pNpc->getBubble() != nullptr; }, 600));
    m_pNpc->setPosition(engine::Vec2(0.0f, 0.0f));
    struct Step {
        float x;
        bool playing;
    };
    // 310 right after 200 is a jump over the stopping band: the bubble keeps playing.
    const Step steps[] = {{249.0f, true}, {260.0f, false}, {400.0f, false}, {200.0f, true}, {310.0f, true}};
    for (const Step& step : steps) {
        selfAt(step.x);
        EXPECT_EQ(bubblePlaying(), step.playing) << step.x;
    }
    EXPECT_FLOAT_EQ(m_pNpc->getDistanceWithSelfPlayer(), 310.0f);
    EXPECT_TRUE(m_pNpc->isPresentSelfPlayerWithinRange(311.0f));
}

TEST_F(NpcTest, ATapTalksOnlyWithinTheTalkRangeAndAHiddenShadow)
{
    ASSERT_NE(m_pNpc, nullptr);
    EXPECT_FALSE(m_pNpc->getShadow()->isVisible());
    m_pNpc->setPosition(engine::Vec2(0.0f, 0.0f));
    const std::pair<float, bool> cases[] = {{300.0f, false}, {250.0f, false}, {249.0f, true}, {0.0f, true}};
    for (const auto& [x, talks] : cases) {
        m_pSelf->setPosition(engine::Vec2(x, 0.0f));
        EXPECT_EQ(m_pNpc->talkedBy(), talks) << x;
    }
    manager().removeCharacter(kOwnCUID);
    EXPECT_FALSE(m_pNpc->talkedBy());
}

} // namespace
