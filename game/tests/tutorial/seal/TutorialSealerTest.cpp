/*
 * Checks how icons stay sealed until a tutorial flag stands, either under a picture cover or
 * hidden, and how a flag's arrival queues an announcement. The tests seal through
 * checkIconSealByFlag, change the flag with stand, and call the check again before they look at
 * the icon or at the pending flags. The fixture's helpers supply a touchable icon, count its
 * covers and play the queued pop-ups to the end.
 */
#include "tutorial/seal/TutorialSealer.h"

#include "../TutorialFixture.h"

#include "gui/Image.h"

#include <gtest/gtest.h>

namespace {

using jqv::TutorialSealer;

class TutorialSealerTest : public TutorialFixture {
protected:
    // Touch is switched on here so that a later check can tell that the seal switched it off. The
    // 80 by 60 size fixes where a centred cover must lie.
    jqv::gui::Component* icon()
    {
        jqv::gui::Component* pIcon = placed(100, 100, 80, 60);
        pIcon->setTouchEnabled(true);
        addRoot()->addChildComponent(pIcon);
        return pIcon;
    }
    // Counts direct children only; the cast gives null for a child that is not an Image.
    static int covers(const jqv::gui::Component* pIcon)
    {
        int count = 0;
        for (engine::Node* pChild : pIcon->getChildren()) {
            count += dynamic_cast<jqv::gui::Image*>(pChild) ? 1 : 0;
        }
        return count;
    }
    // Every pop-up of the chain in order, each touched away.
    std::vector<std::string> announcements()
    {
        std::vector<std::string> shown;
        m_sealer.startPopUpUnsealWindow();
        harness().runFor(0.5);
        while (jqv::gui::Component* pPopUp = popUp(NotifyWindow::kNotifyWindowType_System)) {
            shown.push_back(popUpText(NotifyWindow::kNotifyWindowType_System));
            tapOn(pPopUp->findChildComponentByName<jqv::gui::Button>("BtnTouch"));
            harness().runFor(0.5);
            // A pop-up that will not close would keep the loop going for ever. Leaving after the
            // eleventh text makes the comparison fail instead.
            if (shown.size() > 10) {
                break;
            }
        }
        return shown;
    }

