/*
 * Builds the surroundings that pop-up tests need: a fresh Lua state with the GUI bindings, a
 * package of layouts and generated pictures, the HUD root with a notify window, and a separate
 * system host. The constructor prepares only Lua, so a test can add its own files through
 * package() and then call start, which completes the package, hands it over and builds the HUD.
 * The destructor takes it all down again, the notify layers first and Lua last, because the
 * managers and the engine are static and would carry over into the next test.
 */
#pragma once

#include "../gui/PictureFixture.h"

#include "base/object/CCMakeShared.h"
#include "gui/HUDLayer.h"
#include "gui/Window.h"
#include "gui/WindowFactory.h"
#include "gui/lua/GuiLuaSupport.h"
#include "hud/HUDLayoutManager.h"
#include "hud/NotifyWindow.h"

#include "engine/lua/LuaEngine.h"
#include "engine/scene/Layer.h"
#include "game/testing/gui/LayoutWithout.h"
#include "testing/files/SourcePath.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// The HUD root with its notify window (layer type 15) and the system host beside it, the notify
// layers on them, and the pop-up layouts of the fixtures with their pictures in the package.
class NotifyFixture : public PictureFixture {
protected:
    using NotifyWindow = jqv::NotifyWindow;

    static constexpr const char* kButtonSets[] = {"BtnNone", "BtnOK", "BtnYesNo", "BtnConsentDisagreement",
                                                  "BtnUpdate"};

    NotifyFixture()
    {
        // The engine is a singleton, so an instance left by an earlier test goes first and the
        // bindings are opened in a new state.
        engine::lua::LuaEngine::destroyInstance();
        tolua_gui_open(engine::lua::LuaEngine::getInstance()->state());
    }

    ~NotifyFixture() override
    {
        // NotifyWindow goes before the HUD its normal layer hangs on, and the hosts leave the
        // scene after both have ended. The null checks cover a test that never called start.
        NotifyWindow::terminate();
        jqv::HUDLayoutManager::terminate();
        if (m_pSystemHost) {
            m_pSystemHost->removeFromParent();
        }
        if (m_pRoot) {
            m_pRoot->removeFromParent();
        }
        m_pRoot.reset();
        jqv::gui::WindowFactory::terminate();
        engine::lua::LuaEngine::destroyInstance();
    }

    // The package with the fixture layouts (the yes/no set without the part named, when given), then
    // the HUD and the notify layers over it.
    void start(const std::string& yesNoLeftOut = "")
    {
        resourcetest::StorageContents& package = m_package;
        for (const char* set : kButtonSets) {
            const std::string text = fixtureText(std::string("NotifyPopupWindow_") + set);
            // Only the yes/no layout can lose a part; with start("BtnNo"), for example, the other
            // four sets are still packed whole.
            const bool leavesOut = std::string(set) == "BtnYesNo" && !yesNoLeftOut.empty();
            package.file(std::string("gui/notify/NotifyPopupWindow_") + set + ".lua",
                         leavesOut ? testkit::layoutWithout(text, yesNoLeftOut) : text);
        }
        package.file("gui/notify/frame.png", png(30, 30, framePixel))
            .file("gui/notify/line.png", png(30, 6, engine::Color4B(120, 120, 160, 255)))
            .file("gui/notify/mark.png", png(500, 500, engine::Color4B(120, 120, 200, 60)))
            .file("gui/notify/button.png", png(150, 60, engine::Color4B(40, 150, 70, 255)))
            .file("gui/notify/touch.png", png(4, 4, engine::Color4B(0, 0, 0, 0)))
            .file(effectPath(kSound), "sound");
        startWith(package);
        buildHud();
    }

    static constexpr std::uint32_t kSound = 0x64010002;

    static engine::Color4B framePixel(int x, int y)
    {
        // The picture is 30 by 30, so a frame of 4 pixels takes 0 to 3 and 26 to 29, and the
        // inside is 22 pixels wide. Pixel (3, 15) is border, (4, 15) is not.
        const bool border = x < 4 || x >= 26 || y < 4 || y >= 26;
        return border ? engine::Color4B(230, 200, 120, 255) : engine::Color4B(30, 30, 50, 235);
    }

    static std::string fixtureText(const std::string& name)
    {
        std::ifstream in(testkit::sourcePath(VARDEL_HUD_LAYOUT_DIR) + "/" + name + ".lua");
        std::ostringstream text;
        // A file that can't be opened gives an empty text here, not an error.
        text << in.rdbuf();
        return text.str();
    }

    static NotifyWindow::Parameter
    parameter(NotifyWindow::NotifyWindowButtonType buttonType,
              NotifyWindow::NotifyWindowType windowType = NotifyWindow::kNotifyWindowType_Normal)
    {
        NotifyWindow::Parameter parameter;
        parameter.windowType = windowType;
        parameter.buttonType = buttonType;
        return parameter;
    }

    // The pop-up's part of the name.
    template <class T> static T* partOf(const NotifyWindow::Handle& pHandle, const std::string& name)
    {
        // A null handle, or one whose object isn't a component, gives null, so a test can assert
        // on the part alone.
        auto* pPopUp = dynamic_cast<jqv::gui::Component*>(pHandle.get());
        return pPopUp ? pPopUp->findChildComponentByName<T>(name) : nullptr;
    }

    // A tap at the centre of the component, in the window's points.
    void tapOn(jqv::gui::Component* pComponent)
    {
        const engine::Size& size = pComponent->getContentSize();
        // Half the content size is the centre in the component's own coordinates; the conversion
        // carries it to the world point where the tap is sent.
        const engine::Vec2 centre =
            pComponent->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        harness().tap(centre);
    }

    // Files a test adds to the package before `start`.
    resourcetest::StorageContents& package() { return m_package; }

    // These are raw pointers into the scene, null until buildHud has run; m_pRoot below is the
    // owning pointer the fixture keeps.
    jqv::gui::Component* m_pHudLayer = nullptr;
    jqv::gui::Component* m_pNotifyHost = nullptr;
    jqv::gui::Component* m_pSystemHost = nullptr;

    // The HUD and the notify layers over the package started.
    void buildHud()
    {
        jqv::HUDLayoutManager::initialize();
        m_pRoot = jqv::cc_make_shared<jqv::gui::Component>(jqv::HUDLayer::create());
        // The HUD root sits at 2 and the system host at 7 in the same scene, which is what puts
        // system pop-ups above the whole HUD.
        scene().addChild(m_pRoot.get(), 2);
        jqv::HUDLayoutManager::linkToRender(m_pRoot);
        auto pNotify = jqv::cc_make_shared<jqv::gui::Component>(jqv::gui::Window::create());
        pNotify->setAnchor(15);
        jqv::HUDLayoutManager::add(pNotify, jqv::HUDLayoutManager::kLayerType_Notify);
        pNotify->applyToTransformFromAnchor();
        m_pNotifyHost = pNotify.get();
        m_pSystemHost = jqv::HUDLayer::create();
        scene().addChild(m_pSystemHost, 7);
        m_pHudLayer = m_pRoot.get();
        // Both hosts have to exist by now, since initialize refuses a null system host.
        NotifyWindow::initialize(m_pNotifyHost, m_pSystemHost);
    }

private:
    std::shared_ptr<jqv::gui::Component> m_pRoot;
    resourcetest::StorageContents m_package;
};
