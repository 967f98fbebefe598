/*
 * Runs the point pop-up on a window manager linked to the test scene and checks its numbers, its
 * opening and closing, and a layout that lacks a part. The pop-up reads its points from
 * PointsPort, which serves them out of a PointsState the test owns, so a test changes the state
 * and then calls notifyChange() to have the window read it again. createOpenOrClose() acts as a
 * toggle, and its effects show only after frames have run. Each test therefore steps the harness
 * before it looks at the window.
 */
#include "hud/PaymentPointConfirm.h"

#include "../gui/GuiFixture.h"
#include "HudLayoutFiles.h"

#include "base/object/CCMakeShared.h"
#include "game/testing/port/ScopedPort.h"
#include "gui/GUIEvent.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "hud/port/OwnCharacterPort.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

using jqv::PaymentPointConfirm;
using jqv::gui::WindowManager;

// The own character's points, and its change listeners.
struct PointsState {
    unsigned paid = 0;
    unsigned free = 0;
    std::map<const void*, std::function<void()>> listeners;
};

class PointsPort : public jqv::OwnCharacterPort {
public:
    explicit PointsPort(PointsState& state) : m_state(state) {}
    unsigned getPaymentPoint() const override { return m_state.paid; }
    unsigned getFreePaymentPoint() const override { return m_state.free; }
    void addPaymentPointListener(const void* pOwner, const std::function<void()>& listener) override
    {
        // Listeners are keyed by owner, so a second registration by the same owner replaces the
        // first, and removing an unknown owner does nothing.
        m_state.listeners[pOwner] = listener;
    }
    void removePaymentPointListener(const void* pOwner) override { m_state.listeners.erase(pOwner); }

private:
    PointsState& m_state;
};

const engine::Rect kTargetRect(0.0f, 0.0f, 720.0f, 1104.0f);

// The window manager on a root of the running scene, the fixture layout loaded.
class PaymentPointConfirmTest : public GuiFixture {
protected:
    PaymentPointConfirmTest()
    {
        // The layout is Lua text, so the Lua engine is opened before the factory receives it.
        hudlayouts::openLua();
        jqv::gui::WindowFactory::getInstance()->createWindowFromText(
            PaymentPointConfirm::kLayoutFile, hudlayouts::text("PaymentPointConfirm.lua"));
        m_pRoot = jqv::cc_make_shared(addRoot());
        WindowManager::linkToRender(m_pRoot);
    }

    ~PaymentPointConfirmTest() override
    {
        // Windows go first, while the manager still has its root. A window left open can still
        // reach the port here, because the members are destroyed only after this body.
        WindowManager::terminateAllWindowSync();
        WindowManager::unlinkToRender();
        m_pRoot->removeFromParent();
        jqv::gui::WindowFactory::terminate();
        engine::lua::LuaEngine::destroyInstance();
    }

    std::shared_ptr<PaymentPointConfirm> open()
    {
        // Call this only when no pop-up is open, since a second call starts the close instead. The
        // result is null when the window could not be built.
        PaymentPointConfirm::createOpenOrClose(kTargetRect);
        harness().step();
        return WindowManager::searchWindow<PaymentPointConfirm>();
    }

    void notifyChange()
    {
        // The loop runs over a copy, so a listener may add or remove listeners without
        // invalidating the iteration.
        const auto listeners = m_points.listeners;
        for (const auto& [pOwner, listener] : listeners) {
            listener();
        }
    }

    // Declared before m_own because the port holds a reference to it: members are destroyed in
    // reverse order, so the state outlives the port.
    PointsState m_points;
    testkit::ScopedPort<jqv::OwnCharacterPort> m_own{std::make_unique<PointsPort>(m_points)};
    std::shared_ptr<jqv::gui::Component> m_pRoot;
};

