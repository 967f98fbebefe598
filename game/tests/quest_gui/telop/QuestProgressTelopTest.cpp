/*
 * Checks the caption that shows quest progress: how its lines alternate, shrink and fade, in which
 * quest states it may be seen, and which layout parts it needs. The fixture's constructor packs a
 * small layout, creates the caption and puts it on the stage, and the tests then move time forward
 * with the harness. Missing parts are tested with a second fixture, because the package has to be
 * chosen before the start.
 */
#include "quest_gui/telop/QuestProgressTelop.h"

#include "../QuestGuiFixture.h"

#include "gui/Button.h"
#include "gui/Image9Slice.h"
#include "gui/Label.h"

#include <gtest/gtest.h>

namespace {

using jqv::QuestProgressTelop;

// `drop` must name a part that is in the layout, because replace() throws when find() has found
// nothing. The quotes make the whole name match and not a piece of a longer one.
std::string telopLayout(const std::string& drop = "")
{
    std::string text =
        questgui::layout(questgui::root({questgui::button("telopBtn"), questgui::label("labelMessage"),
                                         questgui::nineSlice("image9TelopBG", 400, 60)},
                                        480, 70));
    if (!drop.empty()) {
        const std::string quoted = "\"" + drop + "\"";
        text.replace(text.find(quoted), quoted.size(), "\"other\"");
    }
    return text;
}

class QuestProgressTelopTest : public questgui::QuestGuiFixture {
protected:
    QuestProgressTelopTest()
    {
        resourcetest::StorageContents package;
        package.file(QuestProgressTelop::kLayoutPath, telopLayout());
        package.file(questgui::kFramePicture, png(30, 30, engine::Color4B(20, 20, 60, 200)));
        start(package);
        m_pTelop = QuestProgressTelop::create();
        // A fatal assertion cannot be used in a constructor, so a failed creation is let through
        // here and caught by the first test.
        if (m_pTelop) {
            addRoot()->addChildComponent(m_pTelop.get());
        }
    }

    // The quest goes through its states in order.
    static void enterState(int state)
    {
        jqv::QuestManager& manager = jqv::QuestManager::getInstance();
        // The manager is shared, so the quest is set up only while none is active. Later calls
        // carry the same quest on, which lets a loop walk through the states in order.
        if (!manager.getActiveQuestOne()) {
            manager.initialize();
            manager.recvQuestInfoBase(questtest::base(900, 1001));
        }
        manager.recvState(questtest::stateMessage(state, 900, questgui::kNow + 100), state);
    }

    std::string shown() const { return m_pTelop->getText()->getText(); }
    int opacity() const { return m_pTelop->getText()->getOpacity(); }