    TutorialSealer m_sealer;
};

TEST_F(TutorialSealerTest, APictureCoverIsAddedOnceCentredWhileTheIconStaysVisibleButUntouchable)
{
    jqv::gui::Component* pMenu = icon();
    // Repeated checks stand for successive frames; the second and third must find the seal already
    // there and add no further cover.
    for (int frame = 0; frame < 3; ++frame) {
        m_sealer.checkIconSealByFlag(14, pMenu, "gui/HUD/field_menu_cover.png");
    }

    EXPECT_EQ(1, covers(pMenu));
    EXPECT_EQ(1U, m_sealer.getSealCount());
    EXPECT_TRUE(pMenu->isVisible());
    EXPECT_FALSE(pMenu->isTouchEnabled());
    for (engine::Node* pChild : pMenu->getChildren()) {
        // Half of 80 by 60, the middle of the icon in its own coordinates.
        EXPECT_EQ(engine::Vec2(40, 30), pChild->getPosition());
        EXPECT_TRUE(dynamic_cast<jqv::gui::Component*>(pChild)->isTouchEnabled());
    }

    stand(14);
    m_sealer.checkIconSealByFlag(14, pMenu, "gui/HUD/field_menu_cover.png");
    EXPECT_EQ(0, covers(pMenu));
    EXPECT_TRUE(pMenu->isTouchEnabled());
    EXPECT_EQ((TutorialSealer::Pending{14}), m_sealer.getPending());
}

TEST_F(TutorialSealerTest, AHiddenSealComesBackVisibleAndTwoIconsOfOneFlagAreRestoredInOneCall)
{
    jqv::gui::Component* pShopBar = icon();
    jqv::gui::Component* pShopMenu = icon();
    m_sealer.checkIconSealByFlag(22, pShopBar, "gui/HUD/field_shop_cover.png");
    // Without a picture the icon itself is hidden, while the bar above stays visible under its
    // cover. Both seals belong to flag 22.
    m_sealer.checkIconSealByFlag(22, pShopMenu);
    EXPECT_EQ(2U, m_sealer.getSealCount());
    EXPECT_TRUE(pShopBar->isVisible());
    EXPECT_FALSE(pShopMenu->isVisible());

    stand(22);
    // Only the menu is passed, yet the bar must be released too, so the release goes by flag and
    // not by the icon given.
    m_sealer.checkIconSealByFlag(22, pShopMenu);

    EXPECT_EQ(0U, m_sealer.getSealCount());
    EXPECT_TRUE(pShopBar->isVisible());
    EXPECT_TRUE(pShopMenu->isVisible());
    EXPECT_TRUE(pShopBar->isTouchEnabled());
    EXPECT_TRUE(pShopMenu->isTouchEnabled());
    EXPECT_EQ(0, covers(pShopBar) + covers(pShopMenu));
    // Flag 22 has no announcement key, so its arrival queues nothing.
    EXPECT_TRUE(m_sealer.getPending().empty());
}

TEST_F(TutorialSealerTest, WhatIsAnnouncedDependsOnWhenTheFlagArrives)
{
    struct Case {
        int flag;
        bool standsAtFirstCheck;
        int checksBefore;
        std::size_t announced;
    };
    // Flags 30 and 46 are first checked while down and then arrive, which announces them once.
    // Flag 13 already stands at its first check, so no arrival is seen. Flag 11 arrives after
    // three checks like the others, yet announces nothing.
    for (const Case& c :
         {Case{30, false, 5, 1}, Case{46, false, 1, 1}, Case{13, true, 1, 0}, Case{11, false, 3, 0}}) {
        // A new sealer for each case keeps the pending flags of one case out of the next count.
        TutorialSealer sealer;
        fall(c.flag);
        if (c.standsAtFirstCheck) {
            stand(c.flag);
        }
        for (int i = 0; i < c.checksBefore; ++i) {
            // A null icon lets the sealer follow the flag with nothing to cover or hide, which is
            // why the seal count stays at zero.
            sealer.checkIconSealByFlag(c.flag, nullptr);
        }
        stand(c.flag);
        sealer.checkIconSealByFlag(c.flag, nullptr);
        EXPECT_EQ(c.announced, sealer.getPending().size()) << "flag " << c.flag;
        EXPECT_EQ(0U, sealer.getSealCount()) << "flag " << c.flag;
    }
}

TEST_F(TutorialSealerTest, AfterAWipeTheNextCheckSealsAgainWithANewCover)
{
    jqv::gui::Component* pMenu = icon();
    m_sealer.checkIconSealByFlag(14, pMenu, "gui/HUD/field_menu_cover.png");
    m_sealer.wipeSealMap();
    // The wipe gives the icon back although flag 14 has not arrived, and must not count as an
    // arrival.
    EXPECT_EQ(0, covers(pMenu));
    EXPECT_TRUE(pMenu->isTouchEnabled());
    EXPECT_TRUE(m_sealer.getPending().empty());

    m_sealer.checkIconSealByFlag(14, pMenu, "gui/HUD/field_menu_cover.png");
    EXPECT_EQ(1, covers(pMenu));
    EXPECT_FALSE(pMenu->isTouchEnabled());
}

TEST_F(TutorialSealerTest, PendingAnnouncementsShowOneAfterAnotherAsEachIsTouchedAway)
{
    // These first checks have to happen while the flags are down, because a flag that stands at
    // its first check is not announced.
    for (const int flag : {13, 20, 30}) {
        m_sealer.checkIconSealByFlag(flag, nullptr);
    }
    // The arrival order differs from the order of the first checks, so the expected list can tell
    // the two apart.
    for (const int flag : {30, 13, 20}) {
        stand(flag);
        m_sealer.checkIconSealByFlag(flag, nullptr);
    }

    EXPECT_EQ((std::vector<std::string>{"Quests open", "Friends open", "Equipment open"}), announcements());
    EXPECT_TRUE(m_sealer.getPending().empty());
    EXPECT_EQ(nullptr, popUp(NotifyWindow::kNotifyWindowType_System));
}

TEST_F(TutorialSealerTest, OnlyTheFifteenAnnouncedFlagsHaveAKey)
{
    int keyed = 0;
    for (int flag = 0; flag < 100; ++flag) {
        keyed += TutorialSealer::announcementKey(flag) ? 1 : 0;
    }
    EXPECT_EQ(15, keyed);
    EXPECT_STREQ("popUp_tutorial_texts.tutorial_11_2", TutorialSealer::announcementKey(50));
    // A flag can seal icons without having a key, as 22 does.
    EXPECT_EQ(nullptr, TutorialSealer::announcementKey(22));
}

TEST_F(TutorialSealerTest, TheManagerForwardsToTheRealSealer)
{
    jqv::gui::Component* pMenu = icon();
    jqv::TutorialManager::checkIconSealByFlag(14, pMenu, "gui/HUD/field_menu_cover.png");
    EXPECT_EQ(1, covers(pMenu));
    jqv::TutorialManager::wipeSealMap();
    EXPECT_EQ(0, covers(pMenu));
}

} // namespace
