/*
 * Draws the title background and its widgets in pixels and compares the frame with a stored
 * picture. The fixture starts the entrance and switches the harness to the software device. The
 * test then stacks the nodes through place, lets them run for one second and compares once.
 */
#include "EntranceFixture.h"

#include "entrance/EntranceLabel.h"
#include "entrance/EntranceTextInput.h"
#include "entrance/HandOverButton.h"
#include "entrance/PatchProgress.h"
#include "entrance/TitleBuildTag.h"
#include "entrance/TitlePlayer.h"
#include "entrance/download_option/DownloadOptionButton.h"

#include "engine/scene/GradientLayer.h"
#include "engine/testing/GoldenImage.h"
#include "testing/files/SourcePath.h"

#include <gtest/gtest.h>

namespace {

// The title as the account login shows it: the background over a sky gradient, the patch panel,
// the version tag, a developer label and name input, and the two corner buttons.
class TitleGoldenTest : public EntranceFixture {
protected:
    TitleGoldenTest()
    {
        startEntrance();
        m_pPixels = &harness().usePixels();
    }

    ~TitleGoldenTest() override
    {
        // Takes the nodes out of the scene while m_nodes still holds them.
        for (const engine::RefPtr<engine::Node>& pNode : m_nodes) {
            pNode->removeFromParent();
        }
    }

    // Returns nothing because ASSERT_NE leaves the function with an empty return. A null node is
    // recorded as a failure and never reaches the scene. The default z of 1 lies above the
    // gradient at 0 and below the widgets at 2.
    void place(engine::Node* pNode, float x, float y, int z = 1)
    {
        ASSERT_NE(pNode, nullptr);
        pNode->setPosition(x, y);
        scene().addChild(pNode, z);
        m_nodes.push_back(pNode);
    }

    engine::gfx::SoftwareDevice* m_pPixels = nullptr;
    std::vector<engine::RefPtr<engine::Node>> m_nodes;
};

TEST_F(TitleGoldenTest, TheTitleWithItsWidgetsOnTheSoftwareDevice)
{
    place(
        engine::GradientLayer::create(engine::Color4B(40, 60, 160, 255), engine::Color4B(200, 120, 200, 255)),
        0, 0, 0);
    place(jqv::TitlePlayer::create(), 360.0f, 640.0f);
    jqv::TitleBuildTag* pTag = jqv::TitleBuildTag::create();
    place(pTag, 360.0f, 640.0f, 2);
    jqv::PatchProgress* pProgress = jqv::PatchProgress::create();
    place(pProgress, 60.0f, 300.0f, 2);
    pProgress->open(0.0f);
    place(jqv::EntranceLabel::create("127.0.0.1", 30.0f), 40.0f, 1100.0f, 2);
    place(jqv::EntranceTextInput::create("account", 28.0f, engine::Size(400.0f, 60.0f)), 160.0f, 900.0f, 2);
    const std::shared_ptr<jqv::HandOverButton> pHandOver = jqv::HandOverButton::create();
    // No scene opens the button here, so visibility and opacity are set by hand.
    pHandOver->setVisible(true);
    pHandOver->setOpacity(255);
    place(pHandOver.get(), 0.0f, 0.0f, 2);
    const std::shared_ptr<jqv::download_option::DownloadOptionButton> pOption =
        jqv::download_option::DownloadOptionButton::create();
    place(pOption.get(), 0.0f, 0.0f, 2);
    pOption->open(0.0f);
    // The animations move with time, so the length of this run is part of what the stored picture
    // shows. Changing it changes the frame.
    harness().runFor(1.0);

    EXPECT_TRUE(engine::testing::matchesGolden(*m_pPixels,
                                               testkit::sourcePath(VARDEL_GOLDEN_DIR "/title_widgets.png")));
}

} // namespace
