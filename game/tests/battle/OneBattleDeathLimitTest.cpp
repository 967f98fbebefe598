// The one-battle run under a death limit, on the real front HUD: the bout's set-up puts the counter
// with its slots and the deaths so far on the HUD, the server's count steps it, and the battle's result
// of the death limit lays its window over the bout and plays the failed battle's animation.
#include "../hud/FrontHudFiles.h"
#include "FrontHudOnStage.h"
#include "OneBattleFixture.h"
#include "game/testing/resource/DdsFileWriter.h"

#include "battle/ui/BoutResultWindowDeathLimit.h"
#include "battle/ui/DeathLimitCounter.h"
#include "flash/player/FlashPlayer.h"
#include "gui/SolidColorRectangle.h"

#include "game/testing/flash/FlashDocumentFixtures.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace onebattle;
using jqv::BoutResultWindowDeathLimit;
using jqv::DeathLimitCounter;

class OneBattleDeathLimitTest : public OneBattleEndToEndTest {
protected:
    OneBattleDeathLimitTest()
    {
        resourcetest::StorageContents files;
        hudfiles::addFrontHud(files);
        DdsFileWriter slot = DdsFileWriter::rgba8(8, 8);
        slot.pixels.assign(4 * 8 * 8, 220);
        const std::string texture = resourcetest::textOf(slot.bytes());
        files.file("gui/Battle/death_count_00.dds", texture).file("gui/Battle/death_count_01.dds", texture);
        qxan::data::Document miss = testkit::flashDocument(16, 16, 30);
        testkit::addFrame(testkit::addLayer(*miss.mutable_movieclip(), "miss", 30),
                          qxan::data::FRAME_TYPE_STATIC, 0, 30, 30);
        files.file(BoutResultWindowDeathLimit::kAnimationPath,
                   resourcetest::textOf(testkit::serialize(miss)));
        installPatch(files);
        m_deadCount = 1;
        m_deadCountLimit = 3;
    }

    DeathLimitCounter* counter() const
    {
        return dynamic_cast<DeathLimitCounter*>(m_pHud ? m_pHud->getDeathLimitCounter() : nullptr);
    }

    // The crosses on the counter's slots.
    static int crosses(const DeathLimitCounter& counter)
    {
        int count = 0;
        for (const engine::Node* pChild : counter.getChildren()) {
            count += pChild->getTag() == DeathLimitCounter::kCrossTag ? 1 : 0;
        }
        return count;
    }

    // On the bout field's component layer, which the bout's low UI window carries.
    BoutResultWindowDeathLimit* resultWindow() const
    {
        for (const auto& pChild : *bout().getLowUIWindow()->getChildComponents()) {
            if (auto* pWindow = dynamic_cast<BoutResultWindowDeathLimit*>(pChild.get())) {
                return pWindow;
            }
        }
        return nullptr;
    }

    battletest::FrontHudOnStage m_frontHud;
    jqv::DefaultFrontHUD* m_pHud = nullptr;
};

TEST_F(OneBattleDeathLimitTest, TheCounterFollowsTheServersDeathsAndTheLimitsResultShowsItsWindow)
{
    m_pHud = m_frontHud.show(m_harness.scene(), 1.0f);
    ASSERT_NE(m_pHud, nullptr);
    ASSERT_NO_FATAL_FAILURE(enterBattle());
    DeathLimitCounter* pCounter = counter();
    ASSERT_NE(pCounter, nullptr) << "the bout's set-up puts it on the HUD";
    EXPECT_EQ(pCounter->getLimit(), 3u);
    EXPECT_EQ(pCounter->getDeaths(), 1u);
    EXPECT_FALSE(pCounter->isActive());

    ASSERT_NO_FATAL_FAILURE(enterCharacters());
    EXPECT_TRUE(pCounter->isActive()) << "activated by the arrival";
    ASSERT_TRUE(m_harness.runUntil([pCounter] { return pCounter->hasTextures(); }, 200));
    m_harness.runFor(1.0);
    EXPECT_EQ(crosses(*pCounter), 1) << "the death so far, after the three slots";

    // The player's second death: the server's count steps the counter at once.
    beginSequence(12);
    send(procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_BOUT_EVENT_UPDATE_DEAD_COUNT_LIMIT, header(80, clock()), 2,
                   3));
    endSequence();
    ASSERT_TRUE(m_harness.runUntil([pCounter] { return pCounter->getDeaths() == 2u; }));
    m_harness.step();
    EXPECT_EQ(crosses(*pCounter), 2);

    // The battle ends on the limit: the result of the death limit lays its window over the bout's centre.
    GmClProto::t_BattleResultInfo lost;
    lost.eBattleResultType = GmClProto::e_BattleResultType(1);
    send(procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_RESULT, uid<GmClProto::t_BattleSystemUID>(kBattle), lost,
                   static_cast<unsigned>(BattleSystem::kResultEffectDeathLimit)));
    ASSERT_TRUE(m_server.awaitDispatch());
    ASSERT_TRUE(m_harness.runUntil([this] { return resultWindow() != nullptr; }, 60));
    BoutResultWindowDeathLimit& window = *resultWindow();
    EXPECT_EQ(window.getLocalZOrder(), BattleSystem::kResultWindowPriority);
    EXPECT_EQ(window.getPosition(), engine::Vec2(480.0f, 320.0f));
    ASSERT_TRUE(m_harness.runUntil([&window] { return window.getPlayer() != nullptr; }, 200));
    m_harness.runFor(0.6);
    EXPECT_EQ(window.getBackground()->getOpacity(), BoutResultWindowDeathLimit::kBackgroundOpacity);
    EXPECT_TRUE(window.getPlayer()->isVisible());

    m_pScene->onFinalizeEnd();
    EXPECT_FALSE(BattleSystem::isInitialized());
    EXPECT_EQ(m_pHud->getDeathLimitCounter(), nullptr) << "the battle's end takes the counter away";
}

} // namespace
