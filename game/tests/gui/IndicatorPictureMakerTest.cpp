/*
 * Checks that the picture maker gives the indicator real toolkit objects. The indicator sees a
 * plain node or an emblem interface, so the tests cast back to the concrete classes to see what
 * was made. The fixture stores a single letter picture, and the maker has no setup of its own.
 */
#include "PictureFixture.h"

#include "gui/FlipAnimation.h"
#include "gui/Image.h"
#include "gui/IndicatorPictureMaker.h"

#include "engine/base/RefPtr.h"

#include <gtest/gtest.h>

namespace {

const char* const kLetterPath = "gui/system/indicator/indicator/top_status_txt_D.png";

class IndicatorPictureMakerTest : public PictureFixture {
protected:
    IndicatorPictureMakerTest()
    {
        startWith(resourcetest::StorageContents().file(kLetterPath,
                                                       png(18, 26, engine::Color4B(255, 255, 255, 255))));
    }

    jqv::gui::IndicatorPictureMaker m_maker;
};

TEST_F(IndicatorPictureMakerTest, ALetterIsAnImageAsWideAsItsPicture)
{
    const engine::RefPtr<engine::Node> pLetter = m_maker.createImage(kLetterPath);

    ASSERT_TRUE(pLetter);
    EXPECT_NE(dynamic_cast<jqv::gui::Image*>(pLetter.get()), nullptr);
    // The size comes from the stored 18 x 26 picture.
    EXPECT_EQ(pLetter->getContentSize().width, 18.0f);
    EXPECT_EQ(pLetter->getContentSize().height, 26.0f);
}

TEST_F(IndicatorPictureMakerTest, AMissingLetterIsNotMade)
{
    // A letter whose file is absent gives null, so a caller has to check the result.
    EXPECT_EQ(m_maker.createImage("gui/system/indicator/indicator/top_status_txt_missing.png"), nullptr);
}

TEST_F(IndicatorPictureMakerTest, TheEmblemIsAFlipAnimationThatPlaysItsFramesInALoop)
{
    // The fixture puts no sheet at this path, yet the emblem is made and remembers the path.
    const auto pEmblem = m_maker.createFlipAnimation("gui/system/indicator/indicator.bss", 0.07f);

    ASSERT_TRUE(pEmblem);
    auto* pAnimation = dynamic_cast<jqv::gui::FlipAnimation*>(pEmblem->getNode());
    ASSERT_NE(pAnimation, nullptr);
    EXPECT_EQ(pAnimation->getPlistBinaryFile(), "gui/system/indicator/indicator.bss");
    EXPECT_FLOAT_EQ(pAnimation->getPlayTimePerFrame(), 0.07f);
    // Set through the emblem interface and read back from the animation, which shows that the
    // calls are passed on.
    pEmblem->setLoopPlayEnable(true);
    pEmblem->setPlayListFrameName({"indicator_01.png", "indicator_02.png"});
    EXPECT_TRUE(pAnimation->getLoopPlayEnable());
    EXPECT_EQ(pAnimation->getPlayListFrameName().size(), 2u);
}

} // namespace
