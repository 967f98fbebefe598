#pragma once

#include "../other/OtherWindowsFixture.h"

#include "hud/port/EntranceScenesPort.h"
#include "hud/port/OwnCharacterPort.h"
#include "network/authentication/Authentication.h"
#include "network/authentication/StoredValues.h"

#include <set>
#include <string>

class CountedEntrance : public jqv::EntranceScenesPort {
public:
    explicit CountedEntrance(int& changes) : m_changes(changes) {}
    void changeToHostSelector() override { ++m_changes; }

private:
    int& m_changes;
};

class FlaggedOwnCharacter : public jqv::OwnCharacterPort {
public:
    explicit FlaggedOwnCharacter(std::set<int>& flags) : m_flags(flags) {}
    bool isEventFlag(int flag) const override { return m_flags.count(flag) != 0; }

private:
    std::set<int>& m_flags;
};

// The hand-over windows over the other windows' fixture: their pictures and layouts, the
// authentication with this device's account, the local server answering the hand-over and account
// routes, and the entrance's host selector counted.
class HandOverFixture : public OtherWindowsFixture {
protected:
    // A code and a token as the hand-over service gives them; the log must never show either. The
    // token carries characters that a path segment must encode.
    static constexpr const char* kCode = "QX7M-2KWP-9RTA";
    static constexpr const char* kToken = "tok/en+1=";
    static constexpr const char* kTokenPath = "/api/character/tok%2Fen%2B1%3D";

    HandOverFixture()
    {
        for (const char* picture :
             {"gui/title/image9Slice/title_popup_base01.png", "gui/title/title_popup_base01_parts.png",
              "gui/title/image9Slice/takeover02_parts01.png", "gui/title/image9Slice/takeover02_parts02.png",
              "gui/title/image9Slice/takeover02_listbase01.png", "gui/title/takeover02_popuptitle01_01.png",
              "gui/title/takeover02_popuptitle01_02.png", "gui/title/takeover02_popuptitle02.png",
              "gui/title/takeover02_button01.png", "gui/title/takeover02_button01_cover.png",
              "gui/title/takeover02_button02.png", "gui/title/takeover02_button02_cover.png",
              "gui/title/takeover02_button03.png", "gui/title/takeover02_button04.png",
              "gui/title/takeover02_button04_cover.png", "gui/common_base/line01.png",
              "gui/common_base/line02.png"}) {
            package().file(picture, png(60, 40, engine::Color4B(180, 150, 90, 255)));
        }
        package().file("gui/title/handover_input.lua", fixtureText("handover_input"));
        package().file("gui/title/handover_agreement.lua", fixtureText("handover_agreement"));
        addTable("rev_text", R"({"revText":{"rev_code_subject":"Hand-over code"}})");
        startWindows();
        jqv::authentication::Initialize();
        jqv::authentication::storeString(jqv::authentication::kAccountTokenKey, "DEVICE-ACCOUNT-0");
    }

    ~HandOverFixture() override { jqv::authentication::Terminate(); }

    void answer(const std::string& path, int status, const std::string& body)
    {
        testkit::HttpAnswer reply;
        reply.status = status;
        reply.body = body;
        m_web.answer(path, reply);
    }

    // The existence check finds the code on world 2, whose owner is "Aria", rank 12, level 40.
    void answerExistingCode()
    {
        answer("/api/c", 200, std::string(R"({"account_token":")") + "tok/en+1=" + R"(","world_number":2})");
        answer(kTokenPath, 200, R"([{"name":"Aria","hunter_rank":"12","level":"40"}])");
    }

    static std::string resultText(jqv::authentication::revcode::MessageCategory category,
                                  jqv::authentication::revcode::RequestResult result)
    {
        return jqv::authentication::revcode::GetDisplayResultMessage(category, result);
    }

    // The newest pop-up above everything, where the hand-over results show.
    static jqv::gui::Component* systemPopUp()
    {
        jqv::gui::Component* pLayer = NotifyWindow::getAddTargetLayer(NotifyWindow::kNotifyWindowType_System);
        if (!pLayer || pLayer->getChildren().empty()) {
            return nullptr;
        }
        return dynamic_cast<jqv::gui::Component*>(pLayer->getChildren().back());
    }

    static std::string systemPopUpText()
    {
        jqv::gui::Component* pPopUp = systemPopUp();
        auto* pLabel = pPopUp ? pPopUp->findChildComponentByName<jqv::gui::Label>("LabelMsg") : nullptr;
        return pLabel ? pLabel->getText() : std::string("<no pop-up>");
    }

    void pressSystemOK()
    {
        jqv::gui::Component* pPopUp = systemPopUp();
        ASSERT_NE(nullptr, pPopUp);
        tapOn(pPopUp->findChildComponentByName<jqv::gui::Button>("BtnClose"));
        harness().runFor(0.5);
    }

    // No line of the log shows the code or the token.
    void expectNoSecretsLogged()
    {
        EXPECT_FALSE(log().lines().empty());
        EXPECT_FALSE(log().contains(kCode));
        EXPECT_FALSE(log().contains(kToken));
        EXPECT_FALSE(log().contains("tok%2Fen"));
    }

    int m_hostSelectors = 0;
    testkit::ScopedPort<jqv::EntranceScenesPort> m_entrance{
        std::make_unique<CountedEntrance>(m_hostSelectors)};
    std::set<int> m_flags;
    testkit::ScopedPort<jqv::OwnCharacterPort> m_own{std::make_unique<FlaggedOwnCharacter>(m_flags)};
};
