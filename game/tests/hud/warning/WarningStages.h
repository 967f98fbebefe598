/*
 * Sets up what a warning needs to travel from the server to a window: a package with the layouts,
 * a window root, the presentation queue updated with the frames and a logged-in client on a
 * scripted server. The derived stage adds the front HUD, an account token and a local HTTP server.
 * Tests work through the helpers, which send a warning, tap the button, answer the confirmation
 * and look up parts of the window. Much of this state is process-wide, so the destructors take it
 * down in a set order.
 */
#pragma once

// The warning windows' stages, shared by their tests and the warning contents fuzz target.

#include "../FrontHudFiles.h"
#include "../HudLayoutFiles.h"
#include "../HudResourceFixture.h"
#include "../LocalBaseUrls.h"

#include "gui/Button.h"
#include "gui/Group.h"
#include "gui/Label.h"
#include "gui/ScrollArea.h"
#include "gui/WindowFactory.h"
#include "hud/DefaultFrontHUD.h"
#include "hud/HudServerCommands.h"
#include "hud/InformationBar.h"
#include "hud/LayoutLayerFrontHUD.h"
#include "hud/port/OwnCharacterPort.h"
#include "hud/task/FieldEffectController.h"
#include "hud/warning/AccountBanWarningContentsWindow.h"
#include "hud/warning/AllowedLoginWarningContentsWindow.h"
#include "hud/warning/BaseWarningContentsWindow.h"
#include "hud/warning/CharacterWarningContentsWindow.h"
#include "hud/warning/ChatWarningContentsWindow.h"
#include "hud/warning/WarningNotifyEvent.h"
#include "hud/warning/WarningWindow.h"
#include "network/authentication/Authentication.h"
#include "network/authentication/StoredValues.h"
#include "network/hostentry/HostEntry.h"
#include "network/port/ServerCommandPort.h"

#include "engine/loop/Director.h"
#include "engine/net/CurlTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/settings/UserDefaults.h"
#include "engine/testing/PictureFiles.h"
#include "game/testing/login/LoggedInGame.h"
#include "testing/http/HttpServer.h"
#include "testing/peer/GameProcedureWriter.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

inline constexpr const char* kWarningLayouts[] = {
    jqv::CharacterWarningContentsWindow::kLayoutFile, jqv::ChatWarningContentsWindow::kLayoutFile,
    jqv::AccountBanWarningContentsWindow::kLayoutFile, jqv::AllowedLoginWarningContentsWindow::kLayoutFile};

class NamedWarningOwner : public jqv::OwnCharacterPort {
public:
    std::string getName() const override { return "Ariadne"; }
};

// The presentation queue running on the field's frames, the warning layouts loaded, the server's
// commands reaching the HUD, and the game server on a scripted peer.
class WarningStage : public HudResourceFixture {
protected:
    static constexpr std::uint32_t kSendWarning = 0xb6ef3dfd;
    static constexpr std::uint32_t kConfirmWarning = 0x29c652fd;
    static constexpr std::uint32_t kConfirmWarningResponse = 0x161902f4;

    // With false the package lacks the layout of CharacterWarningContentsWindow, so a warning of
    // kind 1 cannot build its window. The layout paths that are served all get the same text,
    // warningWindow.lua.
    explicit WarningStage(bool withCharacterLayout = true)
    {
        resourcetest::StorageContents package;
        package.file(jqv::gui::ScrollArea::kDefaultBarImagePath, png(6, 30))
            .file(jqv::gui::ScrollArea::kDefaultBaseImagePath, png(6, 30));
        for (const char* pPath : kWarningLayouts) {
            if (withCharacterLayout ||
                std::string(pPath) != jqv::CharacterWarningContentsWindow::kLayoutFile) {
                package.file(pPath, hudlayouts::text("warningWindow.lua"));
            }
        }
        startWith(hudfiles::addFrontHud(package));
        hudlayouts::openLua();
        m_pWindows = jqv::cc_make_shared(addRoot());
        jqv::gui::WindowManager::linkToRender(m_pWindows);
        jqv::FieldEffectController::initialize();
        jqv::FieldEffectController::setStateFlg(jqv::FieldEffectController::kState_Running);
        // Registered under m_pWindows, so the destructor has to unschedule with the same pointer.
        engine::Director::getInstance().getScheduler().scheduleUpdate(
            m_pWindows.get(), 0, false, [](float dt) { jqv::FieldEffectController::update(dt); });
        m_server.login();
    }

    ~WarningStage() override
    {
        // The update stops first, so no frame reaches the controller after terminate(). The
        // windows close while the controller and the root still exist, and the root leaves the
        // scene only once the window manager is unlinked from it.
        engine::Director::getInstance().getScheduler().unscheduleUpdate(m_pWindows.get());
        jqv::gui::WindowManager::terminateAllWindowSync();
        jqv::FieldEffectController::terminate();
        jqv::gui::WindowManager::unlinkToRender();
        m_pWindows->removeFromParent();
        jqv::gui::WindowFactory::terminate();
        engine::lua::LuaEngine::destroyInstance();
        // A leftover id could make the same id in a later test count as a repeat, so a test that
        // sends a new id must add it to m_ids.
        for (std::uint32_t id : m_ids) {
            jqv::WarningNotifyEvent::getInstance()->deleteEvent(id);
        }
    }

    static std::string warning(std::uint32_t id, int kind, const std::string& message,
                               const std::string& auxiliary = "")
    {
        return testkit::GameProcedureWriter(kSendWarning)
            .u32(id)
            .i32(kind)
            .text(message)
            .text(auxiliary)
            .i32(3)
            .bytes();
    }

