#include "tutorial/overlay/TutorialArrow.h"

#include "TutorialOverHudFixture.h"

#include "gui/GUIEvent.h"
#include "gui/WindowManager.h"
#include "hud/HomeMenuTopPage.h"
#include "hud/menu/main/SelectorView.h"

#include "engine/pictures/Sprite.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The equipment topic's arrows over the field's HUDs, on the software device.
class TutorialArrowOverHudTest : public TutorialOverHudFixture {};

TEST_F(TutorialArrowOverHudTest, TheEquipmentArrowPointsAtTheBackHudsMenuButton)
{
    harness().usePixels();
    ASSERT_TRUE(startHud());
    auto* pLayer = dynamic_cast<jqv::TutorialHUD*>(TutorialManager::createUITutorialLayer());
    ASSERT_NE(nullptr, pLayer);
    scene().addChild(pLayer, 20);
    jqv::OwnManager::getInstance()->locallyOnFlag(62);
    jqv::gui::Button* pMenu = jqv::DefaultBackHUD::getInstance()->getMenuButton();
    ASSERT_NE(nullptr, pMenu);
    harness().step();

    TutorialManager::setCanShowEquipTutorial(true);
    TutorialManager::startEquipToMenuTutorial(pMenu);
    harness().runFor(1.5);

    auto* pArrow = dynamic_cast<jqv::TutorialArrow*>(pLayer->getChildByTag(1004));
    ASSERT_NE(nullptr, pArrow);
    EXPECT_EQ(pMenu->convertToWorldSpace(engine::Vec2()) + engine::Vec2(-5, 45), pArrow->getPosition());
    const engine::Size& size = pArrow->getArrowPicture()->getContentSize();
    const engine::Vec2 centre =
        pArrow->getArrowPicture()->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    EXPECT_EQ(engine::Color4B(250, 120, 30, 255),
              harness().pixels()->screenPixel(static_cast<int>(centre.x), static_cast<int>(centre.y)));
    if (const char* pDirectory = std::getenv("VARDEL_SHOT_DIR")) {
        EXPECT_TRUE(harness().screenshot(std::string(pDirectory) + "/tutorial_arrow_over_back_hud.png"));
    }
}

// The back HUD points at its menu button; the home menu that button opens hands the topic on to its
// selector, whose second step points at the equipment button through a hole in the mask.
TEST_F(TutorialArrowOverHudTest, TheHomeMenuSelectorTakesTheSecondStepOntoItsEquipmentButton)
{
    jqv::TutorialHUD* pLayer = startHudsAndTutorial();
    ASSERT_NE(nullptr, pLayer);
    standFlag(62);
    ownCharacterOnField();
    harness().runFor(1.0);
    ASSERT_NE(nullptr, pLayer->getChildByTag(1004));
    EXPECT_FALSE(pLayer->isShowMask());

    hud().getMenuButton()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    harness().runFor(1.5);
    ASSERT_NE(nullptr, jqv::gui::WindowManager::searchWindow<jqv::HomeMenuTopPage>());

    auto* pArrow = dynamic_cast<jqv::TutorialArrow*>(pLayer->getChildByTag(1005));
    ASSERT_NE(nullptr, pArrow);
    EXPECT_FALSE(pArrow->isClosing());
    EXPECT_TRUE(pLayer->isShowMask());
    auto* pMenuArrow = dynamic_cast<jqv::TutorialArrow*>(pLayer->getChildByTag(1004));
    EXPECT_TRUE(pMenuArrow == nullptr || pMenuArrow->isClosing());
    const jqv::menu::main::SelectorView* pSelector = jqv::DefaultFrontHUD::getInstance()->getMainMenu();
    ASSERT_NE(nullptr, pSelector);
    const jqv::gui::Button* pEquipment = pSelector->getButton(jqv::menu::main::kSelectorEvent_Equipment);
    ASSERT_NE(nullptr, pEquipment);
    // Right of the button's origin and above it, where the arrow looks down on the button.
    const engine::Vec2 origin = pEquipment->convertToWorldSpace(engine::Vec2());
    EXPECT_GT(pArrow->getPositionX(), origin.x);
    EXPECT_GT(pArrow->getPositionY(), origin.y);
}

} // namespace
