/*
 * Checks how the patch status turns a running state into a title picture, a counter and their
 * movements. setStatus() swaps the picture, and actions then fade and move it over the next
 * frames, so the cases run the harness for a while before they look at opacity or position. The
 * picture that was replaced leaves the scene during that time too.
 */
#include "EntranceFixture.h"

#include "entrance/PatchStatus.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using jqv::PatchStatus;
namespace patcher = jqv::patcher;

class PatchStatusTest : public EntranceFixture {
protected:
    PatchStatusTest()
    {
        startEntrance();
        m_pStatus = PatchStatus::create();
        scene().addChild(m_pStatus.get());
    }

    ~PatchStatusTest() override { m_pStatus->removeFromParent(); }

    // Gives an empty path when the state shows no picture.
    std::string picturePath() const
    {
        const jqv::gui::Image* pPicture = m_pStatus->getStatusPicture();
        return pPicture ? pPicture->getResourcePath() : "";
    }

    engine::RefPtr<PatchStatus> m_pStatus;
};

TEST_F(PatchStatusTest, EachRunningStateHasItsPicture)
{
    // Indexed by the state's number: state 0 gives "gui/title/title_font02.png". States 2 and 12
    // have no picture, and states 3 and 7 share one.
    const char* const expected[] = {"title_font02",
                                    "title_font03",
                                    "",
                                    "title_font04",
                                    "title_font05",
                                    "title_font10",
                                    "title_font01",
                                    "title_font04",
                                    "title_font06",
                                    "title_font07",
                                    "title_font08",
                                    "title_font09",
                                    ""};
    for (int state = 0; state < 13; ++state) {
        const std::string name = expected[state];
        EXPECT_EQ(PatchStatus::pictureOf(state), name.empty() ? "" : "gui/title/" + name + ".png") << state;
    }
    // Numbers just outside the table on either side give an empty path as well.
    EXPECT_EQ(PatchStatus::pictureOf(13), "");
    EXPECT_EQ(PatchStatus::pictureOf(-1), "");
}

TEST_F(PatchStatusTest, DownloadingRaisesThePictureHigherAndShowsTheCounter)
{
    m_pStatus->setStatus(patcher::kRunningStateDownloading);
    m_pStatus->setDownloadingCount(12);
    harness().runFor(0.25);
    // Holds a reference of its own, so the picture can still be asked for its parent after the
    // status has replaced it.
    const engine::RefPtr<jqv::gui::Image> pPicture = m_pStatus->getStatusPicture();
    ASSERT_NE(pPicture, nullptr);
    EXPECT_EQ(picturePath(), "gui/title/title_font01.png");
    EXPECT_EQ(pPicture->getOpacity(), 255);
    EXPECT_NEAR(pPicture->getPositionY(), PatchStatus::kDownloadingPictureY, 0.5f);
    EXPECT_EQ(m_pStatus->getCounterLabel()->getText(), "12");
    EXPECT_EQ(m_pStatus->getCounterLabel()->getOpacity(), 255);
    // It floats 15 up and back over four seconds.
    harness().runFor(2.0);
    // Two seconds are half of the float, so the picture is at its highest point.
    EXPECT_NEAR(pPicture->getPositionY(), PatchStatus::kDownloadingPictureY + 15.0f, 0.5f);

    m_pStatus->setStatus(patcher::kRunningStateReporting);
    harness().runFor(0.3);
    EXPECT_EQ(picturePath(), "gui/title/title_font04.png");
    EXPECT_NEAR(m_pStatus->getStatusPicture()->getPositionY(), PatchStatus::kPictureY, 0.5f);
    // The counter belongs to downloading alone here: leaving that state fades it out within the
    // 0.3 seconds.
    EXPECT_EQ(m_pStatus->getCounterLabel()->getOpacity(), 0);
    EXPECT_EQ(pPicture->getParent(), nullptr);
}

TEST_F(PatchStatusTest, AStateWithoutAPictureTakesTheOldOneAway)
{
    // Both states have no picture. Each pass first goes back to preparing, so that there is a
    // picture to take away.
    for (const patcher::RunningState state :
         {patcher::kRunningStateIdle, static_cast<patcher::RunningState>(12)}) {
        m_pStatus->setStatus(patcher::kRunningStatePreparing);
        harness().runFor(0.3);
        const engine::RefPtr<jqv::gui::Image> pOld = m_pStatus->getStatusPicture();
        ASSERT_NE(pOld, nullptr);
        m_pStatus->setStatus(state);
        // The status lets go of the picture at once; its removal from the scene is checked only
        // after 0.2 seconds, which leaves room for a fade.
        EXPECT_EQ(m_pStatus->getStatusPicture(), nullptr);
        harness().runFor(0.2);
        EXPECT_EQ(pOld->getParent(), nullptr) << state;
    }
}

TEST_F(PatchStatusTest, TheSameStateEveryFrameChangesNothing)
{
    m_pStatus->setStatus(patcher::kRunningStateComparing);
    // Lets the entry movement finish, so an action found later could only come from the repeated
    // calls.
    harness().runFor(0.3);
    jqv::gui::Image* pPicture = m_pStatus->getStatusPicture();
    for (int frame = 0; frame < 10; ++frame) {
        m_pStatus->setStatus(patcher::kRunningStateComparing);
        harness().step();
    }
    // The same pointer shows that the picture wasn't rebuilt; full opacity and no running actions
    // show that its fade wasn't started again.
    EXPECT_EQ(m_pStatus->getStatusPicture(), pPicture);
    EXPECT_EQ(pPicture->getOpacity(), 255);
    EXPECT_EQ(pPicture->getNumberOfRunningActions(), 0u);
}

} // namespace
