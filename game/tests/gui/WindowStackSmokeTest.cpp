/*
 * Drives a small window stack end to end on a headless harness: a sample screen is opened, its
 * button tapped, an opaque window laid over it and then closed with the back key. Both windows
 * append what they hear to one log owned by the fixture, and the fixture adds the manager's closed
 * events to the same log, so its order shows the order of the notifications. After opening a
 * window or sending the key the test steps the harness before it looks at the outcome. Two of the
 * states are also compared with golden pictures.
 */
#include "GuiFixture.h"

#include "engine/testing/GoldenImage.h"

#include "base/object/CCMakeShared.h"
#include "gui/Anchor.h"
#include "gui/EventHandlerMacros.h"
#include "gui/Group.h"
#include "gui/Window.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowManager.h"

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/scene/ColorLayer.h"
#include "testing/files/SourcePath.h"

#include <gmock/gmock.h>

#include <iostream>

namespace {

using jqv::gui::Component;
using jqv::gui::EventArgs;
using jqv::gui::Window;
using jqv::gui::WindowManager;
using ::testing::ElementsAre;

constexpr int kFullSize = 15;

// A component filled with one colour, its lower-left corner at its position.
class ColorBox : public Component {
public:
    static ColorBox* create(const engine::Color4B& color, float width, float height)
    {
        auto* pBox = new ColorBox();
        return engine::finishCreate(pBox, pBox->initWithColor(color, width, height));
    }

    void setContentSize(const engine::Size& size) override
    {
        Component::setContentSize(size);
        // The fill is null until initWithColor has made it, so a size set earlier, for instance
        // from within init(), reaches just the component. Later sizes go to both, which keeps the
        // coloured area equal to the content size.
        if (m_pFill) {
            m_pFill->setContentSize(size);
        }
    }

protected:
    ColorBox() = default;

    bool initWithColor(const engine::Color4B& color, float width, float height)
    {
        if (!init()) {
            return false;
        }
        m_pFill = engine::ColorLayer::create(color, width, height);
        // At z-order -1 the fill lies under children added at 0 or above, such as the rows and the
        // button placed on the panel.
        addChild(m_pFill.get(), -1);
        setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        setContentSize(engine::Size(width, height));
        return true;
    }

private:
    engine::RefPtr<engine::ColorLayer> m_pFill;
};

// A pressable box: touch-down when a touch starts inside it, touch-up-inside when it ends there.
class PressBox : public ColorBox {
public:
    static PressBox* create(const engine::Color4B& color, float width, float height)
    {
        auto* pBox = new PressBox();
        const bool initialised = pBox->initWithColor(color, width, height);
        // Without this the box would not be offered touches. It runs whether or not the
        // initialisation worked; the saved result is what finishCreate is told.
        pBox->setTouchEnabled(true);
        return engine::finishCreate(pBox, initialised);
    }

    bool onTouchBegan(engine::Touch* pTouch, engine::Event*) override
    {
        // Returning false declines the touch, so onTouchEnded follows just for touches that began
        // inside the box.
        if (!isTouchInside(pTouch)) {
            return false;
        }
        notifyEventHandlers(jqv::gui::kEvent_TouchDown, nullptr);
        return true;
    }
    void onTouchEnded(engine::Touch* pTouch, engine::Event*) override
    {
        notifyEventHandlers(isTouchInside(pTouch) ? jqv::gui::kEvent_TouchUpInside
                                                  : jqv::gui::kEvent_TouchUpOutside,
                            nullptr);
    }

protected:
    PressBox() = default;
};

// A screen over the whole window: a panel holding three rows stacked by a group and an OK button,
// and a handler hooked to the button the way screens hook theirs.
class SampleWindow : public Window {
public:
    static SampleWindow* create(std::vector<std::string>* pLog)
    {
        auto* pWindow = new SampleWindow(pLog);
        return engine::finishCreate(pWindow, pWindow->init());
    }

