/*
 * Opens the job change page with pixel output switched on, lays out its boards by hand and steps
 * the harness so that they are drawn. The automatic checks cover the page, the number of boards
 * and the visibility of the target board. The picture itself is only written for a person to look
 * at, when an environment variable names a directory.
 */
#include "item/job/gui/ChangeJob.h"

#include "JobScreensFixture.h"

#include "gui/Image.h"
#include "item/job/gui/JobBoardList.h"
#include "item/job/gui/JobBoardOne.h"

#include "engine/gfx/SoftwareDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace jqv {
namespace {

class ChangeJobPictureTest : public jobtest::JobScreensFixture {
protected:
    void SetUp() override
    {
        harness().usePixels();
        startJobs();
        jobtest::receiveJobs({jobtest::job(1, 5, true), jobtest::job(2, 7, true), jobtest::job(3, 9, true)});
        dataSet();
    }

    // Puts the node's origin at (x, y) on the screen.
    static void placeAt(engine::Node& node, float x, float y)
    {
        // A node's position is relative to its parent, so the screen point is first converted to
        // the parent's space. The node must already have a parent.
        node.setPosition(node.getParent()->convertToNodeSpace(engine::Vec2(x, y)));
    }
};

TEST_F(ChangeJobPictureTest, ThePageIsDrawnOnTheSoftwareDevice)
{
    std::shared_ptr<ChangeJob::Event> pEvent = cc_make_shared(ChangeJob::Event::create());
    pEvent->job = 1;
    pEvent->inventory = m_pInventory;
    OpenChangeJobUI(engine::Rect(0, 0, 720, 1104), pEvent);
    settle();
    harness().runFor(1.0);
    const std::shared_ptr<ChangeJob> pPage = stacked<ChangeJob>();
    ASSERT_TRUE(pPage);
    // The fixture layout has no placement of its own: the boards are put on the screen here.
    placeAt(*pPage->getTargetBoard()->getRoot(), 60.0F, 1000.0F);
    const auto& boards = pPage->getBoardList()->getBoards();
    // Three jobs were received and the page was opened for job 1, which leaves two boards in the
    // list.
    ASSERT_EQ(boards.size(), 2U);
    for (std::size_t at = 0; at < boards.size(); ++at) {
        // Boards go down the screen in steps of 140: the first at y 800, the second at 660.
        placeAt(*boards[at]->getRoot(), 60.0F, 800.0F - 140.0F * static_cast<float>(at));
    }
    harness().step(2);
    EXPECT_TRUE(pPage->getTargetBoard()->getRoot()->isVisible());
    // Without the variable no file is written and the test still passes.
    if (const char* pDirectory = std::getenv("VARDEL_SHOT_DIR")) {
        EXPECT_TRUE(harness().screenshot(std::string(pDirectory) + "/change_job_page.png"));
    }
}

} // namespace
} // namespace jqv
