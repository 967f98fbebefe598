/*
 * Checks the download option button's delayed fades and its tap callback. The fixture starts the
 * entrance and puts a new button in the scene, and its destructor takes it out again; the tests
 * run the harness clock or send events to the inner button.
 */
#include "../EntranceFixture.h"

#include "entrance/download_option/DownloadOptionButton.h"
#include "gui/GUIEvent.h"

#include <gtest/gtest.h>

namespace {

using jqv::download_option::DownloadOptionButton;

class DownloadOptionButtonTest : public EntranceFixture {
protected:
    DownloadOptionButtonTest()
    {
        startEntrance();
        m_pButton = DownloadOptionButton::create();
        scene().addChild(m_pButton.get());
    }
    ~DownloadOptionButtonTest() override { m_pButton->removeFromParent(); }

    std::shared_ptr<DownloadOptionButton> m_pButton;
};

TEST_F(DownloadOptionButtonTest, ItFadesInAndOutAfterItsDelay)
{
    ASSERT_NE(m_pButton, nullptr);
    EXPECT_FALSE(m_pButton->isVisible());
    EXPECT_FLOAT_EQ(m_pButton->getButton()->getPositionX(), 265.0f);
    EXPECT_NE(m_pButton->getButton()->getDisabledComponent(), nullptr);
    m_pButton->open(0.2f);
    harness().runFor(0.1);
    EXPECT_FALSE(m_pButton->isVisible());
    // The first 0.1 s lies within the 0.2 s delay; now 0.45 s have passed, leaving 0.25 s for the
    // fade.
    harness().runFor(0.35);
    EXPECT_TRUE(m_pButton->isVisible());
    EXPECT_EQ(m_pButton->getOpacity(), 255);

    m_pButton->close(0.0f);
    // Touches are refused from the call on, before the fade-out has run a frame.
    EXPECT_FALSE(m_pButton->getButton()->isTouchEnabled());
    harness().runFor(0.25);
    EXPECT_EQ(m_pButton->getOpacity(), 0);
}

TEST_F(DownloadOptionButtonTest, ATapCallsTheCallbackWhenThereIsOne)
{
    m_pButton->getButton()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    int taps = 0;
    m_pButton->setTapCallback([&taps] { ++taps; });
    m_pButton->getButton()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    EXPECT_EQ(taps, 1);
    // Disabling the outer component must reach the inner button too.
    m_pButton->setEnabled(false);
    EXPECT_FALSE(m_pButton->getButton()->isEnabled());
    EXPECT_FALSE(m_pButton->isEnabled());
}

} // namespace
