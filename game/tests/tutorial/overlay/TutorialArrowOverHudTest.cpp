#include "tutorial/overlay/TutorialArrow.h"

#include "../../hud/BackHudFixture.h"

#include "character/OwnManager.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/overlay/TutorialHUD.h"
#include "tutorial/player/TutorialPlayerSet.h"

#include "engine/pictures/Sprite.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using jqv::TutorialManager;

// The equipment topic's first arrow over the field's back HUD, on the software device.
class TutorialArrowOverHudTest : public BackHudFixture {
protected:
    TutorialArrowOverHudTest()
    {
        package()
            .file("gui/tutorial/tutorial_parts01.png", png(40, 60, engine::Color4B(250, 120, 30, 255)))
            .file("gui/tutorial/tutorial_parts02.png", png(40, 60, engine::Color4B(250, 200, 30, 255)))
            .file("gui/tutorial/tutorial_font04.png", png(90, 30, engine::Color4B(255, 255, 255, 255)));
        jqv::OwnManager::initialize();
        TutorialManager::setPartsFactory(&jqv::TutorialPlayerSet::makeParts);
        TutorialManager::initialize();
    }

    ~TutorialArrowOverHudTest() override
    {
        TutorialManager::terminate();
        TutorialManager::setPartsFactory(nullptr);
        jqv::OwnManager::terminate();
    }
};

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

} // namespace