    static std::string png(int width, int height)
    {
        // Four channels of 128 for each pixel, a half-transparent grey; 6 by 30 pixels take 720
        // bytes.
        const std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height * 4), 128);
        const std::vector<std::uint8_t> bytes = engine::testing::encodePng(width, height, pixels);
        return std::string(bytes.begin(), bytes.end());
    }

    // Null when no window appears within the limit, which callers assert on. A window that is
    // still open ends the wait at once and is returned instead, so the earlier one has to be
    // closed first.
    std::shared_ptr<jqv::WarningWindow> receive(std::uint32_t id, int kind, const std::string& message,
                                                const std::string& auxiliary = "")
    {
        m_server.peer().sendGameProcedure(warning(id, kind, message, auxiliary));
        harness().runUntil(
            [] { return jqv::gui::WindowManager::searchWindow<jqv::WarningWindow>() != nullptr; }, 600);
        return jqv::gui::WindowManager::searchWindow<jqv::WarningWindow>();
    }

    void answer(std::uint32_t id, int result)
    {
        m_server.peer().sendGameProcedure(
            testkit::GameProcedureWriter(kConfirmWarningResponse).u32(id).i32(result).bytes());
    }

    // Goes through the harness as a touch at the button's centre in world coordinates instead of
    // calling its handler, so a locked or disabled button gets the chance to ignore it.
    void tapClose(const jqv::WarningWindow& window)
    {
        jqv::gui::Button* pButton = window.getContents()->getCloseButton();
        harness().tap(pButton->convertToWorldSpace(
            engine::Vec2(pButton->getContentSize().width / 2.0f, pButton->getContentSize().height / 2.0f)));
    }

    // Counts lines, not occurrences: a line that holds the text twice counts once.
    int countOf(const std::string& text) const
    {
        const std::vector<std::string> lines = const_cast<WarningStage*>(this)->log().lines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        }));
    }

    // Callers use the result without a check, so the name and the type T must match a component
    // below the contents' root.
    template <class T> T* part(const jqv::WarningWindow& window, const char* name)
    {
        return window.getContents()->getRoot()->findChildComponentByName<T>(name);
    }

    // Members are built in this order and destroyed in reverse, so both ports are in place before
    // the logged-in game is made and until it is gone.
    testkit::ScopedPort<jqv::ServerCommandPort> m_commands{std::make_unique<jqv::HudServerCommands>()};
    testkit::ScopedPort<jqv::OwnCharacterPort> m_owner{std::make_unique<NamedWarningOwner>()};
    testkit::LoggedInGame m_server{harness()};
    std::shared_ptr<jqv::gui::Component> m_pWindows;
    // Every warning a test sent; the pending list is process-wide.
    std::vector<std::uint32_t> m_ids{3, 5, 6, 7, 8, 9, 12, 21, 41, 42};
};

// The same over the front HUD, with the account API on the local HTTP server and a host that
// authenticates with this device's saved account token.
class WarningOverFrontHudStage : public WarningStage {
protected:
    static constexpr const char* kHostEntry =
        R"({"world":[{"name":"w1","worldnumber":[1],"authentication":true}]})";

    // The old settings go first, the token is stored once authentication is up, and the HUD starts
    // after both. The check is an EXPECT because a gtest ASSERT cannot be used in a constructor.
    // The final 0.2 seconds let the bar settle before a test reads it.
    WarningOverFrontHudStage()
    {
        engine::UserDefaults::destroyInstance();
        engine::net::HttpClient::getInstance()->setTransport(std::make_unique<engine::net::CurlTransport>());
        EXPECT_TRUE(jqv::HostEntry::loadHostEntryFromText(kHostEntry, "w1"));
        jqv::authentication::Initialize();
        jqv::authentication::storeString(jqv::authentication::kAccountTokenKey, "ACCOUNT/7");
        hudfiles::startFrontHud();
        harness().runFor(0.2);
    }

    ~WarningOverFrontHudStage() override
    {
        // Runs before m_urls and m_web are destroyed and before the base destructor, so no window
        // is left that could still ask the HTTP server for a name.
        jqv::gui::WindowManager::terminateAllWindowSync();
        jqv::LayoutLayerFrontHUD::getInstance().terminate();
        jqv::authentication::Terminate();
        jqv::HostEntry::clear();
        engine::UserDefaults::destroyInstance();
    }

    // The bar's community and shop buttons both shown (true), both hidden (false), or neither.
    static std::optional<bool> barButtonsShown()
    {
        const jqv::InformationBar& bar = *jqv::DefaultFrontHUD::getInstance()->getInformationBar();
        const bool community =
            bar.getBtnCommunity()->isTouchEnabled() && bar.getBtnCommunity()->getOpacity() == 255;
        const bool shop = bar.getBtnShop()->isTouchEnabled() && bar.getBtnShop()->getOpacity() == 255;
        const bool hidden = !bar.getBtnCommunity()->isTouchEnabled() &&
                            bar.getBtnCommunity()->getOpacity() == 0 && !bar.getBtnShop()->isTouchEnabled() &&
                            bar.getBtnShop()->getOpacity() == 0;
        if (community && shop) {
            return true;
        }
        // A mixed state, such as one button at opacity 255 and the other at 0, or both at 128,
        // gives no value and so fails a comparison with either true or false.
        return hidden ? std::optional<bool>(false) : std::nullopt;
    }

    // Declared before m_urls, which takes its address from this server and so must be built after
    // it and destroyed first.
    testkit::HttpServer m_web;
    testkit::ScopedPort<jqv::webapi::BaseUrlSource> m_urls{
        std::make_unique<LocalBaseUrls>(m_web.url("/api/"))};
};
