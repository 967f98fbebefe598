/*
 * Drives the auto-select option window through its check boxes and close button and checks the
 * flags it reports. `open` fills the parameters, shows the window and returns it from the stack,
 * `tap` and `close` raise button events, and the close callback leaves the combined flags in
 * `m_closed`. Rarities behave as a radio group, while the other options switch independently. A
 * second, parameterised fixture checks that the window is not created when a part of its layout is
 * absent.
 */
#include "item_change/ItemAutoSelectOptionWindow.h"

#include "ChangeWindowFixture.h"

#include "gui/GUIEvent.h"
#include "gui/Image.h"
#include "gui/LabelTTF.h"
#include "gui/ToggleButton.h"
#include "gui/WindowAttribute.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace jqv {
namespace {

using Flag = ItemAutoSelectOptionFlag;

class ItemAutoSelectOptionWindowTest : public changetest::ChangeWindowFixture {
protected:
    ItemAutoSelectOptionWindowTest() { startChange(); }

    std::shared_ptr<ItemAutoSelectOptionWindow>
    open(int current, std::vector<Flag> rarities, std::vector<Flag> others,
         ItemAutoSelectOptionWindow::OptionWindowType type =
             ItemAutoSelectOptionWindow::kOptionWindowType_Setting)
    {
        // `current` is a bit set: 0x1 is rarity 0, 0x4 rarity 2, 0x10 rarity 4 and 0x400 the
        // material option. The two lists decide which options get a button, separately from which
        // are ticked.
        ItemAutoSelectOptionWindow::CreateParam param;
        param.type = type;
        param.current = ItemAutoSelectOptionFlags(current);
        param.rarities = std::move(rarities);
        param.others = std::move(others);
        param.callback = [this](const ItemAutoSelectOptionWindow::CloseParam& closed) {
            m_closed = closed.flags.value();
        };
        ItemAutoSelectOptionWindow::createOrOpen(param);
        settle();
        // Half a second of running lets the window finish opening before a test reads its buttons.
        harness().runFor(0.5);
        return stacked<ItemAutoSelectOptionWindow>();
    }

    // Ticked and touchable, per button in order.
    static std::vector<std::pair<bool, bool>> states(const ItemAutoSelectOptionWindow::Buttons& buttons)
    {
        std::vector<std::pair<bool, bool>> result;
        for (const auto& pButton : buttons) {
            // The tick comes from the toggle button and the touch state from its inner check box.
            // A chosen rarity reads {true, false}: ticked, and locked against being tapped off.
            result.emplace_back(pButton->isCheckSelected(), pButton->getCheckBox()->isTouchEnabled());
        }
        return result;
    }

    static void tap(const ItemAutoSelectOptionWindow::ItemAutoSelectOptionToggleButton& button)
    {
        // Raises the release event directly on the check box instead of simulating a touch. A test
        // that depends on the box's own selected state sets that state first.
        button.getCheckBox()->notifyEventHandlers(gui::kEvent_TouchUpInside, nullptr);
    }

    void close(ItemAutoSelectOptionWindow& window)
    {
        // The callback has run by the time this returns, so `m_closed` can be read straight
        // afterwards. The caller's pointer keeps the window object usable.
        window.getPart("btnClose")->notifyEventHandlers(gui::kEvent_TouchUpInside, nullptr);
        harness().runFor(0.3);
    }

