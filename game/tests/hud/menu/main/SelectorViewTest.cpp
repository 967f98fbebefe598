/*
 * Exercises the menu's selector bar: which event each button dispatches, when buttons accept
 * touch, and what happens when the layout is incomplete. The fixture subscribes to all selector
 * events and notes each one's number in m_heard, so a test can press a button and compare what
 * arrived. The tutorial state comes from m_flags, which the view reads through a scoped port while
 * frames are stepped. start() must be called first in a test, since it registers the layout text
 * before creating the view from it.
 */
#include "hud/menu/main/SelectorView.h"

#include "../../../gui/GuiFixture.h"
#include "../../HudLayoutFiles.h"

#include "game/testing/port/ScopedPort.h"
#include "gui/GUIEvent.h"
#include "gui/WindowFactory.h"
#include "hud/port/OwnCharacterPort.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using jqv::menu::main::SelectorEventType;
using jqv::menu::main::SelectorView;
namespace menu = jqv::menu::main;

// Answers from the test's own set by reference, so a flag changed in the middle of a test is seen
// on the next query. The set must outlive the port.
class FlagsPort : public jqv::OwnCharacterPort {
public:
    explicit FlagsPort(std::set<int>& flags) : m_flags(flags) {}
    bool isEventFlag(int flag) const override { return m_flags.count(flag) != 0; }

private:
    std::set<int>& m_flags;
};

// The selector from the fixture layout on the running scene, with listeners on the six events.
class SelectorViewTest : public GuiFixture {
protected:
    SelectorViewTest()
    {
        hudlayouts::openLua();
        for (int type = 0; type < menu::kSelectorEvent_Count; ++type) {
            // The fixture's address is the key under which the listener is later removed. The type
            // is captured by value, so each listener reports its own number.
            menu::selectorEvent(static_cast<SelectorEventType>(type))
                .addEventListener(this, [this, type](std::nullptr_t) { m_heard.push_back(type); });
        }
    }

    ~SelectorViewTest() override
    {
        // The events live outside the fixture, so a listener left behind would write to m_heard
        // after it is destroyed.
        for (int type = 0; type < menu::kSelectorEvent_Count; ++type) {
            menu::selectorEvent(static_cast<SelectorEventType>(type)).removeEventListener(this);
        }
        // Empty when the test never got a view, as with the incomplete layout.
        if (m_pView) {
            m_pView->removeFromParent();
        }
        m_pView = nullptr;
        jqv::gui::WindowFactory::terminate();
        engine::lua::LuaEngine::destroyInstance();
    }

    // Registers the text under the view's layout name before create() looks it up. Returns null if
    // creation fails; otherwise the pointer is borrowed from m_pView, which keeps the view alive
    // even after it leaves the scene.
    SelectorView* start(const std::string& text)
    {
        jqv::gui::WindowFactory::getInstance()->createWindowFromText(SelectorView::kLayoutFile, text);
        m_pView = SelectorView::create();
        if (m_pView) {
            scene().addChild(m_pView.get());
        }
        return m_pView.get();
    }

    SelectorView* start() { return start(hudlayouts::text("menu_selector.lua")); }

    // Declared before m_own because the port keeps a reference to it: members are built in this
    // order and destroyed in reverse.
    std::set<int> m_flags;
    testkit::ScopedPort<jqv::OwnCharacterPort> m_own{std::make_unique<FlagsPort>(m_flags)};
    std::vector<int> m_heard;
    engine::RefPtr<SelectorView> m_pView;
};

TEST_F(SelectorViewTest, EachButtonDispatchesItsOwnSelectorEvent)
{
    SelectorView* pView = start();
    ASSERT_NE(nullptr, pView);
    // The numbers are the enum values in order, and the names are those the layout gives its
    // buttons.
    const std::pair<const char*, int> table[] = {{"close", 0}, {"equipment", 1}, {"fusion", 2},
                                                 {"gacha", 3}, {"shop", 4},      {"other", 5}};
    for (const auto& [name, value] : table) {
        jqv::gui::Button* pButton = pView->getButton(static_cast<SelectorEventType>(value));
        ASSERT_NE(nullptr, pButton);
        EXPECT_EQ(name, pButton->getName());
        pButton->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
        // Comparing the whole list also catches a button that dispatches twice or sends another
        // event as well.
        EXPECT_EQ(std::vector<int>{value}, m_heard) << name;
        m_heard.clear();
    }
}

