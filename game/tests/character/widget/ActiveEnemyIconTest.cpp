/*
 * Checks which mark the icon over an enemy shows for each state. Creating an icon requests two
 * animations that load over the following frames, and the state decides which of them, if any, is
 * the icon's child. The tests therefore start a package, put an icon on the layer, run frames
 * until the marks are there and then change the state. The marks differ in size, so the icon's
 * content size tells which one is in place.
 */
#include "AnimationFixture.h"

#include "character/widget/ActiveEnemyIcon.h"
#include "flash/player/FlashPlayer.h"
#include "gui/FlashAnimation.h"

namespace {

using jqv::ActiveEnemyIcon;
using State = GmClProto::e_ActiveEnemyState;

// The search mark 30 x 20, the targeting mark 50 x 40.
class ActiveEnemyIconTest : public AnimationFixture {
protected:
    // Without the targeting file the package holds the search mark alone, for the test of a failed
    // creation.
    void start(bool withTargeting = true)
    {
        resourcetest::StorageContents package;
        package.file(ActiveEnemyIcon::kIdlingFile, animation(30, 20));
        if (withTargeting) {
            package.file(ActiveEnemyIcon::kTargetingFile, animation(50, 40));
        }
        startLayer(package);
    }

    ActiveEnemyIcon* onRoot(int state)
    {
        ActiveEnemyIcon* pIcon = ActiveEnemyIcon::create(State(state));
        // EXPECT is used because the ASSERT macros return without a value and so cannot stand in a
        // function that returns a pointer.
        EXPECT_NE(nullptr, pIcon);
        EXPECT_NE(nullptr, m_pLayer->add(pIcon, 1, engine::Vec2()));
        return pIcon;
    }

    bool loaded(const ActiveEnemyIcon& icon)
    {
        // Waits for both marks, whichever the state needs, so that later state changes can be
        // checked without running more frames.
        return settleUntil([&icon] { return icon.getIdlingAnimation() && icon.getTargetingAnimation(); });
    }

    static bool shows(const ActiveEnemyIcon& icon, const jqv::gui::FlashAnimation* pAnimation)
    {
        // A mark counts as shown only if it is the icon's child and its player is running; one
        // that has not loaded is null and gives false.
        return pAnimation && icon.containsChildComponent(pAnimation) &&
               pAnimation->getPlayer()->getState() == jqv::FlashPlayer::kStatePlaying;
    }
};

TEST_F(ActiveEnemyIconTest, AnIdlingEnemyShowsTheSearchMarkOnceItHasLoaded)
{
    start();
    ActiveEnemyIcon* pIcon = onRoot(State::IDLING);
    EXPECT_EQ(pIcon->getType(), jqv::kWidgetType_ActiveEnemyIcon);
    EXPECT_FALSE(pIcon->hasChildComponents());
    ASSERT_TRUE(loaded(*pIcon));

    EXPECT_TRUE(shows(*pIcon, pIcon->getIdlingAnimation()));
    EXPECT_FALSE(pIcon->containsChildComponent(pIcon->getTargetingAnimation()));
    EXPECT_EQ(pIcon->getContentSize(), engine::Size(30, 20));
    // The icon is centred on x = 20, so its left edge is 20 - 30 / 2 = 5.
    EXPECT_EQ(boxInRoot(*pIcon), engine::Rect(5, 80, 30, 20));
    EXPECT_EQ(pIcon->getIdlingAnimation()->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
}

TEST_F(ActiveEnemyIconTest, ATargetingEnemyShowsNothingUntilItsMarkHasLoadedThenShowsIt)
{
    start();
    ActiveEnemyIcon* pIcon = onRoot(State::TARGETING);
    ASSERT_TRUE(settleUntil([pIcon] { return pIcon->getTargetingAnimation() != nullptr; }));
    EXPECT_TRUE(shows(*pIcon, pIcon->getTargetingAnimation()));
    // Waits for the other mark too, since the search mark must not take the place of the targeting
    // one when it finishes loading.
    ASSERT_TRUE(loaded(*pIcon));
    EXPECT_TRUE(shows(*pIcon, pIcon->getTargetingAnimation()));
    EXPECT_FALSE(pIcon->containsChildComponent(pIcon->getIdlingAnimation()));
    EXPECT_EQ(pIcon->getContentSize(), engine::Size(50, 40));
}

TEST_F(ActiveEnemyIconTest, TheStateChoosesTheMarkAndReturningShowsNone)
{
    start();
    ActiveEnemyIcon* pIcon = onRoot(State::IDLING);
    ASSERT_TRUE(loaded(*pIcon));

    pIcon->changeActiveEnemyState(State(State::TARGETING));
    EXPECT_TRUE(shows(*pIcon, pIcon->getTargetingAnimation()));
    EXPECT_FALSE(pIcon->containsChildComponent(pIcon->getIdlingAnimation()));
    EXPECT_EQ(pIcon->getContentSize(), engine::Size(50, 40));

    // Returning has no mark of its own, so the icon is left without children. The loaded
    // animations are kept, and the change back to idling below shows its mark at once.
    pIcon->changeActiveEnemyState(State(State::RETURNING));
    EXPECT_FALSE(pIcon->hasChildComponents());
    EXPECT_EQ(pIcon->getActiveEnemyState(), State::RETURNING);

    pIcon->changeActiveEnemyState(State(State::IDLING));
    EXPECT_TRUE(shows(*pIcon, pIcon->getIdlingAnimation()));
    EXPECT_EQ(pIcon->getContentSize(), engine::Size(30, 20));
}

TEST_F(ActiveEnemyIconTest, AMarkThatCannotBeAskedForFailsTheIcon)
{
    start(false);
    // Both marks are requested on creation, so a missing targeting file fails even an idling icon
    // that would not show it.
    EXPECT_EQ(nullptr, ActiveEnemyIcon::create(State(State::IDLING)));
}

} // namespace