    // Empty until a window closes, so a comparison with a number fails if the callback never ran.
    std::optional<int> m_closed;
};

TEST_F(ItemAutoSelectOptionWindowTest, TheRarityIsARadioThatCannotBeTappedOff)
{
    const std::shared_ptr<ItemAutoSelectOptionWindow> pWindow =
        open(0x4, {kAutoSelectRarity0, kAutoSelectRarity2, kAutoSelectRarity4}, {kAutoSelectMaterial});
    ASSERT_TRUE(pWindow);
    // Of the bits in 0x10031, the lowest must be clear and 0x10, 0x20 and 0x10000 must be set.
    // Other attribute bits are ignored.
    EXPECT_EQ(pWindow->getAttributes() & 0x10031U, 0x10030U);
    using States = std::vector<std::pair<bool, bool>>;
    EXPECT_EQ(states(pWindow->getRarityButtons()), (States{{false, true}, {true, false}, {false, true}}));
    // Tapping the third button moves the tick there and unlocks the second, so exactly one stays
    // ticked and locked.
    tap(*pWindow->getRarityButtons()[2]);
    EXPECT_EQ(states(pWindow->getRarityButtons()), (States{{false, true}, {false, true}, {true, false}}));
    EXPECT_EQ(pWindow->getRarityButtons()[2]->getLabel()->getText(), "SR");
    EXPECT_EQ(pWindow->getOtherButtons()[0]->getText(), "Materials");
    close(*pWindow);
    // The starting 0x4 is replaced rather than added to, which leaves 0x10 for rarity 4 alone.
    EXPECT_EQ(m_closed, 0x10);
    EXPECT_FALSE(pWindow->isVisible());
}

TEST_F(ItemAutoSelectOptionWindowTest, TwoTickedRaritiesStayUntilAnUntickedOneIsTapped)
{
    const std::shared_ptr<ItemAutoSelectOptionWindow> pWindow =
        open(0x1 | 0x4, {kAutoSelectRarity0, kAutoSelectRarity2, kAutoSelectRarity4}, {kAutoSelectMaterial});
    ASSERT_TRUE(pWindow);
    using States = std::vector<std::pair<bool, bool>>;
    // A starting value of 0x5 ticks two rarities at once, and both are locked. The window keeps
    // them as given, and the tap below on the unticked one clears both.
    EXPECT_EQ(states(pWindow->getRarityButtons()), (States{{true, false}, {true, false}, {false, true}}));
    EXPECT_FALSE(pWindow->getOtherButtons()[0]->isCheckSelected());
    tap(*pWindow->getRarityButtons()[2]);
    EXPECT_EQ(states(pWindow->getRarityButtons()), (States{{false, true}, {false, true}, {true, false}}));
}

TEST_F(ItemAutoSelectOptionWindowTest, OtherOptionsToggleFreelyAndJoinTheResult)
{
    const std::shared_ptr<ItemAutoSelectOptionWindow> pWindow =
        open(0x1, {kAutoSelectRarity0}, {kAutoSelectMaterial});
    ASSERT_TRUE(pWindow);
    gui::ToggleButton* pBox = pWindow->getOtherButtons()[0]->getCheckBox();
    EXPECT_TRUE(pBox->isTouchEnabled());
    // The box is ticked by hand because `tap` sends just the event. Unlike a rarity, the option
    // stays touchable once ticked, so it can be switched off again.
    pBox->setSelected(true);
    tap(*pWindow->getOtherButtons()[0]);
    EXPECT_TRUE(pBox->isTouchEnabled());
    KeypadEventDispatcher::EventInfo back{KeypadEventDispatcher::kKeyBack};
    // The back key closes the window as the close button does and reports the flags too: 0x1 for
    // the rarity plus 0x400 for the material gives 0x401.
    pWindow->onKeypadClicked(&back);
    harness().runFor(0.3);
    EXPECT_EQ(m_closed, 0x401);
}

TEST_F(ItemAutoSelectOptionWindowTest, WithoutOtherOptionsTheirGroupAndTheLineHide)
{
    const std::shared_ptr<ItemAutoSelectOptionWindow> pWindow =
        open(0x1, {kAutoSelectRarity0, kAutoSelectRarity2}, {});
    ASSERT_TRUE(pWindow);
    // An empty list hides the group and also the dividing line, which would otherwise separate the
    // rarities from nothing.
    EXPECT_FALSE(pWindow->getPart("groupContentOthers")->isVisible());
    EXPECT_FALSE(pWindow->getPart("image9ContentLine")->isVisible());
    EXPECT_TRUE(pWindow->getPart("groupContentRarities")->isVisible());
    // The panel grows by the content's height.
    EXPECT_GT(pWindow->getPart("groupBase")->getContentSize().height, 120.0F);
    // The background has to follow the group's new size, or the content would reach past it.
    EXPECT_EQ(pWindow->getPart("image9BG")->getContentSize(),
              pWindow->getPart("groupBase")->getContentSize());
}

TEST_F(ItemAutoSelectOptionWindowTest, ReopeningWithFewerFlagsHidesTheSurplusButtonsWhichStillCount)
{
    std::shared_ptr<ItemAutoSelectOptionWindow> pWindow =
        open(0x4, {kAutoSelectRarity0, kAutoSelectRarity2, kAutoSelectRarity4}, {});
    ASSERT_TRUE(pWindow);
    close(*pWindow);
    // The second opening returns the same window object, so buttons made for the first one are
    // still there. The first button now serves rarity 2.
    EXPECT_EQ(open(0x4 | 0x10, {kAutoSelectRarity2}, {kAutoSelectMaterial},
                   ItemAutoSelectOptionWindow::kOptionWindowType_Other),
              pWindow);
    ASSERT_EQ(pWindow->getRarityButtons().size(), 3U);
    EXPECT_TRUE(pWindow->getRarityButtons()[0]->isVisible());
    EXPECT_FALSE(pWindow->getRarityButtons()[1]->isVisible());
    EXPECT_FALSE(pWindow->getRarityButtons()[2]->isVisible());
    // The hidden third button keeps the flag from the first opening. As 0x10 is in the new current
    // value, it still adds to the result: 0x4 plus 0x10 gives 0x14.
    EXPECT_EQ(pWindow->getRarityButtons()[2]->getFlag(), kAutoSelectRarity4);
    // The cast relies on the layout making `imageTitle` an image.
    EXPECT_EQ(static_cast<gui::Image*>(pWindow->getPart("imageTitle"))->getResourcePath(),
              "gui/common_base/titlefont/setting_title_02.png");
    close(*pWindow);
    EXPECT_EQ(m_closed, 0x14);
}

TEST_F(ItemAutoSelectOptionWindowTest, AFlagOutsideTheTableHasNoText)
{
    // 0x800 lies outside the flags that have a text. The button is still made, with an empty
    // caption, and no flag is ticked because the current value is 0.
    const std::shared_ptr<ItemAutoSelectOptionWindow> pWindow = open(0, {static_cast<Flag>(0x800)}, {});
    ASSERT_TRUE(pWindow);
    EXPECT_EQ(pWindow->getRarityButtons()[0]->getText(), "");
    EXPECT_EQ(ItemAutoSelectOptionWindow::getFlagText(kAutoSelectRarity9), "UR+");
}

// Derives from the general fixture, not from the one above, whose constructor already starts with
// the complete layout. Here each case has to start with its own.
class ItemAutoSelectOptionWindowLayoutTest : public changetest::ChangeWindowFixture,
                                             public ::testing::WithParamInterface<const char*> {};

TEST_P(ItemAutoSelectOptionWindowLayoutTest, AMissingPartMakesNoWindow)
{
    startChange(changetest::autoSelectLayout(changetest::Layout(GetParam())));
    // `create` is called directly so that the null result can be seen, and the log check ties it
    // to a failed initialization.
    EXPECT_EQ(ItemAutoSelectOptionWindow::create({}), nullptr);
    EXPECT_TRUE(log().contains("Failed to initialize ItemAutoSelectOptionWindow."));
}

// These are the nine named parts of `autoSelectLayout` below the root. A part added there as
// required needs an entry here as well.
INSTANTIATE_TEST_SUITE_P(EveryPart, ItemAutoSelectOptionWindowLayoutTest,
                         ::testing::Values("groupBase", "image9BG", "imageTitle", "btnClose", "btnBG",
                                           "groupContent", "groupContentRarities", "groupContentOthers",
                                           "image9ContentLine"));

} // namespace
} // namespace jqv
