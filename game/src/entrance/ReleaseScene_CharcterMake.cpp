/*
 * Runs the character creation stage between the account login and the character login. The login
 * scene's layer fades out, and after a fixed wait the title plate, the gender window and the
 * decide button are built. A tap on the button opens a yes/no question; on yes the GUI fades and a
 * request goes to the game server. The answer comes back through a signal heard between onEnter
 * and onExit, and success replaces the scene. The delayed, dialog and signal callbacks hold
 * counted references that keep the scene alive.
 */
#include "entrance/ReleaseScene_CharcterMake.h"

#include "base/logging/Log.h"
#include "entrance/ReleaseScene_AccountLogIn.h"
#include "entrance/ReleaseScene_CharacterLogin.h"
#include "entrance/character_make/CharacterGenderWindow.h"
#include "gui/Button.h"
#include "gui/Gui.h"
#include "gui/Image.h"
#include "gui/Image9Slice.h"
#include "gui/Window.h"
#include "hud/HUDLayoutManager.h"
#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"
#include "network/ReceivedEnumName.h"
#include "network/login/Login.h"
#include "network/login/RpcCharCreateReq_Response.h"
#include "system/localize/LocalizeText.h"
#include "system/scene/SceneManager.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Sequence.h"
#include "engine/loop/Director.h"
#include "engine/scene/Layer.h"

#include <cstdlib>

