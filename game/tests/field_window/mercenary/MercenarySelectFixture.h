/*
 * Builds the surroundings in which the mercenary selection can run inside a test: package
 * contents, HTTP transport, Lua bindings, window stack and own character. A test sets an answer on
 * m_web and calls openAndWait, which opens the window with the callbacks from param and steps the
 * harness until the loading state is left. The callbacks append to m_calls, so a test can check
 * both what was called and in which order. The destructor closes the windows first, while
 * everything they were built on is still up.
 */
#pragma once

// The mercenary selection over its fixture layouts, with a local HTTP server on 127.0.0.1 standing in
// for the mercenary web API and one job name known.
#include "../../gui/PictureFixture.h"
#include "../../hud/LocalBaseUrls.h"

#include "base/object/CCMakeShared.h"
#include "character/OwnManager.h"
#include "field_window/mercenary/MercenaryList.h"
#include "field_window/mercenary/MercenarySelect.h"
#include "field_window/mercenary/MercenarySelectItem.h"
#include "field_window/mercenary/port/JobNamePort.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "gui/lua/GuiLuaSupport.h"

#include "engine/lua/LuaEngine.h"
#include "engine/net/CurlTransport.h"
#include "engine/net/HttpClient.h"
#include "game/testing/port/ScopedPort.h"
#include "testing/files/SourcePath.h"
#include "testing/http/HttpServer.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

// Knows job 3 only, as "Knight".
class KnightJobName : public jqv::JobNamePort {
public:
    // On false the name is left untouched, so a caller keeps whatever text it had before.
    bool findJobName(int jobID, std::string& name) const override
    {
        if (jobID != 3) {
            return false;
        }
        name = "Knight";
        return true;
    }
};

// The window's layouts and pictures, the window stack on a root of the scene and the logged-in own
// character; what is chosen or cancelled is recorded as "select:<name>" and "cancel".
class MercenarySelectFixture : public PictureFixture {
protected:
    MercenarySelectFixture()
    {
        const auto white = [](int, int) { return engine::Color4B(255, 255, 255, 255); };
        resourcetest::StorageContents package;
        package.file(jqv::MercenarySelect::kLayoutPath, layout("guiMercenarySelect.lua"))
            .file(jqv::MercenarySelectItem::kLayoutPath, layout("guiMercenarySelectItem.lua"))
            .file("gui/mercenary/button.png", png(8, 8, white))
            .file("gui/mercenary/frame.png", png(30, 30, white))
            .file("gui/mercenary/row.png", png(8, 8, white));
        startWith(package);
        // With the curl transport the window's requests travel over a real socket to m_web, which
        // lets tests compare the actual request line.
        engine::net::HttpClient::getInstance()->setTransport(std::make_unique<engine::net::CurlTransport>());
        // Dropping the old instance first gives the gui bindings a fresh Lua state, with no
        // globals left over from an earlier test.
        engine::lua::LuaEngine::destroyInstance();
        tolua_gui_open(engine::lua::LuaEngine::getInstance()->state());
        m_pRoot = jqv::cc_make_shared(addRoot());
        jqv::gui::WindowManager::linkToRender(m_pRoot);
        jqv::OwnManager::initialize();
        // The id is larger than 4294967295, so cutting it to 32 bits anywhere on the way would
        // show in the request line.
        jqv::OwnManager::getInstance()->setLoginCUID(9876543210ULL);
    }

    ~MercenarySelectFixture() override
    {
        // Windows go before the root is unlinked and removed, and the Lua engine goes last. The
        // server and the ports are members, so they outlive this whole body.
        jqv::gui::WindowManager::terminateAllWindowSync();
        jqv::gui::WindowManager::unlinkToRender();
        m_pRoot->removeFromParent();
        jqv::OwnManager::terminate();
        jqv::gui::WindowFactory::terminate();
        engine::lua::LuaEngine::destroyInstance();
    }

    static std::string layout(const std::string& name)
    {
        // A file that cannot be opened gives an empty string, not an error.
        std::ifstream in(testkit::sourcePath(VARDEL_MERCENARY_LAYOUT_DIR) + "/" + name);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::shared_ptr<jqv::MercenarySelect::CreateParam> param(int questID)
    {
        auto pParam = std::make_shared<jqv::MercenarySelect::CreateParam>();
        pParam->rect = engine::Rect(0.0f, 0.0f, 720.0f, 1104.0f);
        pParam->questID = questID;
        // The callbacks capture the fixture, so the window must not outlive it. A body with an
        // empty name is recorded as plain "select:".
        pParam->onSelect = [this](const jqv::MercenaryListBody& body) {
            m_calls.push_back("select:" + body.getName());
        };
        pParam->onCancel = [this] { m_calls.push_back("cancel"); };
        return pParam;
    }

    // Opens the window and waits for the answer to settle its state.
    std::shared_ptr<jqv::MercenarySelect> openAndWait(int questID)
    {
        jqv::MercenarySelect::createOrOpen(param(questID));
        harness().step();
        std::shared_ptr<jqv::MercenarySelect> pWindow =
            jqv::gui::WindowManager::searchWindow<jqv::MercenarySelect>();
        // A null window is handed back as it is, and the outcome of the wait is not reported, so
        // callers assert both the pointer and the state.
        if (pWindow) {
            harness().runUntil([&] { return pWindow->getState() != jqv::MercenarySelect::kState_Loading; });
        }
        return pWindow;
    }

    // Must stay declared before m_urls, whose initializer asks it for a URL; members are built in
    // this order and destroyed in reverse.
    testkit::HttpServer m_web;
    testkit::ScopedPort<jqv::webapi::BaseUrlSource> m_urls{
        std::make_unique<LocalBaseUrls>(m_web.url("/mercenary/"))};
    testkit::ScopedPort<jqv::JobNamePort> m_jobs{std::make_unique<KnightJobName>()};
    std::shared_ptr<jqv::gui::Component> m_pRoot;
    std::vector<std::string> m_calls;
};
