#include "tutorial/overlay/TutorialPictures.h"

#include "TutorialOverHudFixture.h"

#include "resource/ResourceManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

constexpr const char* kCaption = "gui/tutorial/tutorial_font04.png";

// The back HUD starts the equipment topic's first arrow in every frame; its caption is not in the
// package.
class TutorialPicturesTest : public TutorialOverHudFixture {
protected:
    TutorialPicturesTest() : TutorialOverHudFixture({kCaption}) {}

    // The log lines about the caption: the resources log each load that fails.
    long captionLines()
    {
        const std::vector<std::string> lines = log().lines();
        return std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find(kCaption) != std::string::npos;
        });
    }
};

TEST_F(TutorialPicturesTest, AMissingCaptionIsAskedForOnceUntilTheResourcesChange)
{
    jqv::TutorialHUD* pLayer = startHudsAndTutorial();
    ASSERT_NE(nullptr, pLayer);
    standFlag(62);
    ownCharacterOnField();

    harness().runFor(5.0);
    EXPECT_EQ(1, captionLines());
    EXPECT_TRUE(log().contains(std::string("Not found storage. : ") + kCaption));
    EXPECT_EQ(nullptr, pLayer->getChildByTag(1004));

    jqv::ResourceManager::initialize();
    harness().runFor(5.0);
    EXPECT_EQ(2, captionLines());
}

} // namespace
