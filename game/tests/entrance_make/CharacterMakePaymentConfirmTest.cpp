// The paid change's confirmation: the price from the texts, the owned points summed without wrapping,
// yes only while they suffice, the re-open of an open confirmation and the back key.
#include "CharacterMakeFixture.h"

#include "gui/Button.h"
#include "gui/Group.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using jqv::CharacterMakePaymentConfirm;
using jqv::OwnManager;

class CharacterMakePaymentConfirmTest : public CharacterMakeFixture {
protected:
    // Goes through createOrOpen, so a call with a confirmation already open reuses that window.
    // One frame is run before the search, and the result is null when no window could be made.
    std::shared_ptr<CharacterMakePaymentConfirm> open(const std::string& name = "Aster")
    {
        CharacterMakePaymentConfirm::CreateParam param;
        param.name = name;
        param.callback = [this](bool yes) { m_answers.push_back(yes); };
        CharacterMakePaymentConfirm::createOrOpen(param);
        harness().step();
        return confirmWindow();
    }

    // Holds the answers in the order they came; its length also shows whether an opening answered
    // twice.
    std::vector<bool> m_answers;
};

TEST_F(CharacterMakePaymentConfirmTest, YesIsOfferedExactlyWhenTheSummedPointsCoverThePrice)
{
    startMake();
    // The first two rows stand on either side of the price of 300: 100 + 199 = 299 is refused and
    // 100 + 200 = 300 is enough. In the last row a wrapped sum would still cover the price, so
    // there the shown text is what proves the wide addition.
    const struct {
        std::uint32_t point;
        std::uint32_t freePoint;
        const char* shown;
        bool enough;
    } cases[] = {
        {100, 199, "299", false},
        {100, 200, "300", true},
        {0, 0, "0", false},
        // The 32-bit sum would wrap to 1.
        {0xFFFFFFFFu, 2, "4294967297", true},
        {0xFFFFFFFFu, 0xFFFFFFFFu, "8589934590", true},
    };
    // The window opens on 2 points, a sum no row uses, so every text checked below has to come
    // from a redraw after opening.
    OwnManager::getInstance()->setPaymentPoint(1, 1);
    const std::shared_ptr<CharacterMakePaymentConfirm> pWindow = open();
    ASSERT_NE(pWindow, nullptr);
    EXPECT_EQ(pWindow->getPrice(), 300);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        // The own character's point event redraws the open window.
        OwnManager::getInstance()->setPaymentPoint(c.point, c.freePoint);
        EXPECT_EQ(pWindow->getCountLabel()->getText(), c.shown);
        EXPECT_EQ(pWindow->getYesButton()->isEnabled(), c.enough);
        EXPECT_EQ(pWindow->getYesButton()->isTouchEnabled(), c.enough);
    }
}

TEST_F(CharacterMakePaymentConfirmTest, OpeningAgainReopensTheOpenWindowWithTheNewName)
{
    startMake();
    const std::shared_ptr<CharacterMakePaymentConfirm> pFirst = open("Aster");
    ASSERT_NE(pFirst, nullptr);
    // Half a second lets the opening animation reach full scale, so that the smaller scale after
    // the second open proves a restart.
    harness().runFor(0.5);
    EXPECT_FLOAT_EQ(pFirst->getGroupBase()->getScale(), 1.0f);
    const std::shared_ptr<CharacterMakePaymentConfirm> pSecond = open("Rin");
    EXPECT_EQ(pSecond, pFirst);
    EXPECT_EQ(pSecond->getName(), "Rin");
    EXPECT_LT(pSecond->getGroupBase()->getScale(), 1.0f) << "the opening runs again";
    EXPECT_EQ(jqv::gui::WindowManager::countDisplayWindows(), 1u);
}

// The menu key is ignored, while the back key answers no at once, before the closing animation has
// ended.
TEST_F(CharacterMakePaymentConfirmTest, TheBackKeyAnswersNoAndTheWindowClosesAfterItsAnimation)
{
    startMake();
    const std::shared_ptr<CharacterMakePaymentConfirm> pWindow = open();
    ASSERT_NE(pWindow, nullptr);
    jqv::KeypadEventDispatcher::EventInfo menu{jqv::KeypadEventDispatcher::kKeyMenu};
    pWindow->onKeypadClicked(&menu);
    EXPECT_TRUE(m_answers.empty());
    jqv::KeypadEventDispatcher::EventInfo back{jqv::KeypadEventDispatcher::kKeyBack};
    pWindow->onKeypadClicked(&back);
    EXPECT_EQ(m_answers, std::vector<bool>{false});
    EXPECT_NE(confirmWindow(), nullptr) << "closing";
    EXPECT_TRUE(harness().runUntil([] { return confirmWindow() == nullptr; }, 60));
    // The end of the animation must not add a second answer.
    EXPECT_EQ(m_answers, std::vector<bool>{false});
}

// A missing price reads as 0, and 0 owned points cover it, so yes stays available even to a
// character without points.
TEST_F(CharacterMakePaymentConfirmTest, WithoutAPriceTextTheChangeCostsNothing)
{
    m_texts = R"({"charactermake_payment_confirm_check": "Pay?"})";
    startMake();
    OwnManager::getInstance()->setPaymentPoint(0, 0);
    const std::shared_ptr<CharacterMakePaymentConfirm> pWindow = open();
    ASSERT_NE(pWindow, nullptr);
    EXPECT_EQ(pWindow->getPrice(), 0);
    EXPECT_EQ(pWindow->getPriceLabel()->getText(), " 0 ");
    EXPECT_TRUE(pWindow->getYesButton()->isEnabled());
}

TEST_F(CharacterMakePaymentConfirmTest, ALayoutWithoutItsPartsOpensNoWindow)
{
    // The part icon's layout takes the confirmation's place, so the parts it needs are absent. No
    // window opens and the callback isn't run, which leaves the caller without an answer.
    m_confirmLayout = "guiCharacterPartIcon";
    startMake();
    EXPECT_EQ(open(), nullptr);
    EXPECT_TRUE(m_answers.empty());
}

} // namespace
