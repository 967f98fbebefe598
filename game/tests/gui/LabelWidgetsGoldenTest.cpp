/*
 * Draws one window with the text widgets side by side and compares the pixels with a stored
 * picture. The fixture writes number sheets and a slash picture into a temporary package, starts
 * the resource manager on it and switches the harness to real pixels. The test then builds the
 * widgets, puts the window into the harness's scene, runs a single frame and matches the result.
 * Any change of position, colour, size or text below therefore needs a new stored picture.
 */
#include "../system/LogCapture.h"
#include "NumberSheets.h"

#include "base/utility/ReleaseObjectPool.h"
#include "gui/BMFontLabelNumber.h"
#include "gui/LabelEdge.h"
#include "gui/LabelTTF.h"
#include "gui/UsageCounterLabel.h"
#include "gui/Window.h"
#include "resource/ResourceManager.h"

#include "engine/files/FileUtils.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"
#include "engine/testing/GoldenImage.h"
#include "engine/testing/Harness.h"
#include "engine/testing/PictureFiles.h"
#include "testing/files/SourcePath.h"
#include "testing/files/TemporaryDirectory.h"

#include <gtest/gtest.h>

namespace {

using jqv::gui::BMFontLabelNumber;
using jqv::gui::LabelEdge;
using jqv::gui::LabelTTF;
using jqv::gui::UsageCounterLabel;

// A small window of the three text widgets over a dark panel, drawn in the built-in box font.
class LabelWidgetsGoldenTest : public testing::Test {
protected:
    LabelWidgetsGoldenTest()
    {
        resourcetest::StorageContents package;
        // An opaque white picture of 4 by 30 pixels: at four bytes a pixel that is 480 bytes of
        // 255.
        const std::vector<std::uint8_t> slash =
            engine::testing::encodePng(4, 30, std::vector<std::uint8_t>(4 * 4 * 30, 255));
        numbersheets::addSheets(package)
            .file("gui/icon/slash.png", std::string(slash.begin(), slash.end()))
            .writeTo(m_package, "", "");
        // The root is set after the files are written and before the manager starts, so that the
        // manager works on this test's package.
        engine::FileUtils::getInstance().setPackageRoot(m_package.path());
        jqv::ResourceManager::initialize();
        m_harness.usePixels();
    }

    ~LabelWidgetsGoldenTest() override
    {
        // A destructor's body runs before the members are destroyed, so the pool and the manager
        // are shut down while the harness and the package directory still exist.
        jqv::utility::ReleaseObjectPool::clear();
        jqv::ResourceManager::terminate();
    }

    static void place(jqv::gui::Component* pComponent, float x, float y)
    {
        // With the anchor at the lower left, x and y give a widget's corner whatever its size.
        pComponent->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        pComponent->setPosition(x, y);
    }

    engine::testing::Harness m_harness{engine::Size(240, 160)};
    testkit::TemporaryDirectory m_package{"game-label-widgets"};
    LogCapture m_log;
};

TEST_F(LabelWidgetsGoldenTest, AWindowOfLabelsEdgedLabelsNumbersAndACounter)
{
    jqv::gui::Window* pWindow = jqv::gui::Window::create();
    pWindow->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    pWindow->setContentSize(engine::Size(240, 160));
    // The order of -1 puts the panel behind the widgets added below.
    pWindow->addChild(engine::ColorLayer::create(engine::Color4B(20, 30, 60, 255), 240, 160), -1);

    LabelTTF* pTitle = LabelTTF::create("Score", "Arial", 20.0f);
    pTitle->setFontFillColor(255, 220, 0);
    place(pTitle, 10, 120);
    pWindow->addChildComponent(pTitle);

    LabelTTF* pCut = LabelTTF::create("abcdefgh", "Arial", 12.0f);
    // Five characters with dots show as "abcd...".
    pCut->setTextLimit(5, true);
    pCut->enableStroke(200, 0, 0, 1.0f);
    place(pCut, 140, 126);
    pWindow->addChildComponent(pCut);

    LabelEdge* pEdged =
        LabelEdge::create("Edge", "Arial", 24.0f, engine::Color3B(255, 255, 255), engine::Color3B(200, 0, 0));
    place(pEdged, 10, 76);
    pWindow->addChildComponent(pEdged);

    BMFontLabelNumber* pNumber = BMFontLabelNumber::create(1234, "gui/number/digits.bss", 2);
    pNumber->setSuffixGap(3, false);
    pNumber->setSuffixEnable(true, true);
    place(pNumber, 10, 20);
    pWindow->addChildComponent(pNumber);

    BMFontLabelNumber* pBoxed = BMFontLabelNumber::create(7, "gui/number/digits.bss", 0, engine::Size(60, 40),
                                                          jqv::gui::kTextHorizontalAlignmentCenter,
                                                          jqv::gui::kTextVerticalAlignmentCenter);
    pBoxed->setOpacity(128);
    place(pBoxed, 160, 20);
    pWindow->addChildComponent(pBoxed);

    UsageCounterLabel* pCounter =
        UsageCounterLabel::create("gui/icon/slash.png", "gui/number/digits.bss", "gui/number/digits.bss");
    pCounter->setCurrentValue(3);
    pCounter->setTotalValue(5);
    pCounter->setPosition(140, 95);
    pWindow->addChildComponent(pCounter);

    m_harness.scene().addChild(pWindow);
    // The frame has to run before the pixels are read, as it is what draws the window.
    m_harness.step();
    EXPECT_TRUE(engine::testing::matchesGolden(*m_harness.pixels(),
                                               testkit::sourcePath(VARDEL_GOLDEN_DIR "/label_widgets.png")));
}

} // namespace
