/*
 * Builds the game state shared by the character make tests and gives them helpers to play the
 * server's side of the exchange. A test may first swap the texts or a layout name held in the
 * fixture's strings, then calls startMake, which packs the files, starts the game, loads the
 * texts, hangs up the window root and sets up the own character. Server messages go out through
 * serveWindowOpen and serve, and what the client sent comes back through waitFor and received.
 * Windows and pop-ups are looked up afresh on each call, so a null result means that none is open
 * at that moment.
 */
#pragma once

#include "../hud/NotifyFixture.h"

#include "character/OwnManager.h"
#include "entrance_make/CharacterMake.h"
#include "entrance_make/CharacterMakePaymentConfirm.h"
#include "gui/LabelTTF.h"
#include "gui/WindowManager.h"
#include "hud/PopUpWindow.h"
#include "hud/port/ServerWindowsPort.h"
#include "hud/window/WindowOpenReceiver.h"
#include "startup/adapters/hud/HudServerWindows.h"
#include "system/localize/LocalizeText.h"

#include "game/testing/gui/LayoutWithout.h"
#include "game/testing/login/LoggedInGame.h"
#include "game/testing/port/ScopedPort.h"
#include "testing/files/SourcePath.h"
#include "testing/peer/GameProcedureWriter.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

// The character make window's layouts, pictures and texts in the package, over the HUD's pop-ups
// and the window manager, with the own character set up and the game server a scripted peer. The
// server's window-open reaches the window through the receiver and the start-up's server windows.
class CharacterMakeFixture : public NotifyFixture {
protected:
    // The server side sends kWindowOpen and the three Answer procedures; the client's requests and
    // its kWindowOpenResponse are what the tests read back.
    static constexpr std::uint32_t kWindowOpen = 0x8cefd84b;
    static constexpr std::uint32_t kWindowOpenResponse = 0xfc68dee3;
    static constexpr std::uint32_t kNameCheck = 0xc14d5c97;
    static constexpr std::uint32_t kModify = 0x4966dc56;
    static constexpr std::uint32_t kPaymentModify = 0xb6d278a9;
    static constexpr std::uint32_t kNameCheckAnswer = 0xbad83c1b;
    static constexpr std::uint32_t kModifyAnswer = 0x79065519;
    static constexpr std::uint32_t kPaymentModifyAnswer = 0x2eb0705b;
    // The halves differ so that a swapped order shows: the modification request is read as 5
    // (upper 32 bits), then 9 (lower 32 bits).
    static constexpr std::uint64_t kLoginCUID = 0x0000000500000009ULL;
    static constexpr int kScriptHigh = 7;
    static constexpr int kScriptLow = 11;
    // Part numbers count from 1, so hair 4 is the fourth icon, at position 3 of the icon list.
    static constexpr int kOwnHair = 4;
    static constexpr int kOwnEye = 2;

