// The front HUD's battle counters are the battle's: the death-limit counter counting the server's deaths
// and the party's remaining-lives counter following the remain-life event.
#include "../../../hud/FrontHudFixture.h"
#include "game/testing/resource/DdsFileWriter.h"

#include "battle/BattleSystem.h"
#include "battle/BoutEventRemainLife.h"
#include "battle/BoutSystem.h"
#include "battle/ui/DeathLimitCounter.h"
#include "battle/ui/RemainingLivesCounter.h"
#include "hud/DefaultFrontHUD.h"
#include "network/port/OwnPort.h"
#include "startup/adapters/hud/HudBattleWidgets.h"

#include "engine/base/RefPtr.h"
#include "game/testing/flash/FlashDocumentFixtures.h"
#include "game/testing/port/ScopedPort.h"

#include <gtest/gtest.h>

namespace {

using jqv::DefaultFrontHUD;

// Used both as the logged-in character and as the character in the remain-life event, which makes
// that event the own character's.
constexpr std::uint64_t kLogin = 77;

class LoggedIn : public jqv::OwnPort {
public:
    std::uint64_t getLoginCUID() const override { return kLogin; }
};

class HudBattleCountersTest : public FrontHudFixture {
protected:
    // The HUD ends in the destructor body, while the widget and own ports, being members, are
    // still installed.
    ~HudBattleCountersTest() override { DefaultFrontHUD::terminate(); }

    void addFiles(resourcetest::StorageContents& package) override
    {
        // One plain 8 by 8 picture, 4 * 8 * 8 = 256 bytes of the value 220, serves all five
        // texture paths. The tests need the textures to load and do not look at their content.
        DdsFileWriter file = DdsFileWriter::rgba8(8, 8);
        file.pixels.assign(4 * 8 * 8, 220);
        const std::string texture = resourcetest::textOf(file.bytes());
        qxan::data::Document loss = testkit::flashDocument(16, 16, 30);
        testkit::addFrame(testkit::addLayer(*loss.mutable_movieclip(), "loss", 15),
                          qxan::data::FRAME_TYPE_STATIC, 0, 15, 30);
        for (const char* pPath : {"gui/Battle/death_count_00.dds", "gui/Battle/death_count_01.dds",
                                  "gui/Battle/life_count_00.dds", "gui/Battle/life_count_01.dds",
                                  "gui/Battle/life_count_02.dds"}) {
            package.file(pPath, texture);
        }
        package.file(jqv::RemainingLivesCounter::kHudAnimationPath,
                     resourcetest::textOf(testkit::serialize(loss)));
    }

    // The files must be in the package before the HUD is created, so start comes first. The result
    // is null when the HUD could not be created, and callers assert on it before use.
    DefaultFrontHUD* hud()
    {
        start();
        DefaultFrontHUD* pHud = DefaultFrontHUD::getInstance();
        if (pHud) {
            m_pRoot->addChildComponent(pHud);
        }
        return pHud;
    }

    testkit::ScopedPort<jqv::BattleWidgetsPort> m_widgets{std::make_unique<jqv::HudBattleWidgets>()};
    testkit::ScopedPort<jqv::OwnPort> m_own{std::make_unique<LoggedIn>()};
};

TEST_F(HudBattleCountersTest, TheDeathLimitCounterCountsTheServersDeaths)
{
    DefaultFrontHUD* pHud = hud();
    ASSERT_NE(pHud, nullptr);
    // Starts with one death out of a limit of three. The single step below makes it two, so the
    // finished counter has three slots and two crosses, five children in all.
    jqv::BattleSystem::addDeathLimitCounter(1, 3);
    auto* pCounter = dynamic_cast<jqv::DeathLimitCounter*>(pHud->getDeathLimitCounter());
    ASSERT_NE(pCounter, nullptr);
    jqv::BattleSystem::activateDeathLimitCounter();
    EXPECT_TRUE(pCounter->isActive());
    jqv::BattleSystem::stepDeathLimitCounter();
    EXPECT_EQ(pCounter->getDeaths(), 2u);
    // Textures arrive over several frames, so the wait is bounded and ends when they are there.
    // The extra second lets the counter finish building its crosses before the children are
    // counted.
    ASSERT_TRUE(harness().runUntil([pCounter] { return pCounter->hasTextures(); }, 200));
    harness().runFor(1.0);
    EXPECT_EQ(pCounter->getChildComponents()->size(), 5u) << "three slots and two crosses";
    // Removing the counter through the battle must also clear the HUD's pointer to it.
    jqv::BattleSystem::removeDeathLimitCounter();
    EXPECT_EQ(pHud->getDeathLimitCounter(), nullptr);
}

TEST_F(HudBattleCountersTest, TheOwnCharactersRemainLifeEventStepsThePartysCounter)
{
    DefaultFrontHUD* pHud = hud();
    ASSERT_NE(pHud, nullptr);
    jqv::BattleSystem::addRemainingLivesCounter(3, 3);
    jqv::BattleSystem::activateRemainingLivesCounter();
    auto* pLives = dynamic_cast<jqv::RemainingLivesCounter*>(pHud->getRemainingLivesCounter());
    ASSERT_NE(pLives, nullptr);
    // The event is run only after the textures have loaded, so that it meets a counter that is
    // fully set up.
    ASSERT_TRUE(harness().runUntil([pLives] { return pLives->hasTextures(); }, 200));
    harness().step();

    const engine::RefPtr<jqv::BoutSystem> pBout = jqv::BoutSystem::create(5, 0, 0, 0);
    ASSERT_NE(pBout, nullptr);
    // The counter goes straight from 3 to 1. It takes its value from the event, since counting
    // down by one would give 3 - 1 = 2.
    const engine::RefPtr<jqv::BoutEventRemainLife> pEvent(
        new jqv::BoutEventRemainLife(*pBout, 1, 0, 0, kLogin, 3, 1));
    EXPECT_TRUE(pEvent->execute(0, 1.0f));
    EXPECT_EQ(pLives->getLives(), 1u);
    // The event was built on a reference to this bout; declared later, it is destroyed before the
    // bout's own pointer is.
    pBout->terminate();
}

} // namespace
