/*
 * Follows a notification badge through its animations by running the harness for set times and
 * reading the badge's scale, visibility and number of running actions. The main fixture supplies a
 * red badge picture and puts the icon under a root component, so that time reaches it. A second
 * fixture starts with no picture, to show that the icon works without a badge. The times matter:
 * each check is placed inside a known phase of the pop-up, the wait, the squash or the shrinking.
 */
#include "PictureFixture.h"

#include "gui/Image.h"
#include "gui/NotifyUpdateIcon.h"

namespace {

using jqv::gui::NotifyUpdateIcon;

class NotifyUpdateIconTest : public PictureFixture {
protected:
    NotifyUpdateIconTest()
    {
        startWith(resourcetest::StorageContents().file(NotifyUpdateIcon::kBadgePath,
                                                       png(16, 16, engine::Color4B(230, 30, 30, 255))));
        m_pIcon = NotifyUpdateIcon::create();
        addRoot()->addChildComponent(m_pIcon);
    }

    // Dereferences the badge unchecked, so it is only for tests whose picture loads.
    jqv::gui::Image& badge() { return *m_pIcon->getBadge(); }

    NotifyUpdateIcon* m_pIcon = nullptr;
};

TEST_F(NotifyUpdateIconTest, TheBadgeWaitsHiddenOnTheIconsOrigin)
{
    ASSERT_NE(m_pIcon->getBadge(), nullptr);
    EXPECT_FALSE(badge().isVisible());
    EXPECT_EQ(badge().getAnchorPoint(), engine::Vec2(0.5f, 0.0f));
    EXPECT_EQ(badge().getParentComponent(), m_pIcon);
}

TEST_F(NotifyUpdateIconTest, ShowPopsTheBadgeUpAndThenKeepsItBouncing)
{
    m_pIcon->show();
    EXPECT_TRUE(m_pIcon->isVisible());
    // The scale is 0 at once, before any frame has run, so the badge grows from nothing.
    EXPECT_FLOAT_EQ(badge().getScaleX(), 0.0f);
    harness().runFor(0.1);
    EXPECT_TRUE(badge().isVisible());
    EXPECT_GT(badge().getScaleX(), 0.5f);
    EXPECT_LT(badge().getScaleX(), 1.4f);

    // Past the pop-up (0.17 s + 0.15 s), inside the 0.5 s wait of the loop.
    harness().runFor(0.5);
    // 0.6 s have passed: the pop-up ended at 0.32 s and the wait lasts until 0.82 s, so the badge
    // rests at its full size.
    EXPECT_FLOAT_EQ(badge().getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(badge().getScaleY(), 1.0f);
    // The first squash: towards (1.2, 0.65) over 0.25 s.
    harness().runFor(0.45);
    // At 1.05 s the squash is 0.23 s into its 0.25 s, so both scales are close to their targets.
    EXPECT_GT(badge().getScaleX(), 1.1f);
    EXPECT_LT(badge().getScaleY(), 0.8f);
    // The loop goes on: 2.4 s later the badge is at the same point of its next round.
    const float scaleY = badge().getScaleY();
    harness().runFor(2.4);
    EXPECT_NEAR(badge().getScaleY(), scaleY, 0.02f);
    EXPECT_EQ(badge().getNumberOfRunningActions(), 1u);
}

TEST_F(NotifyUpdateIconTest, ShowWhileBouncingStartsAgainFromThePopUp)
{
    m_pIcon->show();
    harness().runFor(1.0);
    m_pIcon->show();
    EXPECT_FLOAT_EQ(badge().getScaleX(), 0.0f);
    // One action means that the second show replaced the running loop; two would fight over the
    // scale.
    EXPECT_EQ(badge().getNumberOfRunningActions(), 1u);
    harness().runFor(0.5);
    EXPECT_FLOAT_EQ(badge().getScaleX(), 1.0f);
}

TEST_F(NotifyUpdateIconTest, HideShrinksTheBadgeAwayAfterItsDelayAndThenHidesTheIcon)
{
    m_pIcon->show();
    harness().runFor(1.0);
    m_pIcon->hide(0.0f);
    harness().runFor(0.1);
    EXPECT_TRUE(m_pIcon->isVisible());
    EXPECT_LT(badge().getScaleX(), 1.0f);
    // By 0.2 s the shrinking is over, and only then is the icon itself hidden.
    harness().runFor(0.1);
    EXPECT_FALSE(m_pIcon->isVisible());
    EXPECT_FALSE(badge().isVisible());

    m_pIcon->show();
    harness().runFor(0.5);
    EXPECT_TRUE(m_pIcon->isVisible());
    EXPECT_TRUE(badge().isVisible());

    // At 0.4 s the delay of 0.5 s still holds the icon; at 0.8 s the delay and the shrinking are
    // both over.
    m_pIcon->hide(0.5f);
    harness().runFor(0.4);
    EXPECT_TRUE(m_pIcon->isVisible());
    harness().runFor(0.4);
    EXPECT_FALSE(m_pIcon->isVisible());
}

TEST_F(NotifyUpdateIconTest, HideOnAnIconNotShownOnlyStopsTheBadge)
{
    m_pIcon->show();
    harness().runFor(1.0);
    m_pIcon->setVisible(false);
    m_pIcon->hide(0.0f);
    EXPECT_EQ(badge().getNumberOfRunningActions(), 0u);
    harness().runFor(0.5);
    // With nothing to animate, hide leaves the badge's own flag set, and the badge is unseen only
    // because its icon is hidden.
    EXPECT_TRUE(badge().isVisible());
    EXPECT_FALSE(m_pIcon->isVisible());
}

class NotifyUpdateIconWithoutPictureTest : public PictureFixture {
protected:
    NotifyUpdateIconWithoutPictureTest() { startWith(resourcetest::StorageContents()); }
};

TEST_F(NotifyUpdateIconWithoutPictureTest, AnIconWhoseBadgeCannotLoadStillShowsAndHides)
{
    NotifyUpdateIcon* pIcon = NotifyUpdateIcon::create();
    ASSERT_NE(pIcon, nullptr);
    EXPECT_EQ(pIcon->getBadge(), nullptr);
    addRoot()->addChildComponent(pIcon);
    // Without a badge there is no animation to wait for, so the icon is hidden before any frame
    // runs.
    pIcon->hide(0.0f);
    EXPECT_FALSE(pIcon->isVisible());
    pIcon->show();
    harness().runFor(0.5);
    EXPECT_TRUE(pIcon->isVisible());
}

} // namespace