TEST_F(PaymentPointConfirmTest, OpensAsAMenuContentWindowThatLeavesTheWindowsBelowDrawn)
{
    m_points.paid = 1200;
    m_points.free = 34;
    const std::shared_ptr<PaymentPointConfirm> pWindow = open();
    ASSERT_NE(nullptr, pWindow);

    EXPECT_FALSE(pWindow->hasAttribute(jqv::gui::kWindowAttribute_Opaque));
    EXPECT_TRUE(pWindow->hasAttribute(jqv::gui::kWindowAttribute_MenuContent));
    EXPECT_EQ("1200", pWindow->getLabelPayPoint()->getText());
    EXPECT_EQ("34", pWindow->getLabelFreePoint()->getText());
    // After the single frame in open() the background is still fully transparent; half a second is
    // enough for the opening to finish.
    EXPECT_EQ(0, pWindow->getBackGround()->getOpacity());

    harness().runFor(0.5);
    EXPECT_EQ(255, pWindow->getBackGround()->getOpacity());
    EXPECT_FLOAT_EQ(1.0f, pWindow->getGroupBase()->getScale());
}

TEST_F(PaymentPointConfirmTest, APointChangeWhileOpenUpdatesBothNumbers)
{
    const std::shared_ptr<PaymentPointConfirm> pWindow = open();
    ASSERT_NE(nullptr, pWindow);
    // The largest 32-bit unsigned value; formatted as a signed number it would read -1.
    m_points.paid = 4294967295U;
    m_points.free = 7;
    notifyChange();

    EXPECT_EQ("4294967295", pWindow->getLabelPayPoint()->getText());
    EXPECT_EQ("7", pWindow->getLabelFreePoint()->getText());
}

TEST_F(PaymentPointConfirmTest, TheSecondTapPlaysTheCloseAndThenClosesThePopUp)
{
    const std::shared_ptr<PaymentPointConfirm> pWindow = open();
    ASSERT_NE(nullptr, pWindow);
    harness().runFor(0.5);

    PaymentPointConfirm::createOpenOrClose(kTargetRect);
    harness().step();
    // One frame after the second tap the window is still there, because the close is being played.
    // It has to be gone 0.3 seconds later, with its listener removed, or a later point change
    // would call into a closed window.
    EXPECT_EQ(pWindow, WindowManager::searchWindow<PaymentPointConfirm>());

    harness().runFor(0.3);
    EXPECT_EQ(nullptr, WindowManager::searchWindow<PaymentPointConfirm>());
    EXPECT_TRUE(m_points.listeners.empty());
}

TEST_F(PaymentPointConfirmTest, ATapOnTheBackgroundOrTheBackKeyCloses)
{
    // The second pass opens the pop-up again, so it also shows that the first close left nothing
    // that blocks a new one.
    for (const bool backKey : {false, true}) {
        const std::shared_ptr<PaymentPointConfirm> pWindow = open();
        ASSERT_NE(nullptr, pWindow);
        harness().runFor(0.5);
        if (backKey) {
            jqv::KeypadEventDispatcher::EventInfo info{jqv::KeypadEventDispatcher::kKeyBack};
            pWindow->onKeypadClicked(&info);
        } else {
            pWindow->getBackGround()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
        }
        harness().runFor(0.3);
        EXPECT_EQ(nullptr, WindowManager::searchWindow<PaymentPointConfirm>()) << backKey;
    }
}

TEST_F(PaymentPointConfirmTest, ALayoutWithoutOneOfItsPartsOpensNothing)
{
    std::string text = hudlayouts::text("PaymentPointConfirm.lua");
    // The quotes are part of the search, so only the whole name matches. If the layout no longer
    // held it, find() would give npos and replace() would throw, so the test cannot pass on an
    // unchanged layout.
    const std::string part = "\"labelFreePoint\"";
    text.replace(text.find(part), part.size(), "\"other\"");
    jqv::gui::WindowFactory::getInstance()->createWindowFromText(PaymentPointConfirm::kLayoutFile, text);

    EXPECT_EQ(nullptr, open());
}

} // namespace