namespace jqv {

namespace {

constexpr const char* kPlateImage = "gui/characreate/slice/charaselect_titlebase.png";
constexpr const char* kPlateTextImage = "gui/characreate/charaselect_title01.png";
constexpr const char* kDecideImage = "gui/characreate/charaselect_ok.png";
constexpr const char* kConfirmKey = "character_sex_confirm";
constexpr const char* kDefaultNameKey = "default_character_name";
constexpr float kLayerFade = 2.0f;
// A quarter second longer than kLayerFade, 2.25 against 2.0, so the login scene's layer has gone
// before the GUI appears.
constexpr float kBackgroundWait = 2.25f;
constexpr float kPlateWidth = 0.95f;
constexpr float kPlateMargin = 20.0f;
constexpr float kPlateDelay = 0.1f;
constexpr float kPlateFade = 0.15f;
constexpr float kDecideHeight = 0.1f;
constexpr float kDecideDelay = 0.5f;
constexpr float kDecideFade = 0.3f;
constexpr float kLeaveFade = 0.5f;
constexpr int kLooks = 5;

std::string text(const char* pKey)
{
    return LocalizeText::get(ReleaseScene_CharcterMake::kTextTable, pKey).string_value();
}

} // namespace

ReleaseScene_CharcterMake* ReleaseScene_CharcterMake::create()
{
    auto* pScene = new ReleaseScene_CharcterMake();
    return engine::finishCreate(pScene, pScene->init());
}

void ReleaseScene_CharcterMake::onInitializeEnd(const std::shared_ptr<Scene>& pPrevious)
{
    HUDLayoutManager::setVisible(true);
    if (auto* pAccountLogin = dynamic_cast<ReleaseScene_AccountLogIn*>(pPrevious.get())) {
        // The local reference keeps the layer alive between leaving its old parent and joining
        // this scene. The opacity is then reset, so the fade starts from fully opaque whatever the
        // login scene left.
        if (engine::RefPtr<engine::Layer> pLayer = pAccountLogin->getBackgroundLayer()) {
            pLayer->removeFromParent(false);
            addChild(pLayer.get(), kLayerOrder);
            pLayer->setOpacity(255);
            pLayer->runAction(engine::FadeOut::create(kLayerFade));
        }
    }
    // The base call sets up the title background, so getBackGround() below has nothing to return
    // before it.
    ReleaseScene_Entrance::onInitializeEnd(pPrevious);
    m_pWindow = gui::Window::create();
    m_pWindow->setContentSize(gui::GetDefaultDesignSize());
    gui::AdjustNodeSize(m_pWindow.get(), gui::kAdjustNodeSizeAspectFit);
    addChild(m_pWindow.get());
    if (TitlePlayer* pBackground = getBackGround()) {
        pBackground->switchToGenderState();
    }
    engine::RefPtr<ReleaseScene_CharcterMake> pSelf(this);
    // The wait runs as an action, so activate() below is reached before the plate, the gender
    // window and the button exist.
    runAction(engine::Sequence::create({engine::Delay::create(kBackgroundWait), engine::Call::create([pSelf] {
                                            pSelf->onTitleBackgroundFadedIn();
                                        })}));
    activate();
}

void ReleaseScene_CharcterMake::onEnter()
{
    ReleaseScene_Entrance::onEnter();
    engine::RefPtr<ReleaseScene_CharcterMake> pSelf(this);
    m_createConnection = login::onReceiveCharacterCreateReqResponse().connect(
        [pSelf](RpcCharCreateReq_Response* pAnswer) { pSelf->onReceiveCharCreateResponse(pAnswer); });
}

void ReleaseScene_CharcterMake::onExit()
{
    // The disconnect must be explicit: the connected handler holds a reference to the scene, so
    // the scoped connection's destructor could not run while the handler is in place.
    m_createConnection.disconnect();
    ReleaseScene_Entrance::onExit();
}

// Reached by the clock, not by a signal from the title background. Without a gender window the
// button is still built, and the request then uses kGenderFemale.
void ReleaseScene_CharcterMake::onTitleBackgroundFadedIn()
{
    buildTitlePlate();
    m_pGenderWindow = CharacterGenderWindow::create();
    if (m_pGenderWindow) {
        m_pGenderWindow->setAnchor(static_cast<int>(gui::Anchor::kCenter));
        m_pWindow->addChildComponent(m_pGenderWindow.get());
    }
    buildDecideButton();
}

// No member keeps the plate: callbackBtnPopMessageConfirm finds it by kTitlePlateTag and does
// without it when its creation failed.
void ReleaseScene_CharcterMake::buildTitlePlate()
{
    gui::Image9Slice* pPlate = gui::Image9Slice::create(kPlateImage);
    if (!pPlate) {
        log::push(log::Scene, log::Error, "Failed to create %s", kPlateImage);
        return;
    }
    gui::AdjustNodeSize(pPlate, gui::kAdjustNodeSizeAspectFit);
    const engine::Director& director = engine::Director::getInstance();
    const engine::Vec2 origin = director.getVisibleOrigin();
    const engine::Size visible = director.getVisibleSize();
    const float height = pPlate->getOriginSize().height;
    // Only the width is stretched: a design width of 720 would give 684. The size comes before the
    // position, which is worked out from it.
    pPlate->set9SliceScaleSize(engine::Size(kPlateWidth * gui::GetDefaultDesignSize().width, height));
    pPlate->needsLayout();
    // The content size leaves out the node's own scale, so it is multiplied in. With origin 0,
    // visible height 1280, content height 100 and scale 0.5, y is 1280 - 50 - 20 = 1210.
    pPlate->setPosition(0.5f * visible.width, origin.y + visible.height -
                                                  pPlate->getContentSize().height * pPlate->getScaleY() -
                                                  kPlateMargin);
    pPlate->setTag(kTitlePlateTag);
    // Lets the text image added below fade with the plate, both here and on leaving.
    pPlate->setCascadeOpacityEnabled(true);
    pPlate->setOpacity(0);
    addChild(pPlate);
    if (gui::Image* pText = gui::Image::create(kPlateTextImage)) {
        pText->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        pText->setPosition(pPlate->getContentSize().width / 2, pPlate->getContentSize().height / 2);
        pPlate->addChildComponent(pText);
    }
    pPlate->runAction(engine::Sequence::create(
        {engine::Delay::create(kPlateDelay), engine::FadeTo::create(kPlateFade, 255)}));
}

void ReleaseScene_CharcterMake::buildDecideButton()
{
    m_pDecideButton = gui::Button::create(kDecideImage, "");
    if (!m_pDecideButton) {
        log::push(log::Scene, log::Error, "target is NULL");
        return;
    }
    m_pDecideButton->addEventHandler(
        this, static_cast<gui::Component::EventAction>(&ReleaseScene_CharcterMake::onTapDecide),
        gui::kEvent_TouchUpInside, nullptr);
    gui::AdjustNodeSize(m_pDecideButton.get(), gui::kAdjustNodeSizeAspectFit);
    const engine::Director& director = engine::Director::getInstance();
    const engine::Vec2 origin = director.getVisibleOrigin();
    const engine::Size visible = director.getVisibleSize();
    m_pDecideButton->setPosition(origin.x + 0.5f * visible.width, origin.y + kDecideHeight * visible.height);
    m_pDecideButton->setCascadeOpacityEnabled(true);
    // Stays disabled until the fade-in ends, 0.5 + 0.3 = 0.8 seconds from here, since onTapDecide
    // turns away a disabled sender.
    m_pDecideButton->setEnabled(false);
    m_pDecideButton->setOpacity(0);
    addChild(m_pDecideButton.get());
    engine::RefPtr<ReleaseScene_CharcterMake> pSelf(this);
    engine::Node* pButton = m_pDecideButton.get();
    m_pDecideButton->runAction(engine::Sequence::create(
        {engine::Delay::create(kDecideDelay), engine::FadeIn::create(kDecideFade),
         engine::Call::create([pSelf, pButton] { pSelf->onFinishDecideButtonFadeIn(pButton); })}));
}

void ReleaseScene_CharcterMake::onFinishDecideButtonFadeIn(engine::Node*)
{
    if (m_pDecideButton) {
        m_pDecideButton->setEnabled(true);
    }
}

void ReleaseScene_CharcterMake::onTapDecide(gui::Component* pSender, gui::EventArgs*)
{
    // An empty confirm text means no question, and so no request either.
    const std::string message = text(kConfirmKey);
    // A disabled button still reports the release of a touch.
    if (message.empty() || (pSender && !pSender->isEnabled())) {
        return;
    }
    NotifyWindow::Parameter parameter;
    parameter.windowType = NotifyWindow::kNotifyWindowType_Normal;
    parameter.buttonType = NotifyWindow::kButtonType_YesNo;
    engine::RefPtr<ReleaseScene_CharcterMake> pSelf(this);
    // A call without a sender acts on the scene's own button. The callback's reference keeps the
    // button alive for the fade that follows a yes.
    engine::RefPtr<gui::Component> pButton(pSender ? pSender : m_pDecideButton.get());
    NotifyWindow::PopUpMessage(message, parameter,
                               [pSelf, pButton](NotifyWindow::NotifyWindowButtonAction action) {
                                   pSelf->callbackBtnPopMessageConfirm(action, pButton.get());
                               });
}

void ReleaseScene_CharcterMake::callbackBtnPopMessageConfirm(NotifyWindow::NotifyWindowButtonAction action,
                                                             gui::Component* pButton)
{
    // Any answer but yes returns with the button and its handler untouched, so the player can
    // change the gender and tap again.
    if (action != NotifyWindow::kButtonAction_Yes || !pButton) {
        return;
    }
    // The handler is removed and the button disabled before anything is sent, so further taps
    // cannot start a second request.
    pButton->removeEventHandler(
        this, static_cast<gui::Component::EventAction>(&ReleaseScene_CharcterMake::onTapDecide),
        gui::kEvent_TouchUpInside);
    pButton->setEnabled(false);
    if (engine::Node* pPlate = getChildByTag(kTitlePlateTag)) {
        pPlate->stopAllActions();
        pPlate->runAction(engine::FadeOut::create(kLeaveFade));
    }
    pButton->runAction(engine::FadeOut::create(kLeaveFade));
    if (m_pGenderWindow) {
        m_pGenderWindow->onConfirmGenderSelection();
    }
    sendCreateRequest();
}

// Without a game server nothing is sent, and the scene waits with its GUI gone.
void ReleaseScene_CharcterMake::sendCreateRequest()
{
    GmClContract* pContract = NetworkManager::getGmCl();
    if (!pContract) {
        return;
    }
    const int sex = m_pGenderWindow ? m_pGenderWindow->getCurrentGender() : kGenderFemale;
    // Separate statements fix the order, hair first and eye second; as arguments of one call the
    // draws could be made in either order.
    const long hairDraw = lrand48();
    const long eyeDraw = lrand48();
    // lrand48 yields no negative values, so the remainder is 0 to 4 and the result 1 to 5: a draw
    // of 13 gives 13 % 5 = 3, and so 4.
    const int hair = 1 + static_cast<int>(hairDraw % kLooks);
    const int eye = 1 + static_cast<int>(eyeDraw % kLooks);
    pContract->C_GMCL_CHAR_CREATE_REQ(0, tavol::string(text(kDefaultNameKey).c_str()), sex, 1, 1, 1, hair,
                                      eye);
    NetworkManager::getInstance()->awaitCharacterCreationAnswer();
}

void ReleaseScene_CharcterMake::onReceiveCharCreateResponse(RpcCharCreateReq_Response* pAnswer)
{
    if (!pAnswer) {
        log::push(log::Scene, log::Error, "[ReleaseScene_CharcterMake] Wrong response type.");
        return;
    }
    if (pAnswer->eResult.value != GmClProto::e_GmClCharCreateResult::E_GMCL_CHAR_CREATE_RESULT_SUCCESS) {
        log::push(log::Scene, log::Error, "C_GMCL_CHAR_CREATE_REQ_Response: error result(%s)",
                  receivedEnumName(pAnswer->eResult).c_str());
        return;
    }
    SceneManager::changeScene(ReleaseScene_CharacterLogin::create(), nullptr);
}

} // namespace jqv