    // The %s takes the character's name. The price of 300 lies below the 350 points the own
    // character is given, so the paid change is affordable unless a test sets other points.
    static constexpr const char* kTexts = R"({
        "charactermake_message": {"confirm": "Change to %s?", "used_error": "%s is taken.",
                                  "ban": "%s is not allowed.", "not_input": "Enter a name."},
        "charactermake_paymentcharactermake_result_message": {"unknown": "Failed for %s.",
            "invalidparams": "Bad look for %s.", "fullmatch": "%s looks the same.",
            "nameduplicated": "The name is taken."},
        "charactermake_payment_price": 300,
        "charactermake_payment_confirm_check": "Pay for the change?"})";

    // This body runs before the fixture's members are destroyed, so the windows close while the
    // scripted server and the server windows port still exist. The own character and the texts go
    // last because the windows draw on them.
    ~CharacterMakeFixture() override
    {
        jqv::WindowOpenReceiver::getInstance()->terminate();
        jqv::gui::WindowManager::terminateAllWindowSync();
        jqv::gui::WindowManager::unlinkToRender();
        // Null when the test ended before startMake made the root.
        if (m_pWindowRoot) {
            m_pWindowRoot->removeFromParent();
        }
        jqv::OwnManager::terminate();
        jqv::LocalizeText::terminate();
    }

    // The package with the layouts (the make window's without the part named, when given).
    void startMake(const std::string& makeLeftOut = "")
    {
        // The layouts and texts are taken from the fixture's strings here, so a test has to change
        // those strings before this call.
        const std::string make = layoutText("guiCharacterMake");
        package()
            .file(jqv::CharacterMake::kLayoutFile,
                  makeLeftOut.empty() ? make : testkit::layoutWithout(make, makeLeftOut))
            .file("gui/characreate/make/guiCharacterPartIcon.lua", layoutText(m_iconLayout))
            .file(jqv::CharacterMakePaymentConfirm::kLayoutFile, layoutText(m_confirmLayout))
            .file("gui/characreate/make/select.png", png(110, 110, engine::Color4B(250, 230, 60, 120)))
            .file("json_resource/charactermake_texts.json", m_texts);
        // Thirty hair and ten face pictures match the icon counts the tabs list. Just the "_m_"
        // files are packed, which fits the own character's sex of 0.
        for (int index = 1; index <= 30; ++index) {
            package().file(partPath("hair", index), png(90, 90, engine::Color4B(200, 120, 40, 255)));
        }
        for (int index = 1; index <= 10; ++index) {
            package().file(partPath("face", index), png(90, 90, engine::Color4B(240, 200, 170, 255)));
        }
        start();
        jqv::LocalizeText::initialize({"./json_resource/charactermake_texts.json"});
        m_pWindowRoot = jqv::cc_make_shared(jqv::gui::Component::create());
        // The screen, as the HUD's layer the windows stand on in the game.
        m_pWindowRoot->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        // The root is given its size before it is linked, so that windows opened from then on have
        // a full 720 by 1280 screen to stand on.
        m_pWindowRoot->setContentSize(engine::Size(720.0f, 1280.0f));
        scene().addChild(m_pWindowRoot.get(), 1);
        jqv::gui::WindowManager::linkToRender(m_pWindowRoot);
        jqv::WindowOpenReceiver::getInstance()->initialize();
        setUpOwnCharacter();
    }

    static std::string layoutText(const std::string& name)
    {
        // A file that can't be opened raises no error here and gives an empty text, so a wrong
        // name shows up later as a layout without content.
        std::ifstream in(testkit::sourcePath(VARDEL_ENTRANCE_LAYOUT_DIR) + "/" + name + ".lua");
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    static std::string partPath(const char* part, int index)
    {
        char path[96];
        // The part names both the folder and the file, and the index is padded to two digits:
        // "hair" and 7 give gui/characreate/make/hair/hair_m_07.png.
        std::snprintf(path, sizeof path, "gui/characreate/make/%s/%s_m_%02d.png", part, part, index);
        return path;
    }

    static void setUpOwnCharacter()
    {
        jqv::OwnManager::initialize();
        jqv::OwnManager* pOwn = jqv::OwnManager::getInstance();
        pOwn->setLoginCUID(kLoginCUID);
        pOwn->setName("Aster");
        jqv::ShapeInfo shape;
        // Hair 4 and 6, eye 2 and 8 and the colours 2, 3 and 5 all differ, so a test that reads
        // one number in place of another fails.
        shape.setShapeInfo(0, 1, 2, 3, 5, 1, kOwnHair, 6, kOwnEye, 8, 1.25f);
        // The window's working shape is expected to drop the first two sites and keep 103 on the
        // third.
        shape.getSites()[0] = jqv::AvatarTrippleID(101, 2, 3);
        shape.getSites()[1] = jqv::AvatarTrippleID(102, 2, 3);
        shape.getSites()[2] = jqv::AvatarTrippleID(103, 2, 3);
        pOwn->setShapeInfo(shape);
        pOwn->setPaymentPoint(100, 250);
    }

    // The server's window-open for the window ID, once the client has read it, then the frames until
    // the window is open (or 0.5 s).
    std::shared_ptr<jqv::CharacterMake> serveWindowOpen(int windowID)
    {
        EXPECT_TRUE(m_server.deliverAndAwaitDispatch(testkit::GameProcedureWriter(kWindowOpen)
                                                         .i32(kScriptHigh)
                                                         .i32(kScriptLow)
                                                         .i32(windowID)
                                                         .u32(0)
                                                         .bytes()));
        // The result may be null, which the tests of broken layouts expect. A window that is
        // already open would end the wait at once, so tests that open several remove the earlier
        // one first.
        harness().runUntil([] { return window() != nullptr; }, 30);
        return window();
    }

    // Just sends; the caller has to run frames until the effect shows.
    void serve(const testkit::GameProcedureWriter& message)
    {
        m_server.peer().sendGameProcedure(message.bytes());
    }

    static std::shared_ptr<jqv::CharacterMake> window()
    {
        return jqv::gui::WindowManager::searchWindow<jqv::CharacterMake>();
    }

    static std::shared_ptr<jqv::CharacterMakePaymentConfirm> confirmWindow()
    {
        return jqv::gui::WindowManager::searchWindow<jqv::CharacterMakePaymentConfirm>();
    }

    // The open pop-up of the normal layer, or null.
    static jqv::NotifyWindow::PopUpWindow* popUp()
    {
        jqv::gui::Button* pLayer =
            jqv::NotifyWindow::getAddTargetLayer(jqv::NotifyWindow::kNotifyWindowType_Normal);
        // Without the layer there can be no pop-up, so this counts as none open.
        if (!pLayer) {
            return nullptr;
        }
        for (engine::Node* pChild : pLayer->getChildren()) {
            auto* pPopUp = dynamic_cast<jqv::NotifyWindow::PopUpWindow*>(pChild);
            // An answered pop-up stays among the children while it closes; skipping it keeps the
            // next check from reading the old message.
            if (pPopUp && !pPopUp->isClosing()) {
                return pPopUp;
            }
        }
        return nullptr;
    }

    // Empty when no pop-up is open, which lets a test compare against "" to say that nothing is
    // shown.
    static std::string popUpText()
    {
        jqv::NotifyWindow::PopUpWindow* pPopUp = popUp();
        auto* pLabel = pPopUp ? pPopUp->findChildComponentByName<jqv::gui::LabelTTF>("LabelMsg") : nullptr;
        return pLabel ? pLabel->getText() : std::string();
    }

    bool answerPopUp(jqv::NotifyWindow::NotifyWindowButtonAction action)
    {
        jqv::NotifyWindow::PopUpWindow* pPopUp = popUp();
        if (!pPopUp) {
            return false;
        }
        pPopUp->close(true, action);
        // Half a second of frames lets the close run out before the caller looks at its effects.
        harness().runFor(0.5);
        return true;
    }

    // The count covers the whole test, not the time since the last wait: a second request of the
    // same kind needs a count of 2.
    bool waitFor(std::uint32_t procedure, std::size_t count = 1)
    {
        return m_server.awaitSent(procedure, count);
    }
    // Returns the messages by value, so reading one to its end leaves a later call's result
    // unread.
    std::vector<testkit::GameProcedureReader> received(std::uint32_t procedure) const
    {
        return m_server.sent(procedure);
    }

    std::string m_texts = kTexts;
    std::string m_confirmLayout = "guiCharacterMakePaymentConfirm";
    std::string m_iconLayout = "guiCharacterPartIcon";
    testkit::LoggedInGame m_server{harness()};
    testkit::ScopedPort<jqv::ServerWindowsPort> m_windows{std::make_unique<jqv::HudServerWindows>()};
    std::shared_ptr<jqv::gui::Component> m_pWindowRoot;
};
