#include "item_job_gui/ChangeJob.h"

#include "JobScreensFixture.h"

#include "gui/Image.h"
#include "item_job_gui/JobBoardList.h"
#include "item_job_gui/JobBoardOne.h"

#include "engine/gfx/SoftwareDevice.h"

#include "engine/testing/GoldenImage.h"
#include "testing/files/SourcePath.h"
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

    // A point near the image's lower right corner, clear of the labels drawn over the board's origin.
    engine::Color4B cornerOf(const gui::Image& image)
    {
        const engine::Vec2 corner =
            image.convertToWorldSpace(engine::Vec2(image.getContentSize().width - 4, 4));
        return harness().pixels()->screenPixel(static_cast<int>(corner.x), static_cast<int>(corner.y));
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
    // The fixture layout places nothing: the page's root and the target board are centred here.
    pPage->getRoot()->setPosition(engine::Vec2(360.0F, 552.0F));
    engine::Node& target = *pPage->getTargetBoard()->getRoot();
    target.setPosition(target.getParent()->convertToNodeSpace(engine::Vec2(360.0F, 1000.0F)));
    const auto& boards = pPage->getBoardList()->getBoards();
    ASSERT_EQ(boards.size(), 2U);
    harness().step(2);
    // Each board draws its job's icon, the own job's on the target board.
    EXPECT_EQ(cornerOf(*pPage->getTargetBoard()->getJobIcon()), engine::Color4B(30, 120, 200, 255));
    EXPECT_EQ(cornerOf(*boards[0]->getJobIcon()), engine::Color4B(60, 120, 200, 255));
    EXPECT_TRUE(engine::testing::matchesGolden(*harness().pixels(), testkit::sourcePath(VARDEL_GOLDEN_DIR) +
                                                                        "/change_job_page.png"));
    if (const char* pDirectory = std::getenv("VARDEL_SHOT_DIR")) {
        EXPECT_TRUE(harness().screenshot(std::string(pDirectory) + "/change_job_page.png"));
    }
}

} // namespace
} // namespace jqv