    bool init() override
    {
        if (!Window::init()) {
            return false;
        }
        setName("sample");
        setAnchor(kFullSize);
        ColorBox* pPanel = ColorBox::create(engine::Color4B(30, 40, 90, 255), 600, 900);
        pPanel->setAnchor(static_cast<int>(jqv::gui::Anchor::kCenter));
        // Replaces the lower-left anchor point that initWithColor set, so that the panel's middle,
        // not its corner, sits on the centre anchor.
        pPanel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        addChildComponent(pPanel);

        m_pRows = jqv::gui::Group::create();
        m_pRows->setAlign(jqv::gui::Group::kAlignVertical);
        m_pRows->setGap(10.0f);
        m_pRows->setAutoSize(true);
        m_pRows->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        m_pRows->setPosition(100, 600);
        // The first entry alone spells out std::pair: the list's element type is deduced from it,
        // and the other braces convert to that type. The three different heights make a wrong
        // order or gap visible in the row positions.
        for (const auto& [height, shade] : {std::pair{40.0f, 200}, {60.0f, 150}, {20.0f, 100}}) {
            ColorBox* pRow = ColorBox::create(engine::Color4B(shade, shade, 40, 255), 400, height);
            pRow->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
            pRow->setName("row");
            m_pRows->addChildComponent(pRow);
        }
        pPanel->addChildComponent(m_pRows);

        m_pBtnOk = PressBox::create(engine::Color4B(40, 180, 70, 255), 200, 80);
        m_pBtnOk->setName("btnOk");
        m_pBtnOk->setPosition(200, 100);
        pPanel->addChildComponent(m_pBtnOk);
        // One handler is hooked to both events through a mask. Each notification carries its
        // single event in eventType, which onOk writes to the log to tell them apart.
        JQV_GUI_ADD_EVENT_HANDLERS(SampleWindow::onOk, m_pBtnOk,
                                   jqv::gui::kEvent_TouchDown | jqv::gui::kEvent_TouchUpInside);
        JQV_GUI_ADD_EVENT_HANDLERS(SampleWindow::onWindowEvent, this,
                                   jqv::gui::kEvent_Background | jqv::gui::kEvent_Foreground);
        return true;
    }

    void onOk(Component*, EventArgs* pArgs) { m_pLog->push_back("ok " + std::to_string(pArgs->eventType)); }
    void onWindowEvent(Component*, EventArgs* pArgs)
    {
        // The handler is hooked to just these two events, so whatever is not the background event
        // is the foreground one.
        m_pLog->push_back(pArgs->eventType == jqv::gui::kEvent_Background ? "sample background"
                                                                          : "sample foreground");
    }

    jqv::gui::Group* rows() const { return m_pRows; }
    Component* okButton() const { return m_pBtnOk; }

protected:
    explicit SampleWindow(std::vector<std::string>* pLog) : m_pLog(pLog) {}

private:
    // Borrowed from the fixture, which owns the vector; it must be alive whenever a handler of
    // this window runs.
    std::vector<std::string>* m_pLog;
    jqv::gui::Group* m_pRows = nullptr;
    Component* m_pBtnOk = nullptr;
};

// An opaque dialog: the windows below it are hidden while it is open.
class CoverWindow : public Window {
public:
    static CoverWindow* create(std::vector<std::string>* pLog)
    {
        auto* pWindow = new CoverWindow(pLog);
        return engine::finishCreate(pWindow, pWindow->init());
    }

    bool init() override
    {
        if (!Window::init()) {
            return false;
        }
        setName("cover");
        setAnchor(kFullSize);
        // This attribute is what makes the test expect the sample window to turn invisible and to
        // be told it went to the background.
        addAttribute(jqv::gui::kWindowAttribute_Opaque);
        ColorBox* pDialog = ColorBox::create(engine::Color4B(150, 40, 40, 255), 500, 300);
        pDialog->setAnchor(static_cast<int>(jqv::gui::Anchor::kCenter));
        pDialog->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        addChildComponent(pDialog);
        JQV_GUI_ADD_EVENT_HANDLERS(CoverWindow::onBack, this, jqv::gui::kEvent_KeypadBack);
        return true;
    }

