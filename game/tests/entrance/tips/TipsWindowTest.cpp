// The tips window: its layout and label, the shrink of a long tip to the boundary, and the failures.
#include "../../system/LogCapture.h"
#include "../EntranceFixture.h"

#include "entrance/tips/TipsWindow.h"
#include "gui/LabelTTF.h"

#include "engine/base/RefPtr.h"
#include "game/testing/gui/LayoutWithout.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using jqv::TipsWindow;

class TipsWindowTest : public EntranceFixture {
protected:
    // The entrance with the tips layout, without the part named `leftOut` when given.
    void startWithLayout(const std::string& leftOut = "")
    {
        const std::string tips = layoutText("tips");
        overrideFile(TipsWindow::kLayoutFile, leftOut.empty() ? tips : testkit::layoutWithout(tips, leftOut));
        startEntrance();
    }

    LogCapture m_log;
};

TEST_F(TipsWindowTest, AShortTipKeepsScaleOneAndALongOneShrinksToTheBoundary)
{
    startWithLayout();
    engine::RefPtr<TipsWindow> pWindow(TipsWindow::create("Rest."));
    ASSERT_TRUE(pWindow);
    EXPECT_EQ(pWindow->getLabel()->getText(), "Rest.");
    EXPECT_FLOAT_EQ(pWindow->getLabel()->getScale(), 1.0f);

    const std::string longTip(120, 'W');
    ASSERT_TRUE(pWindow->init(longTip));
    const engine::Size label = pWindow->getLabel()->getContentSize();
    ASSERT_GT(label.width, 400.0f);
    EXPECT_FLOAT_EQ(pWindow->getLabel()->getScale(), std::min(400.0f / label.width, 80.0f / label.height));
    // The layout is built once and reused.
    EXPECT_EQ(pWindow->getChildren().size(), 1u);
}

TEST_F(TipsWindowTest, AMissingLayoutOrLabelFailsWithItsLogLine)
{
    startWithLayout("labelMessage");
    EXPECT_EQ(TipsWindow::create("Rest."), nullptr);
    EXPECT_TRUE(m_log.contains("[Tips][Error] Failed to cast [tips label] component. labelMessage"));
}

TEST_F(TipsWindowTest, WithoutTheLayoutFileNoWindowIsMade)
{
    startEntrance();
    EXPECT_EQ(TipsWindow::create("Rest."), nullptr);
    EXPECT_TRUE(m_log.contains("[Tips][Error] Failed to load [tips window] file. gui/loading/tips/tips.lua"));
}

} // namespace
