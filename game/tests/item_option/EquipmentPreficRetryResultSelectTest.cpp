/*
 * Tests the window in which the player keeps either the new or the old options of an item. A tap
 * on a button only asks a question; the fixture records it together with its answer function, and
 * the test plays the player by calling that function. The handlers passed to the window append to
 * `m_choices`, which shows whether and which choice ran. The later tests cover the keys, the
 * comparison of both items, reopening, and layouts with a part missing.
 */
#include "item_option/EquipmentPreficRetryResultSelect.h"

#include "OptionWindowFixture.h"

#include "item_gui/detail/EquipmentPrefixSealWindow.h"

#include "gui/GUIEvent.h"
#include "gui/Image9Slice.h"
#include "gui/LabelTTF.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace jqv {
namespace {

class EquipmentPreficRetryResultSelectTest : public optiontest::OptionWindowFixture {
protected:
    EquipmentPreficRetryResultSelectTest()
    {
        startOption();
        // A window below, so that a closed selection goes behind it.
        EquipmentPrefixSealWindow::createOrOpen();
        settle();
    }

    // Both handlers capture the fixture, so `m_choices` collects the choices of every opening.
    // Either item may be null, which leaves its area empty.
    std::shared_ptr<EquipmentPreficRetryResultSelect> open(std::shared_ptr<ItemOne> pBefore,
                                                           std::shared_ptr<ItemOne> pAfter)
    {
        EquipmentPreficRetryResultSelect::createOrOpen(EquipmentPreficRetryResultSelect::Parameter(
            std::move(pBefore), std::move(pAfter), nullptr, [this] { m_choices.push_back("yes"); },
            [this] { m_choices.push_back("no"); }));
        settle();
        return stacked<EquipmentPreficRetryResultSelect>();
    }

    static void tap(gui::Component* pPart) { pPart->notifyEventHandlers(gui::kEvent_TouchUpInside, nullptr); }

    std::vector<std::string> m_choices;
};

TEST_F(EquipmentPreficRetryResultSelectTest, AChoiceRunsOnlyOnTheConfirmationsYes)
{
    // `confirmed` is the answer given to the question, and `choices` is what the handlers have to
    // have recorded after it.
    struct Case {
        const char* button;
        const char* question;
        bool confirmed;
        std::vector<std::string> choices;
    };
    const Case kCases[] = {
        {"YesButton", "Keep the new options?", false, {}},
        {"NoButton", "Keep the old options?", false, {}},
        {"YesButton", "Keep the new options?", true, {"yes"}},
        {"NoButton", "Keep the old options?", true, {"no"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.button) + (c.confirmed ? " confirmed" : " refused"));
        m_choices.clear();
        // Cleared each round so that entry 0 is this round's question. The window itself may still
        // be open from a refused round and is then filled again.
        m_asked.clear();
        const std::shared_ptr<EquipmentPreficRetryResultSelect> pWindow =
            open(optiontest::optionItem(1, {"Old"}), optiontest::optionItem(1, {"New"}));
        ASSERT_TRUE(pWindow);
        harness().runFor(0.5);
        tap(pWindow->getPart(c.button));
        ASSERT_EQ(m_asked.size(), 1U);
        EXPECT_EQ(m_asked[0].first, c.question);
        // The tap alone must not run a choice; only the answer below may.
        EXPECT_TRUE(m_choices.empty());
        m_asked[0].second(c.confirmed);
        EXPECT_EQ(m_choices, c.choices);
        harness().runFor(0.3);
        // Refused, the window stays in front for another choice. Confirmed, it goes behind the
        // seal window opened in the constructor, within 0.3 s.
        EXPECT_EQ(gui::WindowManager::getFrontWindow() == pWindow, !c.confirmed);
    }
}

TEST_F(EquipmentPreficRetryResultSelectTest, EveryKeyRemindsThePlayerToChoose)
{
    const std::shared_ptr<EquipmentPreficRetryResultSelect> pWindow =
        open(optiontest::optionItem(1, {"Old"}), optiontest::optionItem(1, {}));
    ASSERT_TRUE(pWindow);
    // Bits 0x10000 and 0x10 have to be set and 0x1 clear.
    EXPECT_EQ(pWindow->getAttributes() & 0x10011U, 0x10010U);
    // Drops anything shown during the opening, so that exactly one reminder for each of the two
    // keys is counted.
    m_shown.clear();
    for (const KeypadEventDispatcher::Key key :
         {KeypadEventDispatcher::kKeyBack, KeypadEventDispatcher::kKeyMenu}) {
        KeypadEventDispatcher::EventInfo info{key};
        pWindow->onKeypadClicked(&info);
    }
    harness().runFor(0.3);
    EXPECT_EQ(m_shown, (std::vector<std::string>{"Choose first", "Choose first"}));
    EXPECT_EQ(gui::WindowManager::getFrontWindow(), pWindow);
    EXPECT_TRUE(m_choices.empty());
}

TEST_F(EquipmentPreficRetryResultSelectTest, BothItemsStackWithTheSeparatorBetween)
{
    const std::shared_ptr<EquipmentPreficRetryResultSelect> pWindow =
        open(optiontest::optionItem(1, {"Old"}), optiontest::optionItem(1, {"New"}));
    ASSERT_TRUE(pWindow);
    const EquipmentPrefixComparison& comparison = pWindow->getComparison();
    // Area 0 holds the item before the change and area 1 the item after it.
    EXPECT_EQ(comparison.getStatusArea(0)->getPrefixName()->getText(), "Old");
    EXPECT_EQ(comparison.getStatusArea(1)->getPrefixName()->getText(), "New");
    EXPECT_TRUE(comparison.getSeparator()->isVisible());
    // No core skills: the panel pops up from the refresh.
    EXPECT_EQ(static_cast<gui::Image9Slice*>(pWindow->getPart("Window"))->getNumberOfRunningActions(), 1U);
    // Reopening returns the same window, so the `comparison` reference taken above is still valid
    // and shows the new filling. Without a first item there is nothing to separate, and its area's
    // name becomes empty.
    EXPECT_EQ(open(nullptr, optiontest::optionItem(1, {"New"})), pWindow);
    EXPECT_FALSE(comparison.getSeparator()->isVisible());
    EXPECT_EQ(comparison.getStatusArea(0)->getName(), "");
}

class EquipmentPreficRetryResultSelectLayoutTest : public optiontest::OptionWindowFixture,
                                                   public ::testing::WithParamInterface<const char*> {};

TEST_P(EquipmentPreficRetryResultSelectLayoutTest, AMissingPartMakesNoWindow)
{
    optiontest::Layouts layouts;
    layouts.result = optiontest::resultLayout(detailtest::Layout(GetParam()));
    startOption(layouts);
    // The default parameter is enough because the layout alone has to make creation fail: the
    // caller gets null and no half-built window.
    EXPECT_EQ(EquipmentPreficRetryResultSelect::create({}), nullptr);
    EXPECT_TRUE(log().contains("Failed to initialize EquipmentPreficRetryResultSelect."));
}

// Leaving out any one of these parts has to stop the creation. A part that becomes optional has to
// leave this list.
INSTANTIATE_TEST_SUITE_P(EveryPart, EquipmentPreficRetryResultSelectLayoutTest,
                         ::testing::Values("YesButton", "NoButton", "Background", "Window", "WindowLayout",
                                           "ParameterLayout", "ParameterAreaLayout"));

} // namespace
} // namespace jqv