    void onBack(Component*, EventArgs*) { m_pLog->push_back("cover back"); }

protected:
    explicit CoverWindow(std::vector<std::string>* pLog) : m_pLog(pLog) {}

private:
    std::vector<std::string>* m_pLog;
};

// Two windows on the headless director, opened, touched, covered and closed with the back key the
// way the game's screens are.
class WindowStackSmokeTest : public GuiFixture {
protected:
    WindowStackSmokeTest()
    {
        // The golden comparisons read harness().pixels(), so pixels are asked for before anything
        // is put on the scene.
        harness().usePixels();
        Component* pRoot = addRoot();
        pRoot->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        pRoot->setContentSize(engine::Size(720, 1280));
        WindowManager::linkToRender(jqv::cc_make_shared(pRoot));
        WindowManager::registerKeypadEventListener();
        // The fixture's address is the listener's key, and the lambda captures the same pointer.
        // The destructor removes the listener by that key; otherwise the static Event would keep a
        // callback into a destroyed fixture.
        WindowManager::Event.addEventListener(
            WindowManager::kEventType_WindowClosed, this, [this](const auto& pArgs) {
                m_log.push_back("closed " + std::to_string(pArgs->state) + " " + pArgs->window->getName() +
                                " " + std::to_string(pArgs->count));
            });
    }
    ~WindowStackSmokeTest() override { WindowManager::Event.removeEventListener(this); }

    // Hands over the entries and leaves the log empty, so each expectation sees just what happened
    // since the previous call.
    std::vector<std::string> log() { return std::exchange(m_log, {}); }

    std::vector<std::string> m_log;
};

TEST_F(WindowStackSmokeTest, OpensTouchesCoversAndClosesWindowsOnTheStack)
{
    std::shared_ptr<SampleWindow> sample;
    WindowManager::createWindow<SampleWindow>(
        [&sample](const std::shared_ptr<SampleWindow>& made) { sample = made; }, &m_log);
    harness().step();

    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(WindowManager::countDisplayWindows(), 1u);
    std::vector<float> rows;
    for (const auto& pRow : *sample->rows()->getChildComponents()) {
        rows.push_back(pRow->getPositionY());
    }
    // The group is 40 + 10 + 60 + 10 + 20 = 140 high and the rows are anchored at their top edge.
    // The first therefore sits at 140, the second at 140 - 40 - 10 = 90 and the third at 90 - 60 -
    // 10 = 20.
    EXPECT_THAT(rows, ElementsAre(140, 90, 20));

    // A bounding box is in the parent's coordinates, so the panel does the conversion to world
    // space. In the panel the button's middle is (200 + 100, 100 + 40) = (300, 140).
    const engine::Rect button = sample->okButton()->getBoundingBox();
    const engine::Vec2 centre = sample->okButton()->getParent()->convertToWorldSpace(
        engine::Vec2(button.getMidX(), button.getMidY()));
    harness().tap(centre);
    EXPECT_THAT(log(), ElementsAre("ok 1", "ok 32"));

    std::shared_ptr<CoverWindow> cover;
    WindowManager::createWindow<CoverWindow>(
        [&cover](const std::shared_ptr<CoverWindow>& made) { cover = made; }, &m_log);
    harness().step();
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->getLocalZOrder(), 2);
    EXPECT_EQ(sample->getLocalZOrder(), 1);
    EXPECT_FALSE(sample->isVisible());
    EXPECT_THAT(log(), ElementsAre("sample background"));
    EXPECT_TRUE(engine::testing::matchesGolden(
        *harness().pixels(), testkit::sourcePath(VARDEL_GOLDEN_DIR "/window_stack_covered.png")));

    // The expected order matters: the window's own handler hears the key, then the closed event is
    // sent, and the uncovered window is told last.
    harness().key(engine::KeyCode::Back);
    harness().step();
    EXPECT_THAT(log(), ElementsAre("cover back", "closed 3 cover 1", "sample foreground"));
    EXPECT_TRUE(sample->isVisible());
    EXPECT_TRUE(engine::testing::matchesGolden(
        *harness().pixels(), testkit::sourcePath(VARDEL_GOLDEN_DIR "/window_stack_sample.png")));
    std::cout << WindowManager::dumpWindows();
}

} // namespace
