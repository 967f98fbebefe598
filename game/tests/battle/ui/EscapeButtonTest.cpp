// The escape button's readiness and the confirmation's single answer.
#include "../CommandFixture.h"

#include "base/object/CCMakeShared.h"
#include "battle/BattleSceneLink.h"
#include "battle/BoutCharacter.h"
#include "battle/BoutEventDead.h"
#include "battle/ui/EscapeButton.h"
#include "battle/ui/EscapeConfirmMenu.h"
#include "battle/ui/ItemChargeGauge.h"
#include "battle/ui/ItemEPCostInfo.h"
#include "battle/ui/ItemSelectorView.h"
#include "game/testing/port/ScopedPort.h"
#include "gui/Image.h"
#include "gui/Window.h"
#include "gui/WindowManager.h"
#include "network/port/OwnPort.h"
#include "system/input/KeypadEventDispatcher.h"

#include <gtest/gtest.h>

namespace {

// Here the escape button is taken from its skill data through readiness to the confirmation window
// and its answer. The fixture brings a party into a running bout and links a window layer to
// WindowManager, where an opened EscapeConfirmMenu can be searched for. Tests give the hero an
// escape skill, step frames until the button has judged charge and EP, then press it. Opening the
// question makes the bout inoperative; cancelling makes it operative again.
class EscapeButtonTest : public battletest::CommandFixture {
protected:
    EscapeButtonTest()
    {
        jqv::gui::WindowManager::initialize();
        m_pWindows = jqv::cc_make_shared(jqv::gui::Window::create());
        m_harness.scene().addChild(m_pWindows.get(), 2);
        // The manager has to be initialized before a root window is linked to it, and windows
        // opened later are drawn under this root.
        jqv::gui::WindowManager::linkToRender(m_pWindows);
        appearParty();
        EXPECT_TRUE(waitForBout());
        addItem(0x10, 0, 1, {skill(11, 1, 0, 600000)});
    }

    ~EscapeButtonTest() override
    {
        // Teardown runs against the order of setup: open windows end first, then the root is
        // unlinked and taken from the scene, and the manager goes last.
        jqv::gui::WindowManager::terminateAllWindowSync();
        jqv::gui::WindowManager::unlinkToRender();
        m_pWindows->removeFromParent();
        jqv::gui::WindowManager::terminate();
    }

    // The escape skill as the server gives it, on the HUD.
    jqv::EscapeButton& escape(unsigned int uid, unsigned int energy, std::uint64_t castable)
    {
        // The cost travels as the last argument of skill() and is weighed against the hero's EP;
        // castable is the time from which the skill may be used.
        m_pBout->addEscapeSkillInfo(kHero, skill(uid, 0, 2, castable, 1000, energy));
        jqv::EscapeButton& button = *selector().getEscapeButton();
        m_pUIRoot->addChildComponent(&button);
        return button;
    }

    void setEnergy(int energy) { characters().getCharacterByCUID(kHero)->setEnergyPoint(energy, 100); }

    // Presses through the button's callback, then steps up to 30 frames until the window can be
    // found. The result is null if none opened, so callers assert on it.
    std::shared_ptr<jqv::EscapeConfirmMenu> openMenu(jqv::EscapeButton& button)
    {
        button.callbackEscapeButton(nullptr, nullptr);
        std::shared_ptr<jqv::EscapeConfirmMenu> pMenu;
        m_harness.runUntil(
            [&pMenu] {
                pMenu = jqv::gui::WindowManager::searchWindow<jqv::EscapeConfirmMenu>();
                return pMenu != nullptr;
            },
            30);
        return pMenu;
    }