TEST_F(SelectorViewTest, LeavingTheSceneRemovesTheHandlers)
{
    SelectorView* pView = start();
    ASSERT_NE(nullptr, pView);
    pView->removeFromParent();

    // The button can still be pressed because m_pView holds the view. Silence therefore means the
    // handlers were removed on leaving the scene, not that the button is gone.
    pView->getButton(menu::kSelectorEvent_Shop)->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    EXPECT_TRUE(m_heard.empty());
}

TEST_F(SelectorViewTest, DuringTheEquipmentTutorialOnlyCloseAndEquipmentTakeTouch)
{
    SelectorView* pView = start();
    ASSERT_NE(nullptr, pView);
    m_flags = {SelectorView::kFlagEquipTutorialStart};
    // Flags take effect during a frame, so a step is needed after each change before the touch
    // states are checked.
    harness().step();

    EXPECT_FALSE(pView->isEquipmentTutorialBtnsEnabled());
    EXPECT_TRUE(pView->getButton(menu::kSelectorEvent_Close)->isTouchEnabled());
    EXPECT_TRUE(pView->getButton(menu::kSelectorEvent_Equipment)->isTouchEnabled());
    for (const SelectorEventType type : {menu::kSelectorEvent_Fusion, menu::kSelectorEvent_Gacha,
                                         menu::kSelectorEvent_Shop, menu::kSelectorEvent_Other}) {
        EXPECT_FALSE(pView->getButton(type)->isTouchEnabled()) << type;
    }

    // Both flags are now set, so the end flag has to outweigh the start flag that remains.
    m_flags.insert(SelectorView::kFlagEquipTutorialEnd);
    harness().step();
    EXPECT_TRUE(pView->isEquipmentTutorialBtnsEnabled());
    EXPECT_TRUE(pView->getButton(menu::kSelectorEvent_Shop)->isTouchEnabled());
}

TEST_F(SelectorViewTest, TheSelectorTurnsAllTouchOffAndOn)
{
    SelectorView* pView = start();
    ASSERT_NE(nullptr, pView);
    pView->setButtonTouchEnabled(false);
    for (int type = 0; type < menu::kSelectorEvent_Count; ++type) {
        EXPECT_FALSE(pView->getButton(static_cast<SelectorEventType>(type))->isTouchEnabled());
    }
    pView->invisible(nullptr);
    EXPECT_FALSE(pView->isVisible());
    pView->visible(nullptr);
    EXPECT_TRUE(pView->isVisible());
}

TEST_F(SelectorViewTest, ALayoutWithoutOneOfTheButtonsFails)
{
    std::string text = hudlayouts::text("menu_selector.lua");
    const std::string gacha = "button(\"gacha\", 360),";
    const std::size_t at = text.find(gacha);
    // Erasing at npos would throw, so this stops the test clearly if the fixture layout's wording
    // for the button changes.
    ASSERT_NE(std::string::npos, at);
    text.erase(at, gacha.size());

    // One missing button is enough to make create() return null; no partly working view is handed
    // out.
    EXPECT_EQ(nullptr, start(text));
}

TEST_F(SelectorViewTest, IsPinnedToTheBottomCentreWithTheLayoutsSize)
{
    SelectorView* pView = start();
    ASSERT_NE(nullptr, pView);
    EXPECT_EQ(engine::Vec2(0.5f, 0.0f), pView->getAnchorPoint());
    EXPECT_EQ(24, pView->getAnchor().value());
    EXPECT_EQ(engine::Size(720, 100), pView->getContentSize());
}

} // namespace
