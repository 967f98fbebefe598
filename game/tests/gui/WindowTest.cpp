/*
 * Checks the window class by itself: the state a new window starts in, creation from a
 * null-terminated list of components, the attribute mask, and its answer to keys that should not
 * close it. The last test alone needs the window manager and a linked root, since it asks whether
 * the window is still on the stack.
 */
#include "GuiFixture.h"
#include "TestWindows.h"

#include "gui/GUIType.h"
#include "gui/Window.h"

#include <gmock/gmock.h>

namespace {

using jqv::gui::Component;
using jqv::gui::Window;

class WindowTest : public GuiFixture {};

TEST_F(WindowTest, IsAWindowReadyToCloseWithNoAttributes)
{
    Window* pWindow = Window::create();

    EXPECT_EQ(pWindow->getGUIType(), jqv::gui::kGUI_Window);
    EXPECT_EQ(pWindow->shutdown(), Window::kShutdownReady);
    EXPECT_EQ(pWindow->getCloseReason(), 0);
    EXPECT_EQ(pWindow->getAttributes(), 0u);
}

TEST_F(WindowTest, MadeWithComponentsItHoldsThemUpToTheFirstNullInZOrder)
{
    Component* pFirst = Component::create();
    Component* pSecond = Component::create();
    Component* pAfterTheEnd = Component::create();

    Window* pWindow = Window::create(pFirst, pSecond, nullptr, pAfterTheEnd);

    ASSERT_NE(pWindow, nullptr);
    ASSERT_EQ(pWindow->getChildComponents()->size(), 2u);
    EXPECT_EQ(pFirst->getLocalZOrder(), 0);
    EXPECT_EQ(pSecond->getLocalZOrder(), 1);
    EXPECT_EQ(pAfterTheEnd->getParent(), nullptr);
    // A null in first place ends the list at once, and then no window is made at all.
    EXPECT_EQ(Window::create(nullptr, pAfterTheEnd), nullptr);
}

TEST_F(WindowTest, AttributesAreBitsOfTheWindowClass)
{
    Window* pWindow = Window::create();

    pWindow->setAttributes(jqv::gui::kWindowAttribute_Opaque);
    pWindow->addAttribute(jqv::gui::kWindowAttribute_Exclusive);

    // The mask 0x20001 has two bits set, 0x20000 and 0x1, so adding the second attribute kept the
    // one stored by setAttributes.
    EXPECT_EQ(pWindow->getAttributes(), 0x20001u);
    EXPECT_TRUE(pWindow->hasAttribute(jqv::gui::kWindowAttribute_Opaque));
    EXPECT_FALSE(pWindow->hasAttribute(jqv::gui::kWindowAttribute_Persistent));
}

TEST_F(WindowTest, TheMenuKeyLeavesTheWindowAlone)
{
    jqv::gui::WindowManager::linkToRender(jqv::cc_make_shared(addRoot()));
    auto pLog = std::make_shared<std::vector<std::string>>();
    const auto window = jqv::gui::WindowManager::createWindowDirect<WindowA>("a", pLog, 0u);
    // Drops whatever opening the window logged, so the final check covers the key calls alone.
    pLog->clear();
    jqv::KeypadEventDispatcher::EventInfo menu{jqv::KeypadEventDispatcher::kKeyMenu};

    window->onKeypadClicked(&menu);
    window->onKeypadClicked(nullptr);
    // A step gives a close that was put off to a later frame the chance to show up before the
    // checks.
    harness().step();

    EXPECT_THAT(*pLog, ::testing::IsEmpty());
    EXPECT_TRUE(jqv::gui::WindowManager::isOnStack(window));
}

} // namespace
