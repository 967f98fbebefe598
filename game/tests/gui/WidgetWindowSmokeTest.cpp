/*
 * Draws a window full of picture and button widgets and compares the frame with stored pictures,
 * once at rest and once with a toggle selected and a button held down. The constructor makes small
 * pictures in memory, builds the window from them and places each widget through add(). The test
 * then lets time run to a quiet moment, compares, touches two widgets and compares again. Since
 * whole frames are compared, a change to a position, size or colour here also calls for new stored
 * pictures.
 */
#include "PictureFixture.h"

#include "engine/testing/GoldenImage.h"

#include "gui/Button.h"
#include "gui/GUIComponentState.h"
#include "gui/Image.h"
#include "gui/Image9Slice.h"
#include "gui/LabelTTF.h"
#include "gui/NotifyUpdateIcon.h"
#include "gui/RadarChart.h"
#include "gui/SolidColorRectangle.h"
#include "gui/TiledImage.h"
#include "gui/ToggleButton.h"
#include "gui/Window.h"
#include "testing/files/SourcePath.h"

namespace {

using jqv::gui::Component;

const engine::Color4B kDark(40, 40, 60, 255);
const engine::Color4B kLight(220, 220, 200, 255);

// One window holding each picture and button widget, drawn on the software device.
class WidgetWindowSmokeTest : public PictureFixture {
protected:
    WidgetWindowSmokeTest()
    {
        harness().usePixels();
        startWith(resourcetest::StorageContents()
                      .file("gui/smoke/frame.png", png(30, 30,
                                                       [](int x, int y) {
                                                           // Columns and rows 0 to 9 and 20 to 29 are dark, and
                                                           // only the middle 10 x 10 is light, which gives a
                                                           // border 10 wide for the sliced panel.
                                                           return x < 10 || x >= 20 || y < 10 || y >= 20
                                                                      ? kDark
                                                                      : kLight;
                                                       }))
                      .file("gui/smoke/checker.png", png(16, 16,
                                                         [](int x, int y) {
                                                             // Squares of 8 x 8: pixel (9, 3) gives 1 + 0, which
                                                             // is odd and so blue, while (9, 9) gives 1 + 1 and
                                                             // is red.
                                                             return (x / 8 + y / 8) % 2 == 0
                                                                        ? engine::Color4B(200, 60, 60, 255)
                                                                        : engine::Color4B(60, 60, 200, 255);
                                                         }))
                      .file("gui/smoke/icon.png", png(24, 24, engine::Color4B(240, 180, 40, 255)))
                      .file("gui/smoke/button.png", png(160, 60, engine::Color4B(40, 150, 70, 255)))
                      .file("gui/smoke/button_on.png", png(160, 60, engine::Color4B(120, 220, 140, 255)))
                      .file(jqv::gui::NotifyUpdateIcon::kBadgePath,
                            png(16, 16, engine::Color4B(230, 30, 30, 255))));

        m_pWindow = jqv::gui::Window::create();
        m_pWindow->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        m_pWindow->setContentSize(engine::Size(720, 1280));
        addRoot()->addChildComponent(m_pWindow);

        // Goes in first and has the window's full size, as the ground for the widgets added after
        // it.
        add(jqv::gui::SolidColorRectangle::create(20, 30, 50, 255, engine::Size(720, 1280)), 0, 0, {0, 0});
        add(jqv::gui::Image::create("gui/smoke/icon.png"), 100, 1150);
        jqv::gui::Image9Slice* pPanel = jqv::gui::Image9Slice::create("gui/smoke/frame.png");
        pPanel->setContentSize(engine::Size(300, 120));
        add(pPanel, 420, 1150);
        jqv::gui::TiledImage* pWall =
            jqv::gui::TiledImage::create("gui/smoke/checker.png", engine::Vec2(0.5f, 0.25f));
        // Neither side is a whole number of 16 wide tiles: 200 / 16 is 12.5 and 100 / 16 is 6.25,
        // so cut tiles are part of the picture.
        pWall->setContentSize(engine::Size(200, 100));
        add(pWall, 40, 900, {0, 0});
        add(jqv::gui::SolidColorRectangle::create(0, 0, 0, 128, engine::Size(300, 100)), 380, 900, {0, 0});

        m_pButton = jqv::gui::Button::create("gui/smoke/button.png", "gui/smoke/button_on.png");
        m_pButton->setNormalLabel(jqv::gui::LabelTTF::create("OK", "", 28));
        add(m_pButton, 200, 700);

        m_pToggle = jqv::gui::ToggleButton::create();
        // One picture for the normal state and another for normal and selected together, so the
        // tap in the test changes what is drawn.
        m_pToggle->setComponent(jqv::gui::ToggleButton::StateFlags(jqv::gui::kComponentState_Normal),
                                jqv::gui::Image::create("gui/smoke/frame.png"));
        m_pToggle->setComponent(jqv::gui::ToggleButton::StateFlags(jqv::gui::kComponentState_Normal) |
                                    jqv::gui::kComponentState_Selected,
                                jqv::gui::Image::create("gui/smoke/icon.png"));
        add(m_pToggle, 520, 700);

        jqv::RadarChart* pChart = jqv::RadarChart::create(5, 150, 30);
        for (std::size_t i = 0; i < 5; ++i) {
            // The five values rise evenly: 0.2, 0.4, 0.6, 0.8 and 1.0. They are all set before
            // applyValue() is called once.
            pChart->setValue(i, 0.2f * static_cast<float>(i + 1));
        }
        pChart->applyValue();
        add(pChart, 360, 380);

        m_pBadge = jqv::gui::NotifyUpdateIcon::create();
        // The button reaches from 120 to 280 across and up to 730, so the badge sits at its upper
        // right corner.
        add(m_pBadge, 290, 730);
        m_pBadge->show();
    }

    // Needs m_pWindow to be set. The default anchor centres a widget on its position, which is why
    // the test can touch the button and toggle at the very coordinates given here.
    void add(Component* pComponent, float x, float y, const engine::Vec2& anchor = engine::Vec2(0.5f, 0.5f))
    {
        pComponent->setAnchorPoint(anchor);
        pComponent->setPosition(x, y);
        m_pWindow->addChildComponent(pComponent);
    }

    jqv::gui::Window* m_pWindow = nullptr;
    jqv::gui::Button* m_pButton = nullptr;
    jqv::gui::ToggleButton* m_pToggle = nullptr;
    jqv::gui::NotifyUpdateIcon* m_pBadge = nullptr;
};

TEST_F(WidgetWindowSmokeTest, EachWidgetDrawsInOneWindow)
{
    // Past the badge's pop-up, inside the wait before its first bounce.
    harness().runFor(0.5);
    EXPECT_TRUE(engine::testing::matchesGolden(*harness().pixels(),
                                               testkit::sourcePath(VARDEL_GOLDEN_DIR "/widgets_rest.png")));

    // The tap is a complete touch and leaves the toggle selected. The button's finger stays down,
    // so one picture shows both states.
    harness().tap(engine::Vec2(520, 700));
    harness().touchDown(0, engine::Vec2(200, 700));
    harness().step(2);
    EXPECT_TRUE(m_pButton->isHighlighted());
    EXPECT_TRUE(m_pToggle->isSelected());
    EXPECT_TRUE(engine::testing::matchesGolden(
        *harness().pixels(), testkit::sourcePath(VARDEL_GOLDEN_DIR "/widgets_pressed.png")));
    // Lifts the finger so that the test does not end with a touch still open.
    harness().touchUp(0, engine::Vec2(200, 700));
    harness().step();
}

} // namespace