    engine::RefPtr<QuestProgressTelop> m_pTelop;
};

TEST_F(QuestProgressTelopTest, TwoLinesTakeTurnsEveryThreeSecondsAndOneLineStays)
{
    ASSERT_NE(nullptr, m_pTelop.get());
    m_pTelop->updateMessage({"Defeat 3 wolves", "Reach the gate"});
    EXPECT_EQ("Defeat 3 wolves", shown());
    // A new text starts fully transparent and has faded in after 0.3 seconds.
    EXPECT_EQ(0, opacity());
    harness().runFor(0.3);
    EXPECT_EQ(255, opacity());

    // This brings the total to 3.1 seconds, just past the first change. The next 3.0 reach 6.1,
    // just past the second, and the first line is back.
    harness().runFor(2.8);
    EXPECT_EQ("Reach the gate", shown());
    harness().runFor(3.0);
    EXPECT_EQ("Defeat 3 wolves", shown());

    m_pTelop->updateMessage({"Talk to the elder"});
    // Ten seconds would cover three changes if a single line were cycled too.
    harness().runFor(10.0);
    EXPECT_EQ("Talk to the elder", shown());
    EXPECT_EQ(255, opacity());
}

TEST_F(QuestProgressTelopTest, TheSameLinesDoNotRestartTheCycleAndAnEmptyListKeepsTheText)
{
    m_pTelop->updateMessage({"First", "Second"});
    // The change at 3 seconds and the fade after it are both over at 3.4. A restart would set the
    // line to 0 and the opacity to 0, so the checks after the repeated update would catch it.
    harness().runFor(3.4);
    ASSERT_EQ("Second", shown());

    m_pTelop->updateMessage({"First", "Second"});
    EXPECT_EQ("Second", shown());
    EXPECT_EQ(1, m_pTelop->getCurrentLine());
    EXPECT_EQ(255, opacity());

    // An empty list is ignored and does not clear the caption.
    m_pTelop->updateMessage({});
    EXPECT_EQ("Second", shown());
}

TEST_F(QuestProgressTelopTest, AWideLineIsShrunkToThreeHundredTwentyPoints)
{
    m_pTelop->updateMessage({"Short"});
    EXPECT_FLOAT_EQ(1.0F, m_pTelop->getText()->getScale());

    m_pTelop->updateMessage({std::string(60, 'W')});
    const float width = m_pTelop->getText()->getContentSize().width;
    ASSERT_GT(width, 320.0F);
    EXPECT_FLOAT_EQ(320.0F / width, m_pTelop->getText()->getScale());
}

TEST_F(QuestProgressTelopTest, TheCaptionShowsOnlyWhileTheQuestRunsOrEnds)
{
    struct Case {
        int state;
        bool visible;
    };
    // Asking for visibility is not enough: with no quest state received yet, the request is turned
    // down.
    m_pTelop->setVisible(true);
    EXPECT_FALSE(m_pTelop->isVisible());
    for (const Case& c : {Case{2, false}, Case{3, true}, Case{4, true}, Case{5, true}, Case{6, false}}) {
        enterState(c.state);
        // The request is repeated after each change of state, since the state is weighed when
        // setVisible is called. States 3 to 5 allow it; 2 and 6 on either side do not.
        m_pTelop->setVisible(true);
        EXPECT_EQ(c.visible, m_pTelop->isVisible()) << c.state;
        EXPECT_EQ(c.visible, m_pTelop->isActive()) << c.state;
    }
    m_pTelop->setVisible(false);
    EXPECT_FALSE(m_pTelop->isVisible());
}

TEST_F(QuestProgressTelopTest, TheLayoutIsPlacedAndItsButtonTakesTheTouchState)
{
    // front() on an empty list is undefined, so a caption without children becomes a null pointer
    // that the assertion reports.
    auto* pBackground = m_pTelop->getChildren().empty()
                            ? nullptr
                            : dynamic_cast<jqv::gui::Component*>(m_pTelop->getChildren().front())
                                  ->findChildComponentByName<jqv::gui::Image9Slice>("image9TelopBG");
    ASSERT_NE(nullptr, pBackground);
    // The layout gives this picture a width of 400, so 458 shows that the caption resizes it on
    // creation.
    EXPECT_FLOAT_EQ(458.0F, pBackground->getContentSize().width);
    EXPECT_EQ(engine::Size(480, 70), m_pTelop->getContentSize());
    EXPECT_EQ(engine::Vec2(0.5F, 1.0F), m_pTelop->getAnchorPoint());

    auto* pButton = dynamic_cast<jqv::gui::Component*>(m_pTelop->getChildren().front())
                        ->findChildComponentByName<jqv::gui::Button>("telopBtn");
    m_pTelop->setTouchEnabled(false);
    EXPECT_FALSE(pButton->isTouchEnabled());
    m_pTelop->setTouchEnabled(true);
    EXPECT_TRUE(pButton->isTouchEnabled());
}

// Kept apart from QuestProgressTelopTest, whose constructor has already started with a complete
// layout.
class QuestProgressTelopLayoutTest : public questgui::QuestGuiFixture,
                                     public ::testing::WithParamInterface<const char*> {};

TEST_P(QuestProgressTelopLayoutTest, AMissingPartMakesNoCaption)
{
    resourcetest::StorageContents package;
    package.file(QuestProgressTelop::kLayoutPath, telopLayout(GetParam()));
    package.file(questgui::kFramePicture, png(30, 30, engine::Color4B(20, 20, 60, 200)));
    start(package);
    EXPECT_EQ(nullptr, QuestProgressTelop::create());
}

// These names must match the parts in telopLayout, or the renaming there throws.
INSTANTIATE_TEST_SUITE_P(Parts, QuestProgressTelopLayoutTest,
                         ::testing::Values("telopBtn", "labelMessage", "image9TelopBG"));

} // namespace
