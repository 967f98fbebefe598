#pragma once

#include "../LocalBaseUrls.h"
#include "../NotifyFixture.h"

#include "base/object/CCMakeShared.h"
#include "game/testing/port/ScopedPort.h"
#include "gui/Button.h"
#include "gui/Label.h"
#include "gui/WindowManager.h"
#include "network/hostentry/HostEntry.h"
#include "system/localize/LocalizeText.h"
#include "testing/http/HttpServer.h"

#include "engine/net/CurlTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/settings/UserDefaults.h"
#include "standin/java/FakeJavaCaller.h"
#include "standin/java/JavaCallers.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// One mail the player sent through the composer.
struct SentMail {
    std::string address;
    std::string subject;
    std::string body;
};

// The HUD with its notify layers, the window stack on a root of the scene, the other page's fixture
// layouts and text tables, a host entry with web pages, the local HTTP server behind every web API,
// and a Java side whose mail composer records what it is given.
class OtherWindowsFixture : public NotifyFixture {
protected:
    static constexpr const char* kHostEntry = R"({"world":[{"name":"w1","worldnumber":[1],
        "webview":[{"name":"terms","url":"https://example.com/terms"},{"name":"info","url":"https://example.com/info"},
                   {"name":"help","url":"https://example.com/help"},{"name":"guide","url":"https://example.com/guide"}]},
        {"name":"w2","worldnumber":[2]}]})";

    OtherWindowsFixture()
    {
        engine::UserDefaults::destroyInstance();
        engine::net::HttpClient::getInstance()->setTransport(std::make_unique<engine::net::CurlTransport>());
        standin::JavaCallers::install(m_pJava);
        m_pJava->define("com/tornav/jqv/nativemailer/NativeMailer", "open",
                        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)Z",
                        [this](const auto& arguments) {
                            m_mails.push_back(
                                {arguments[0].asString(), arguments[1].asString(), arguments[2].asString()});
                            return standin::JValue::boolean(true);
                        });
    }

    ~OtherWindowsFixture() override
    {
        jqv::gui::WindowManager::terminateAllWindowSync();
        jqv::gui::WindowManager::unlinkToRender();
        if (m_pWindowRoot) {
            m_pWindowRoot->removeFromParent();
        }
        jqv::HostEntry::clear();
        jqv::LocalizeText::terminate();
        standin::JavaCallers::install(nullptr);
        engine::UserDefaults::destroyInstance();
    }

    // The package with the layouts and the tables, then the HUD, the window stack and the host entry.
    void startWindows(const std::string& hostEntry = kHostEntry)
    {
        for (const char* layout : {"otherPage", "other_serialCodePage", "other_restoreCharPage",
                                   "accountLinkWindow", "accountLinkNoticeWindow", "other_optionSetPage"}) {
            package().file(std::string("gui/other/") + layout + ".lua", fixtureText(layout));
        }
        package().file("gui/HUD/field_button.png", png(40, 40, engine::Color4B(200, 200, 200, 255)));
        std::vector<std::string> tables;
        for (const auto& [name, text] : m_tables) {
            package().file("json_resource/" + name + ".json", text);
            tables.push_back("./json_resource/" + name + ".json");
        }
        start();
        jqv::LocalizeText::initialize(tables);
        m_pWindowRoot = jqv::cc_make_shared(addRoot(1));
        jqv::gui::WindowManager::linkToRender(m_pWindowRoot);
        ASSERT_TRUE(jqv::HostEntry::loadHostEntryFromText(hostEntry, "w1"));
    }

    // A text table the windows read, added before `startWindows`.
    void addTable(const std::string& name, const std::string& json) { m_tables[name] = json; }

    // The newest pop-up of the HUD's notify layer, null when none is shown.
    static jqv::gui::Component* popUp()
    {
        jqv::gui::Component* pLayer = NotifyWindow::getAddTargetLayer(NotifyWindow::kNotifyWindowType_Normal);
        if (!pLayer || pLayer->getChildren().empty()) {
            return nullptr;
        }
        return dynamic_cast<jqv::gui::Component*>(pLayer->getChildren().back());
    }

    static std::size_t popUpCount()
    {
        jqv::gui::Component* pLayer = NotifyWindow::getAddTargetLayer(NotifyWindow::kNotifyWindowType_Normal);
        return pLayer ? pLayer->getChildren().size() : 0;
    }

    static std::string popUpText()
    {
        jqv::gui::Component* pPopUp = popUp();
        auto* pLabel = pPopUp ? pPopUp->findChildComponentByName<jqv::gui::Label>("LabelMsg") : nullptr;
        return pLabel ? pLabel->getText() : std::string("<no pop-up>");
    }

    // Taps the pop-up's button and lets its close run.
    void pressPopUp(const std::string& button)
    {
        jqv::gui::Component* pPopUp = popUp();
        ASSERT_NE(nullptr, pPopUp);
        auto* pButton = pPopUp->findChildComponentByName<jqv::gui::Button>(button);
        ASSERT_NE(nullptr, pButton) << button;
        tapOn(pButton);
        harness().runFor(0.5);
    }

    // Runs frames until the condition holds (web answers arrive from the local server's thread).
    bool runUntil(const std::function<bool()>& done) { return harness().runUntil(done, 100000); }

    // The text of a key of the fixture tables, so that the tests compare with what the player sees.
    static std::string shown(const std::string& table, const std::string& key)
    {
        return jqv::LocalizeText::get(table, key).string_value();
    }

    testkit::HttpServer m_web;
    testkit::ScopedPort<jqv::webapi::BaseUrlSource> m_urls{
        std::make_unique<LocalBaseUrls>(m_web.url("/api/"))};
    std::shared_ptr<standin::FakeJavaCaller> m_pJava = std::make_shared<standin::FakeJavaCaller>();
    std::vector<SentMail> m_mails;
    std::map<std::string, std::string> m_tables;
    std::shared_ptr<jqv::gui::Component> m_pWindowRoot;
};