    std::shared_ptr<jqv::gui::Window> m_pWindows;
};

TEST_F(EscapeButtonTest, WithoutAnEscapeSkillTheButtonShowsItsMarkAndStaysGrey)
{
    // A skill uid of 0 stands for having no escape skill, and even a castable time of 0 does not
    // make the button usable.
    jqv::EscapeButton& button = escape(0, 0, 0);
    m_harness.step(10);
    EXPECT_TRUE(button.getNoSkillMarker()->isVisible());
    EXPECT_FALSE(button.isTouchEnabled());
    EXPECT_FALSE(button.isUsable());
    // The back key takes the same way as a press, so it must not open the question either.
    manager().onTouchBackKeyInBattle();
    m_harness.step(5);
    EXPECT_EQ(jqv::gui::WindowManager::searchWindow<jqv::EscapeConfirmMenu>(), nullptr);
}

TEST_F(EscapeButtonTest, TooLittleEpShowsTheCostInRedAndTheChargedButtonStaysShut)
{
    jqv::EscapeButton& button = escape(90, 30, now() + 200);
    setEnergy(10);
    // Waiting until 50 past the castable time rules out the charge as the reason for refusal. What
    // remains is the EP: 10 against a cost of 30.
    ASSERT_TRUE(m_harness.runUntil([&button, this] { return now() > button.getCastableTime() + 50; }, 600));
    m_harness.step();
    EXPECT_FALSE(button.isUsable());
    EXPECT_FALSE(button.isTouchEnabled());
    EXPECT_FALSE(button.getChargeGauge()->isVisible()) << "charged";
    for (engine::Node* pPart : button.getEPCostInfo()->getChildren()) {
        EXPECT_EQ(pPart->getColor(), engine::Color3B(225, 0, 0));
    }
    // EP equal to the cost is enough. The button judges it again in its frame update, hence the
    // step before the checks.
    setEnergy(30);
    m_harness.step();
    EXPECT_TRUE(button.isUsable());
    EXPECT_TRUE(button.isTouchEnabled());
}

TEST_F(EscapeButtonTest, TheMenuAnswersOnlyAfterItsFadeInAndOnlyOnce)
{
    jqv::EscapeButton& button = escape(90, 0, 0);
    ASSERT_TRUE(m_harness.runUntil([&button] { return button.isUsable(); }, 60));
    // The battle scene's back key presses the button.
    EXPECT_TRUE(jqv::BattleSceneLink().onTouchBackKeyInBattle());
    const std::shared_ptr<jqv::EscapeConfirmMenu> pMenu = openMenu(button);
    ASSERT_NE(pMenu, nullptr);
    EXPECT_FALSE(button.isCastableTimeSet()) << "the readiness rests while the question is open";

    jqv::KeypadEventDispatcher::EventInfo back{jqv::KeypadEventDispatcher::kKeyBack};
    // Both ways of cancelling are tried during the fade-in. Had either been taken, the bout would
    // be operative again.
    pMenu->onKeypadClicked(&back);
    pMenu->callbackCancel(nullptr, nullptr);
    EXPECT_FALSE(m_pBout->isOperative()) << "nothing answers before 0.35 s";

    ASSERT_TRUE(m_harness.runUntil([&pMenu] { return pMenu->isOperating(); }, 60));
    pMenu->onKeypadClicked(&back);
    EXPECT_TRUE(m_pBout->isOperative()) << "the back key cancels";
    // pMenu keeps the window object alive after the first answer, so a late confirm can still be
    // delivered to it and must not request the escape.
    pMenu->callbackConfirm(nullptr, nullptr);
    EXPECT_FALSE(selector().isEscapeRequested()) << "a second answer does nothing";
    ASSERT_TRUE(m_harness.runUntil(
        [] { return jqv::gui::WindowManager::searchWindow<jqv::EscapeConfirmMenu>() == nullptr; }, 60));
}

TEST_F(EscapeButtonTest, ThePlayersDeathClosesAnOpenQuestion)
{
    // The question belongs to the player's own character, so the hero has to be the logged-in one
    // for this death to close it.
    testkit::ScopedPort<jqv::OwnPort> own{std::make_unique<jqv::OwnPort>()};
    (*own).setLoginCUID(kHero);
    jqv::EscapeButton& button = escape(90, 0, 0);
    ASSERT_TRUE(m_harness.runUntil([&button] { return button.isUsable(); }, 60));
    ASSERT_NE(openMenu(button), nullptr);
    const engine::RefPtr<jqv::BoutEventDead> pDeath(new jqv::BoutEventDead(*m_pBout, 1, 0, 0, kHero, 0));
    EXPECT_TRUE(pDeath->execute(0, 1.0f));
    EXPECT_TRUE(characters().getCharacterByCUID(kHero)->isDead());
    EXPECT_TRUE(m_harness.runUntil(
        [] { return jqv::gui::WindowManager::searchWindow<jqv::EscapeConfirmMenu>() == nullptr; }, 60));
}

TEST_F(EscapeButtonTest, TheResultClosesAnOpenQuestionAndScrollsTheBarOut)
{
    jqv::EscapeButton& button = escape(90, 0, 0);
    manager().setTapCharacter(kFront);
    // The bar must be fully scrolled in first; otherwise the inactive state checked at the end
    // would prove nothing.
    ASSERT_TRUE(m_harness.runUntil([this] { return selector().getItemSelectorView()->isActive(); }, 600));
    ASSERT_NE(openMenu(button), nullptr);
    m_pBout->goToFinishFlow(false);
    ASSERT_TRUE(m_harness.runUntil(
        [] { return jqv::gui::WindowManager::searchWindow<jqv::EscapeConfirmMenu>() == nullptr; }, 30));
    EXPECT_FALSE(selector().getItemSelectorView()->isActive());
}

} // namespace
