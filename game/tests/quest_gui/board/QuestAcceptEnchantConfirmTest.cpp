/*
 * Checks the window that asks for a yes to the chosen enchants: its price, the points shown with
 * it, and its answers. Enchants of 30, 50 and 70 stand at bits 0x1, 0x2 and 0x4. open() passes the
 * chosen bits and the free count, steps the harness and looks the window up, while the callback
 * made by param() collects the answers in m_answers.
 */
#include "../QuestEnchantFixture.h"

#include "gui/Button.h"
#include "gui/GUIEvent.h"
#include "gui/Label.h"
#include "quest_gui/board/QuestAcceptEnchantConfirm.h"
#include "quest_gui/board/QuestAddEnchantConfirm.h"

#include <gtest/gtest.h>

namespace {

using jqv::QuestAcceptEnchantConfirm;

constexpr int kEnchantQuest = 41;

class QuestAcceptEnchantConfirmTest : public questgui::QuestEnchantFixture {
protected:
    void SetUp() override
    {
        startEnchants();
        questgui::setEnchants({30, 50, 70});
        addQuests({questgui::enchantQuest(kEnchantQuest, 0x7)});
        // Paid and free points are shown as one sum, here 420.
        points().paid = 400;
        points().free = 20;
    }

    std::shared_ptr<QuestAcceptEnchantConfirm::CreateParam> param(int bits, int freeCount)
    {
        auto pParam = std::make_shared<QuestAcceptEnchantConfirm::CreateParam>();
        pParam->questID = kEnchantQuest;
        pParam->enchantBits = bits;
        pParam->freeEnchantCount = freeCount;
        pParam->callback = [this](bool yes) { m_answers.push_back(yes); };
        return pParam;
    }

    // T picks the window class, so the same steps open the accept window or the add window, each
    // searched for by its own type.
    template <class T = QuestAcceptEnchantConfirm> std::shared_ptr<T> open(int bits, int freeCount)
    {
        T::createOrOpen(param(bits, freeCount));
        runScheduler();
        return jqv::gui::WindowManager::searchWindow<T>();
    }

    void runScheduler() { harness().step(); }

    // Takes the base type, so it serves the add window as well.
    template <class T> static T* part(const QuestAcceptEnchantConfirm& window, const char* name)
    {
        return window.getLayoutRoot()->findChildComponentByName<T>(name);
    }

    std::vector<bool> m_answers;
};

TEST_F(QuestAcceptEnchantConfirmTest, ThePriceDiscountsTheFreeEnchantsAtTheFirstEnchantsPrice)
{
    // The two enchants cost 30 + 50 = 80 and each free one takes off 30, the price of the first:
    // 80, 50, 20, then 80 - 90 = -10. The result is not held at zero.
    struct Case {
        int freeCount;
        long long price;
    };
    // Enchants of 30 and 50.
    for (const Case& c : {Case{0, 80}, Case{1, 50}, Case{2, 20}, Case{3, -10}}) {
        EXPECT_EQ(QuestAcceptEnchantConfirm::priceAfterFree(0x3, c.freeCount), c.price) << c.freeCount;
    }
    // With nothing chosen there is no first enchant to price the discount by, so two free ones
    // still give 0.
    EXPECT_EQ(QuestAcceptEnchantConfirm::priceAfterFree(0, 2), 0);
}

TEST_F(QuestAcceptEnchantConfirmTest, ShowsTheChosenIconsThePriceAndThePoints)
{
    const auto pWindow = open(0x3, 1);
    ASSERT_NE(pWindow, nullptr);
    EXPECT_EQ(part<jqv::gui::Label>(*pWindow, "labelDescription")->getText(), "50");
    EXPECT_EQ(part<jqv::gui::Label>(*pWindow, "labelCount")->getText(), "420");
    EXPECT_TRUE(part<jqv::gui::Component>(*pWindow, "groupPriceText")->isVisible());
    EXPECT_FALSE(part<jqv::gui::Component>(*pWindow, "groupPriceFreeText")->isVisible());
    // The window is already open, so this checks that it follows the change: 100 and the 20 free
    // points make 120.
    points().change(100);
    EXPECT_EQ(part<jqv::gui::Label>(*pWindow, "labelCount")->getText(), "120");
}

TEST_F(QuestAcceptEnchantConfirmTest, NothingToPayShowsTheFreeText)
{
    // Three free enchants bring the price to -10, and the free text has to take the place of that
    // figure.
    const auto pWindow = open(0x3, 3);
    EXPECT_FALSE(part<jqv::gui::Component>(*pWindow, "groupPriceText")->isVisible());
    EXPECT_TRUE(part<jqv::gui::Component>(*pWindow, "groupPriceFreeText")->isVisible());
}

TEST_F(QuestAcceptEnchantConfirmTest, OpeningTwiceUpdatesTheSameWindowAndTheButtonsAnswer)
{
    const auto pFirst = open(0x1, 0);
    // The first window is still up, so it must take over the new parameters: its price goes from
    // 30 to 70.
    const auto pSecond = open(0x4, 0);
    EXPECT_EQ(pFirst, pSecond);
    EXPECT_EQ(part<jqv::gui::Label>(*pSecond, "labelDescription")->getText(), "70");

    pSecond->getYesButton()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    // The window answers again after the yes; the no button and the back key each report false.
    pSecond->getNoButton()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    jqv::KeypadEventDispatcher::EventInfo back{jqv::KeypadEventDispatcher::kKeyBack};
    pSecond->onKeypadClicked(&back);
    EXPECT_EQ(m_answers, (std::vector<bool>{true, false, false}));
}

TEST_F(QuestAcceptEnchantConfirmTest, TheAddConfirmationIsAWindowOfItsOwn)
{
    const auto pAccept = open(0x1, 0);
    const auto pAdd = open<jqv::QuestAddEnchantConfirm>(0x2, 0);
    ASSERT_NE(pAdd, nullptr);
    // The cast brings both pointers to the base type, so that the two windows can be compared.
    EXPECT_NE(static_cast<QuestAcceptEnchantConfirm*>(pAdd.get()), pAccept.get());
    EXPECT_EQ(part<jqv::gui::Label>(*pAdd, "labelDescription")->getText(), "50");
}

} // namespace
