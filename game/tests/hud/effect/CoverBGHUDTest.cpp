#include "hud/effect/CoverBGHUD.h"

#include "../HudFixture.h"

#include "gui/Button.h"

#include <gtest/gtest.h>

namespace {

using jqv::CoverBGHUD;

class CoverBGHUDTest : public HudFixture {};

TEST_F(CoverBGHUDTest, CoversItsParentInTranslucentBlackWithATouchSwallowingButton)
{
    jqv::gui::Component* pParent = addRoot();
    pParent->setContentSize(engine::Size(320, 200));
    engine::RefPtr<CoverBGHUD> pCover = CoverBGHUD::create();
    ASSERT_NE(nullptr, pCover.get());

    pParent->addChildComponent(pCover.get());

    for (engine::Node* pNode : {static_cast<engine::Node*>(pCover->getColorLayer()),
                                static_cast<engine::Node*>(pCover->getButton())}) {
        EXPECT_EQ(engine::Size(320, 200), pNode->getContentSize());
        EXPECT_EQ(0.0F, pNode->getPosition().x);
        EXPECT_EQ(0.0F, pNode->getPosition().y);
    }
    EXPECT_EQ(CoverBGHUD::kCoverOpacity, pCover->getColorLayer()->getOpacity());
    EXPECT_EQ(0, pCover->getColorLayer()->getColor().r);
    pParent->removeFromParent();
}

} // namespace
