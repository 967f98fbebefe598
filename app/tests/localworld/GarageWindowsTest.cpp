#include "localworld/GarageWindows.h"

#include "localworld/Pictures.h"

#include "WorldWindowsFixture.h"

#include "garage/gui/GarageDepositConfirmWindow.h"
#include "garage/gui/GarageSelectedItemListWindow.h"
#include "gui/Button.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The garage's layouts as the world packages them.
class LocalWorldGarageWindowsTest : public localworldtest::WorldWindowsFixture {
protected:
    void SetUp() override
    {
        startWindows({vardel::localworld::pictures(), vardel::localworld::garageWindows()});
    }
};

// The pop-ups' cancel and decide buttons, which a deposit or take-out disables under its notice, look
// disabled then: their greyed plate shows in place of their colour.
TEST_F(LocalWorldGarageWindowsTest, ThePopUpsButtonsLookDisabledWhenDisabled)
{
    for (const char* layout : {jqv::garage::GarageSelectedItemListWindow::kLayoutFile,
                               jqv::garage::GarageDepositConfirmWindow::kLayoutFile}) {
        const engine::RefPtr<jqv::gui::Component> pRoot = build(layout);
        ASSERT_TRUE(pRoot) << layout;
        for (const char* name : {"buttonCancel", "buttonDecision"}) {
            SCOPED_TRACE(std::string(layout) + " " + name);
            auto* pButton = pRoot->findChildComponentByName<jqv::gui::Button>(name);
            ASSERT_NE(pButton, nullptr);
            ASSERT_NE(pButton->getDisabledComponent(), nullptr);
            pButton->setEnabled(false);
            EXPECT_TRUE(pButton->getDisabledComponent()->isVisible());
            EXPECT_FALSE(pButton->getNormalComponent()->isVisible());
            pButton->setEnabled(true);
            EXPECT_FALSE(pButton->getDisabledComponent()->isVisible());
            EXPECT_TRUE(pButton->getNormalComponent()->isVisible());
        }
    }
}

} // namespace
