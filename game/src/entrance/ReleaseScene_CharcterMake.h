#pragma once

#include "entrance/ReleaseScene_Entrance.h"
#include "hud/NotifyWindow.h"

#include "engine/base/RefPtr.h"

#include <boost/signals2/connection.hpp>

#include <memory>

namespace jqv {

class CharacterGenderWindow;
class RpcCharCreateReq_Response;

namespace gui {
class Button;
class Component;
class EventArgs;
class Window;
} // namespace gui

// Character creation for an account without a character: the player picks a gender, confirms it,
// and the game server is asked to create the character with the default name and a random hair
// and eye.
class ReleaseScene_CharcterMake : public ReleaseScene_Entrance {
public:
    static constexpr int kTitlePlateTag = 99;
    static constexpr int kLayerOrder = 10;
    static constexpr const char* kTextTable = "charactermake_texts";

    // Autoreleased.
    static ReleaseScene_CharcterMake* create();

    void onInitializeEnd(const std::shared_ptr<Scene>& pPrevious) override;
    void onEnter() override;
    void onExit() override;

    void onTitleBackgroundFadedIn();
    void onTapDecide(gui::Component* pSender, gui::EventArgs* pArgs);
    void callbackBtnPopMessageConfirm(NotifyWindow::NotifyWindowButtonAction action, gui::Component* pButton);
    void onFinishDecideButtonFadeIn(engine::Node* pNode);
    void onReceiveCharCreateResponse(RpcCharCreateReq_Response* pAnswer);

    CharacterGenderWindow* getGenderWindow() const { return m_pGenderWindow.get(); }
    gui::Button* getDecideButton() const { return m_pDecideButton.get(); }
    gui::Window* getWindow() const { return m_pWindow.get(); }

protected:
    ReleaseScene_CharcterMake() = default;
    ~ReleaseScene_CharcterMake() override = default;

private:
    void buildTitlePlate();
    void buildDecideButton();
    void sendCreateRequest();

    engine::RefPtr<gui::Window> m_pWindow;
    engine::RefPtr<CharacterGenderWindow> m_pGenderWindow;
    engine::RefPtr<gui::Button> m_pDecideButton;
    boost::signals2::scoped_connection m_createConnection;
};

} // namespace jqv
