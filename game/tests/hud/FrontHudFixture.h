/*
 * Puts the front HUD's layouts and pictures in a package and starts them on a running scene, with
 * the player's data supplied by a fake. The constructor prepares a new Lua state, then start()
 * fills the package, lets a derived fixture add to it, starts the scene, loads the text table and
 * adds the root. Tests set the fake's fields and raise its events to drive the HUD. Changing a
 * field alone calls no listener.
 */
#pragma once

#include "../gui/NumberSheets.h"
#include "../gui/PictureFixture.h"

#include "game/testing/port/ScopedPort.h"
#include "gui/WindowFactory.h"
#include "gui/lua/GuiLuaSupport.h"
#include "hud/InformationBar.h"
#include "hud/port/OwnCharacterPort.h"
#include "system/localize/LocalizeText.h"

#include "engine/lua/LuaEngine.h"
#include "game/testing/gui/LayoutWithout.h"
#include "testing/files/SourcePath.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>

// The own character as a test sets it: parameters, points, PvP job, flags, and the listeners the
// HUD registers, which the test raises.
class FakeOwnCharacter : public jqv::OwnCharacterPort {
public:
    jqv::HudPlayerParam getPlayerParam() const override { return param; }
    unsigned getPaymentPoint() const override { return paid; }
    unsigned getFreePaymentPoint() const override { return free; }
    // A job ID of 0 stands for having no PvP info, so one field drives both answers.
    bool hasPvPInfo() const override { return pvpJobID != 0; }
    int getPvPJobID() const override { return pvpJobID; }
    bool isEventFlag(int flag) const override { return flags.count(flag) != 0; }
    void addEventListener(int eventType, const void* pOwner, const Listener& listener) override
    {
        // One listener is kept for each event and owner; registering the same pair again replaces
        // it.
        listeners[{eventType, pOwner}] = listener;
    }
    void removeEventListener(int eventType, const void* pOwner) override
    {
        listeners.erase({eventType, pOwner});
    }
    void addPaymentPointListener(const void* pOwner, const std::function<void()>& listener) override
    {
        // Payment listeners are kept apart by owner alone and raise() does not reach them, so a
        // test that changes the points calls these entries itself.
        paymentListeners[pOwner] = listener;
    }
    void removePaymentPointListener(const void* pOwner) override { paymentListeners.erase(pOwner); }

    void raise(int eventType, engine::Ref* pObject)
    {
        // The copy keeps the loop valid when a listener registers or removes something as it runs.
        const auto copy = listeners;
        for (const auto& entry : copy) {
            if (entry.first.first == eventType) {
                entry.second(pObject);
            }
        }
    }

    jqv::HudPlayerParam param;
    unsigned paid = 0;
    unsigned free = 0;
    int pvpJobID = 0;
    std::set<int> flags;
    std::map<std::pair<int, const void*>, Listener> listeners;
    std::map<const void*, std::function<void()>> paymentListeners;
};

// The HUD's layouts of the fixtures with the number sheets, on the running scene; the own character
// is the test's.
class FrontHudFixture : public PictureFixture {
protected:
    FrontHudFixture()
    {
        // The Lua engine is a single shared instance, so any earlier one is dropped and the GUI
        // bindings are opened on a fresh state before a layout script runs.
        engine::lua::LuaEngine::destroyInstance();
        tolua_gui_open(engine::lua::LuaEngine::getInstance()->state());
    }

    ~FrontHudFixture() override
    {
        // The root leaves the scene first, while the text table, window factory and Lua state are
        // still there, and the Lua engine goes last. The own character port is a member and so
        // outlives this whole body, which lets HUD parts still reach it as they go. The root is
        // null when start() was not called.
        if (m_pRoot) {
            m_pRoot->removeFromParent();
        }
        jqv::LocalizeText::terminate();
        jqv::gui::WindowFactory::terminate();
        engine::lua::LuaEngine::destroyInstance();
    }

    static std::string fixtureText(const std::string& name)
    {
        // The stream is not checked, so a wrong name gives an empty layout instead of an error
        // here.
        std::ifstream in(testkit::sourcePath(VARDEL_HUD_LAYOUT_DIR) + "/" + name + ".lua");
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The package with the layouts; `deathLimitParam` is the text table's JSON, none when empty, and
    // `barLeftOut` the part of the bar's layout left out, none when empty.
    void start(const std::string& barLayout = "InformationBar", const std::string& deathLimitParam = "",
               const std::string& barLeftOut = "")
    {
        resourcetest::StorageContents package;
        numbersheets::addSheets(package);
        const std::string bar = fixtureText(barLayout);
        package
            .file(jqv::InformationBar::kLayoutFile,
                  barLeftOut.empty() ? bar : testkit::layoutWithout(bar, barLeftOut))
            .file("gui/HUD/LimitTimer.lua", fixtureText("LimitTimer"))
            .file("gui/menu/menu_selector.lua", fixtureText("menu_selector"))
            .file("gui/HUD/field_button.png", png(80, 60, engine::Color4B(200, 200, 200, 255)))
            .file("gui/HUD/field_cover.png", png(80, 60, engine::Color4B(0, 0, 0, 255)))
            .file("gui/HUD/field_time.png", png(64, 64, engine::Color4B(255, 255, 255, 255)))
            .file("gui/HUD/field_time_bg.png", png(64, 64, engine::Color4B(40, 40, 40, 255)))
            .file("gui/HUD/field_time_sec.png", png(10, 10, engine::Color4B(255, 255, 0, 255)))
            .file("gui/HUD/field_time_min.png", png(10, 10, engine::Color4B(0, 255, 255, 255)))
            .file("gui/HUD/jobname/field_parameter_job_007.png", png(40, 20, engine::Color4B(255, 0, 0, 255)))
            .file("gui/HUD/jobcolor/field_parameter_parts_007.png",
                  png(20, 20, engine::Color4B(0, 255, 0, 255)));
        // Without a text no file is added, yet initialize() below is still given its path, which
        // lets a test run with the table absent.
        if (!deathLimitParam.empty()) {
            package.file("json_resource/death_limit_param.json", deathLimitParam);
        }
        // The derived fixture's files must be in before startWith() takes the package. The call is
        // virtual, so start() called from a constructor reaches only the overrides of that class
        // and its bases.
        addFiles(package);
        startWith(package);
        jqv::LocalizeText::initialize({"./json_resource/death_limit_param.json"});
        m_pRoot = addRoot();
    }

    // The test's own files beside the layouts.
    virtual void addFiles(resourcetest::StorageContents& /*package*/) {}

    jqv::gui::Component* m_pRoot = nullptr;
    // Declared before the port, which is initialised from it and owns the object; this pointer is
    // only for the test's access.
    FakeOwnCharacter* m_pOwn = new FakeOwnCharacter();
    testkit::ScopedPort<jqv::OwnCharacterPort> m_ownPort{std::unique_ptr<jqv::OwnCharacterPort>(m_pOwn)};
};
