/*
 * Runs the playable field from entry to exit around the one shared field object. onEnter prepares
 * the field, its manipulator and the listeners; onWarpEnded then fills the terrain for the
 * destination and starts the wait for the own character. update polls until both field and
 * character are there, activates the scene, and from then on also drives quest traces and
 * tutorials. Input stays off until the fade-in has ended, and a warp that begins takes it away
 * again through m_inputControl. onExit unhooks what points at this scene and keeps the camera zoom
 * for the next field.
 */
#include "scene/ReleaseScene/ReleaseScene_GameField.h"

#include "character/OwnManager.h"
#include "character/encounter/Setting.h"
#include "character/navigation/QuestNavigation.h"
#include "character/navigation/QuestTraceManager.h"
#include "field/Field.h"
#include "field/SingletonHolder.h"
#include "field/actor/LandscapeAccessor.h"
#include "field/background/FieldLayerBackGround.h"
#include "field/camera/Camera.h"
#include "field/input/FieldInputDelegate.h"
#include "field/input/FieldManipulator.h"
#include "field/input/FieldPlayer.h"
#include "field/input/IPlayerCharacter.h"
#include "field/weather/SkyColor.h"
#include "field/weather/Weather.h"
#include "field/weather/WeatherDecorator.h"
#include "gui/Window.h"
#include "gui/WindowManager.h"
#include "hud/DefaultBackHUD.h"
#include "hud/DefaultFrontHUD.h"
#include "hud/ExitMessageDialog.h"
#include "hud/HUDLayoutManager.h"
#include "hud/LayoutLayerUITutorial.h"
#include "hud/NotifyPool.h"
#include "hud/activity/DailyActivityNotifier.h"
#include "hud/task/FieldEffectController.h"
#include "network/NetworkManager.h"
#include "quest/QuestManager.h"
#include "quest/QuestOne.h"
#include "quest/QuestSrcManager.h"
#include "quest/QuestSrcOne.h"
#include "quest/QuestStateInit.h"
#include "quest/tutorial/TutorialManager.h"
#include "scene/ReleaseScene/TouchEffectLayer.h"
#include "scene/port/FieldArrivalPort.h"
#include "scene/port/FieldSceneCharactersPort.h"
#include "scene/port/SceneChatWindowPort.h"
#include "system/sound/SoundManager.h"

#include "engine/input/Touch.h"
#include "engine/loop/Director.h"
#include "engine/scene/Layer.h"
#include "protocol/login_social_field/t_WarpUID.h"

#include <algorithm>

namespace jqv {

namespace {

constexpr float kChatUpperSpace = 70.0f;
constexpr float kChatUpperSpaceWithEnchant = 120.0f;

field::Field* theField()
{
    return field::SingletonHolder<field::Field>::get();
}

// The active quest's enchantment bar takes more room above the chat window.
float chatUpperSpace()
{
    const QuestOne* pQuest = QuestManager::getInstance().getActiveQuestOne();
    const std::shared_ptr<QuestSrcOne> pSource =
        pQuest ? QuestSrcManager::getInstance().getSrcOne(pQuest->getQuestID()) : nullptr;
    // No active quest, or a quest without a source, counts as no enchantment and gives 70.
    return pSource && pSource->getAvailableEnchant() != 0 ? kChatUpperSpaceWithEnchant : kChatUpperSpace;
}

} // namespace

// Negative means that no zoom has been kept yet: addTerrain then takes viewScale(). onExit stores
// the camera's zoom here, so the next field opens as the player left this one.
float ReleaseScene_GameField::s_viewScale = -1.0f;

ReleaseScene_GameField* ReleaseScene_GameField::create()
{
    auto* pScene = new ReleaseScene_GameField();
    return engine::finishCreate(pScene, pScene->init());
}

ReleaseScene_GameField::~ReleaseScene_GameField() = default;

float ReleaseScene_GameField::viewScale()
{
    // Grows in step with the window's width: at kDesignWidth it is kViewScaleAtDesignWidth, at
    // twice that width it is double.
    return engine::Director::getInstance().getWinSize().width * kViewScaleAtDesignWidth / kDesignWidth;
}

void ReleaseScene_GameField::onEnter()
{
    Scene::onEnter();
    // Encounters are switched back on here because an event window still open when a field scene
    // exits leaves them off: onExit clears the window list without allowing them again.
    character::encounter::Setting::setAllowEncount(true);
    engine::Director::getInstance().setProjection(engine::Director::Projection::TwoD);
    scheduleUpdate();
    if (field::Field* pField = theField()) {
        pField->initialize();
        m_pManipulator = pField->createManipulator();
        if (m_pManipulator) {
            // The lambda holds a bare pointer to this scene; onWarpBegan removes it when the field
            // is about to be left.
            m_pManipulator->setTapInterceptor(
                [this](const engine::Touch& touch) { return touchEnded(touch); });
        }
        if (field::FieldInputDelegate* pInput = pField->inputDelegate()) {
            pInput->setManipulator(m_pManipulator.get());
            // Input stays off through loading and fade-in; onFadeInEnd is the first to enable it.
            pInput->setEnable(false);
        }
    }
    // The port gets a raw pointer, null when there is no field, so onExit must set it back to null
    // before the manipulator can go.
    FeaturePorts::get<FieldSceneCharactersPort>().setDistanceCalculator(m_pManipulator.get());
    m_pTraceManager = quest::QuestTraceManager::create();
    using gui::WindowManager;
    // Both window listeners are registered under this scene as their key, and onExit removes them
    // by the same key.
    WindowManager::Event.addEventListener(WindowManager::kEventType_WindowCreated, this,
                                          [this](const std::shared_ptr<WindowManager::EventArgs>& pArgs) {
                                              if (pArgs) {
                                                  callbackEventWindowCreate(pArgs->window.get(),
                                                                            pArgs->state);
                                              }
                                          });
    WindowManager::Event.addEventListener(WindowManager::kEventType_WindowClosed, this,
                                          [this](const std::shared_ptr<WindowManager::EventArgs>& pArgs) {
                                              if (pArgs) {
                                                  callbackEventWindowClose(pArgs->window.get(), pArgs->state);
                                              }
                                          });
    // Only sets a flag, which onExit reads to decide whether the terrain is kept.
    m_networkConnection =
        NetworkManager::getInstance()->onDisconnected.connect([this] { m_networkEvent = true; });
    buildLayerForScene();
    m_readyState = kReady_Waiting;
}

void ReleaseScene_GameField::onExit()
{
    Scene::onExit();
    m_networkConnection.disconnect();
    gui::WindowManager::Event.removeEventListener(gui::WindowManager::kEventType_WindowCreated, this);
    gui::WindowManager::Event.removeEventListener(gui::WindowManager::kEventType_WindowClosed, this);
    m_eventWindows.clear();
    FeaturePorts::get<FieldSceneCharactersPort>().setDistanceCalculator(nullptr);
    // The character outlives the scene; its walks must no longer reach this scene's marker.
    if (m_pOwnPlayer) {
        m_pOwnPlayer->setStopMovementCallback(nullptr);
        m_pOwnPlayer = nullptr;
    }
    engine::Director& director = engine::Director::getInstance();
    // The director is shared by the scenes, so projection and depth test are put back for
    // whichever one follows.
    director.setProjection(engine::Director::Projection::TwoD);
    director.setDepthTest(false);
    if (field::Field* pField = theField()) {
        if (const std::shared_ptr<Camera>& pCamera = pField->getCamera()) {
            // Read before terminate is called on the field that supplies the camera.
            s_viewScale = pCamera->getZoom();
        }
        // A warp or a lost connection keeps the terrain for the scene that follows.
        pField->terminate(!isWarpBegan() && !m_networkEvent);
    }
    releaseAllLayer();
}

void ReleaseScene_GameField::buildLayerForScene()
{
    if (FieldLayerBackGround* pBackground = FieldLayerBackGround::create()) {
        addChild(pBackground, 0, kBackgroundTag);
    }
    // The map layer comes from the shared field and may still hang under another parent, so it is
    // detached before this scene adds it.
    if (field::Field* pField = theField(); pField && pField->mapLayer()) {
        pField->mapLayer()->removeFromParent();
        addChild(pField->mapLayer(), 0, kMapLayerTag);
    }
    addChild(TouchEffectLayer::create(), kTouchEffectZ);
}

void ReleaseScene_GameField::releaseAllLayer()
{
    // Navigation and trace were started with this scene's nodes, so they are ended before the
    // children are removed.
    if (const std::shared_ptr<quest::QuestNavigation> pNavigation = activeNavigation()) {
        pNavigation->endNavigation();
    }
    if (m_pTraceManager) {
        m_pTraceManager->terminate();
    }
    removeAllChildren(true);
    // With this null, touchEnded turns taps down and no trace can be started on a removed node.
    m_pCharactersNode = nullptr;
}

void ReleaseScene_GameField::onInitializeStart(const std::shared_ptr<Scene>&)
{
    SoundManager::stopMusic(true);
}

void ReleaseScene_GameField::onInitializeEnd(const std::shared_ptr<Scene>&)
{
    if (HUDLayoutManager::isInitialized()) {
        HUDLayoutManager::setVisible(true);
    }
    // The room depends on the active quest, so it is worked out anew for each field: 120 with an
    // available enchantment, 70 otherwise.
    FeaturePorts::get<SceneChatWindowPort>().setUpperSpace(chatUpperSpace());
    // The front HUD first: the back HUD reads the window-open state its view sets.
    if (DefaultFrontHUD::isInitialize()) {
        DefaultFrontHUD::getInstance()->updateView(DefaultFrontHUD::kViewMode_Field);
    }
    if (DefaultBackHUD::isInitialize()) {
        DefaultBackHUD::getInstance()->updateView(DefaultFrontHUD::kViewMode_Field);
    }
}

void ReleaseScene_GameField::onFadeInStart()
{
    Scene::onFadeInStart();
    // A quest the server is setting up waits for the client to report the field ready; a field a warp
    // is already leaving leaves that to the next one.
    const QuestOne* pQuest = QuestManager::getInstance().getActiveQuestOne();
    // The cast gives null for a quest in any other state, so only one still in its initial state
    // is told to send the ready report.
    auto* pInit = pQuest ? dynamic_cast<QuestStateInit*>(pQuest->getQuestState()) : nullptr;
    if (pInit && !isWarpBegan()) {
        pInit->setSendReadyOn();
    }
    if (DefaultBackHUD::isInitialize()) {
        DefaultBackHUD::getInstance()->onFadeInStartField();
    }
    FeaturePorts::get<SceneChatWindowPort>().updateAreaChat();
}

void ReleaseScene_GameField::onFadeInEnd()
{
    if (DefaultBackHUD::isInitialize()) {
        DefaultBackHUD::getInstance()->onFadeInEndField();
    }
    FieldEffectController::setStateFlg(FieldEffectController::kState_Running);
    NotifyPool::enableMessage(1);
    QuestManager& quests = QuestManager::getInstance();
    // An active quest shows its own state change; daily activities and arrival tasks come up only
    // when there is none.
    if (quests.getActiveQuestOne()) {
        quests.questStateChangeStartDisplay();
    } else {
        activity::DailyActivityNotifier::getInstance()->showActivities();
        FeaturePorts::get<FieldArrivalPort>().queueArrivalTasks();
    }
    // A field that a warp began to leave during its way in stays without input.
    if (isWarpBegan()) {
        return;
    }
    if (field::Field* pField = theField(); pField && pField->inputDelegate()) {
        pField->inputDelegate()->setEnable(true);
    }
    // Hands the input over to updateInProgress, which from the next update on sets it every frame
    // by quest state and open event windows.
    m_inputControl = true;
}

void ReleaseScene_GameField::onFinalizeStart()
{
    if (DefaultBackHUD::isInitialize()) {
        DefaultBackHUD::getInstance()->onFinalizeStartField();
    }
    FieldEffectController::setStateFlg(FieldEffectController::kState_Stopped);
}

bool ReleaseScene_GameField::onWarpBegan(const warp::WarpData& data)
{
    if (TutorialManager::isInitialized()) {
        TutorialManager::removeTutorialLayer();
        TutorialManager::removeUITutorialLayer();
    }
    if (m_pManipulator) {
        // Without the interceptor a tap can no longer start a talk with an NPC while the field is
        // being left.
        m_pManipulator->setTapInterceptor(nullptr);
    }
    if (field::Field* pField = theField(); pField && pField->inputDelegate()) {
        pField->inputDelegate()->setEnable(false);
    }
    // Needed besides the setEnable above: with the flag still set, updateInProgress would turn the
    // input on again in the next frame.
    m_inputControl = false;
    NotifyPool::disableAllMessage();
    // The warp's destination clears the characters, so a field still waiting for its own character
    // would wait for good and hold back the next scene: it counts as ready to be left.
    activate();
    return Scene::onWarpBegan(data);
}

bool ReleaseScene_GameField::onWarpEnded(const warp::WarpDestinationData& destination)
{
    // A scene that a warp is already leaving doesn't take the end; false leaves it to another
    // scene.
    if (isWarpBegan()) {
        return false;
    }
    // An empty ID starts no music here.
    if (!destination.bgmID.empty()) {
        SoundManager::playMusic(MultiID(destination.bgmID), true);
    }
    m_mapID = MultiID(destination.mapFileID);
    addTerrain(destination.areaID, m_mapID);
    setupWeatherInfo(SkyColor{destination.skyColor.r, destination.skyColor.g, destination.skyColor.b});
    // The warp's finish is answered now, and the server puts the own character on the field after it.
    NetworkManager::getInstance()->warpWay().awaitOwnCharacter(
        GmClProto::t_WarpUID(destination.warpUID.high, destination.warpUID.low));
    return true;
}

void ReleaseScene_GameField::addTerrain(std::int32_t areaNumber, const MultiID&)
{
    field::Field* pField = theField();
    if (!pField) {
        return;
    }
    if (TutorialManager::isInitialized()) {
        TutorialManager::removeTutorialLayer();
        TutorialManager::removeUITutorialLayer();
    }
    // The characters node belongs to the port and may still sit in an earlier terrain, so it is
    // detached and then placed in this field's characters layer.
    m_pCharactersNode = FeaturePorts::get<FieldSceneCharactersPort>().getCharactersNode();
    if (m_pCharactersNode) {
        m_pCharactersNode->removeFromParent();
        pField->addNodeToTerrainLayer(m_pCharactersNode.get(), field::kTerrainLayerCharacters);
    }
    const std::shared_ptr<Camera>& pCamera = pField->getCamera();
    // True only until a zoom has been kept. After that the stored value is applied as it is, even
    // if the window's width has changed since.
    if (s_viewScale < 0.0f) {
        s_viewScale = viewScale();
    }
    if (pCamera) {
        pCamera->zoom(s_viewScale);
    }
    pField->addNodeToTerrainLayer(engine::Layer::create(), field::kTerrainLayerEmpty);
    engine::Layer* pNavigationLayer = engine::Layer::create();
    pField->addNodeToTerrainLayer(pNavigationLayer, field::kTerrainLayerNavigation);
    if (TutorialManager::isInitialized()) {
        // The tutorial layer goes inside the navigation layer, so it shares that layer's place in
        // the terrain.
        if (engine::Node* pTutorial = TutorialManager::createTutorialLayer(false)) {
            pNavigationLayer->addChild(pTutorial, kTutorialZ);
        }
        addUITutorialLayer();
    }
    // Made anew for each destination, so that the port works with the camera and terrain this
    // field has now.
    auto pAccessor = std::make_shared<LandscapeAccessor>();
    pAccessor->setCamera(pCamera);
    pAccessor->setTerrain(pField->getTerrain());
    FeaturePorts::get<FieldSceneCharactersPort>().setLevelAccessor(pAccessor);
    // Navigation starts only once the characters node and the navigation layer are in the terrain,
    // since it is handed that node. The node may be null here.
    if (const std::shared_ptr<quest::QuestNavigation> pNavigation = activeNavigation()) {
        pNavigation->startNavigation(MultiID(static_cast<std::uint32_t>(areaNumber)), this,
                                     m_pCharactersNode.get());
    }
    // Comes last, when layers, zoom and accessor are in place; becomeReadyWhenTheFieldIs polls
    // isReadyForScene before it activates the scene.
    pField->readyForScene();
}

void ReleaseScene_GameField::setupWeatherInfo(const SkyColor& color)
{
    Weather* pWeather = Weather::getInstance();
    WeatherDecorator* pDecorator = pWeather ? pWeather->getDecorator() : nullptr;
    if (!pDecorator) {
        return;
    }
    field::Field* pField = theField();
    if (engine::Node* pWeatherNode = pDecorator->getWeatherNode(); pWeatherNode && pField) {
        const engine::Size visible = engine::Director::getInstance().getVisibleSize();
        pWeatherNode->removeFromParent();
        // The larger ratio makes the weather cover the screen both ways. With a width ratio of 1.5
        // and a height ratio of 1.2 the scale is 1.5, which overshoots the height instead of
        // leaving a gap at the sides.
        pWeatherNode->setScale(std::max(visible.width / kDesignWidth, visible.height / kDesignHeight));
        engine::Node* pTerrainNode = pField->getTerrainNode();
        // The field keeps a depth-test-off layer at the weather's tag; the weather goes inside it.
        if (engine::Node* pLayer =
                pTerrainNode ? pTerrainNode->getChildByTag(field::kTerrainLayerWeather) : nullptr) {
            pLayer->addChild(pWeatherNode);
        } else {
            pField->addNodeToTerrainLayer(pWeatherNode, field::kTerrainLayerWeather);
        }
    }
    // Runs even when there is no weather node or no field, since the sky colour doesn't depend on
    // either.
    pDecorator->decorateSkyColorLayer(color);
}

void ReleaseScene_GameField::callbackEventWindowCreate(gui::Window* pWindow, int requestState)
{
    // Only windows that were really created and carry the event attribute count; others leave the
    // field as it is.
    if (!pWindow || requestState != gui::WindowManager::Succeeded ||
        (pWindow->getAttributes() & kEventWindowAttribute) == 0) {
        return;
    }
    // Only the first event window hides the map, stops encounters and breaks off the current
    // operation. A second one opened over it is just added to the list.
    if (m_eventWindows.empty()) {
        if (field::Field* pField = theField()) {
            if (pField->mapLayer()) {
                pField->mapLayer()->setVisible(false);
            }
            character::encounter::Setting::setAllowEncount(false);
            if (pField->inputDelegate()) {
                pField->inputDelegate()->stopOperation();
            }
        }
    }
    m_eventWindows.push_back(pWindow);
}

void ReleaseScene_GameField::callbackEventWindowClose(gui::Window* pWindow, int requestState)
{
    if (requestState != gui::WindowManager::Succeeded) {
        return;
    }
    // The pointer is only compared, not followed. A window without the event attribute was never
    // listed and ends here.
    const auto found = std::find(m_eventWindows.begin(), m_eventWindows.end(), pWindow);
    if (found == m_eventWindows.end()) {
        return;
    }
    m_eventWindows.erase(found);
    // The field comes back with the last event window: with two open, closing one leaves the map
    // hidden and encounters off. Input needs no step here, as updateInProgress enables it again
    // once the list is empty.
    if (m_eventWindows.empty()) {
        if (field::Field* pField = theField(); pField && pField->mapLayer()) {
            pField->mapLayer()->setVisible(true);
        }
        character::encounter::Setting::setAllowEncount(true);
    }
}

bool ReleaseScene_GameField::touchEnded(const engine::Touch& touch)
{
    if (!m_pCharactersNode) {
        return false;
    }
    // The touch is turned into the characters node's own coordinates, so the hit test holds
    // whatever the camera's pan and zoom.
    return FeaturePorts::get<FieldSceneCharactersPort>().talkToNpcAt(
        m_pCharactersNode->convertToNodeSpace(touch.getLocation()));
}

bool ReleaseScene_GameField::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    if (!pInfo || pInfo->key != KeypadEventDispatcher::kKeyBack) {
        return false;
    }
    // The back key is still answered with true before the field is ready, but neither the camera
    // nor the exit dialog reacts.
    if (!isActive() || m_readyState != kReady_Done) {
        return true;
    }
    field::Field* pField = theField();
    // While the camera roams freely, the back key brings it back to the player; the exit dialog is
    // shown only when the camera is in another behaviour.
    if (pField && pField->getCamera() && m_pManipulator &&
        pField->getCamera()->getBehavior() == Camera::kCameraBehavior_Free) {
        m_pManipulator->resetCameraToFocusPlayer();
        return true;
    }
    ExitMessageDialog::show();
    return true;
}

void ReleaseScene_GameField::update(float dt)
{
    // Traces and tutorials wait until the scene is ready, while the field itself and the effects
    // are updated in both states.
    if (m_readyState == kReady_Waiting) {
        becomeReadyWhenTheFieldIs();
    } else {
        updateTargetTrace();
        updateTutorial(dt);
    }
    updateInProgress(dt);
    FieldEffectController::update(dt);
}

void ReleaseScene_GameField::becomeReadyWhenTheFieldIs()
{
    const bool hasOwnCharacter = FeaturePorts::get<FieldSceneCharactersPort>().hasOwnCharacter();
    // The character is reported once, as soon as it is seen and without waiting for the field. If
    // it appears in frame 10 and the field is ready in frame 30, the warp way hears of it in frame
    // 10, but the scene activates and reports its arrival in frame 30.
    if (hasOwnCharacter && !m_ownCharacterSeen) {
        m_ownCharacterSeen = true;
        NetworkManager::getInstance()->warpWay().ownCharacterAppeared();
    }
    field::Field* pField = theField();
    if (!pField || !pField->isReadyForScene() || !hasOwnCharacter) {
        return;
    }
    activate();
    NetworkManager::getInstance()->arrivedInTheGame();
    // The trace is optional: without a manager or a characters node the scene still becomes ready.
    if (m_pTraceManager && m_pCharactersNode) {
        m_pTraceManager->startTrace(m_pCharactersNode.get());
    }
    m_readyState = kReady_Done;
}

void ReleaseScene_GameField::updateTargetTrace()
{
    const QuestOne* pQuest = QuestManager::getInstance().getActiveQuestOne();
    if (m_pTraceManager && pQuest) {
        // The targets are passed on every frame, so a change in the quest's symbols shows without
        // any event.
        m_pTraceManager->updateTargetTrace(pQuest->getTargetSymbols());
    }
}

void ReleaseScene_GameField::updateTutorial(float dt)
{
    updateHudTutorialFlags();
    if (!TutorialManager::isInitialized()) {
        return;
    }
    // Without an OwnManager no flag can be read, and the tutorial counts as not over.
    const bool over =
        OwnManager::isInitialized() && OwnManager::getInstance()->isEventFlagStand(kFlagFieldTutorial);
    engine::Node* pBoard = FeaturePorts::get<FieldSceneCharactersPort>().getQuestBoardNode();
    // The arrow not chosen in a frame is closed too, so that none stays on a character that has gone.
    if (!over && pBoard) {
        endApproachTutorial();
        updateReceiveQuestTutorial(pBoard);
        return;
    }
    endReceiveQuestTutorial();
    const QuestOne* pQuest = QuestManager::getInstance().getActiveQuestOne();
    // Reached when there is no quest board or the tutorial is over; the arrow to the enemy needs a
    // quest in progress.
    if (!over && pQuest && pQuest->isStateProgress()) {
        updateApproachTutorial(dt);
    } else {
        endApproachTutorial();
    }
}

void ReleaseScene_GameField::updateHudTutorialFlags()
{
    const bool onField = FeaturePorts::get<FieldSceneCharactersPort>().hasOwnCharacter();
    OwnManager* pOwn = OwnManager::isInitialized() ? OwnManager::getInstance() : nullptr;
    // False only between start and end: start set and end not set. A tutorial never started, or no
    // OwnManager, counts as done, so the HUD isn't held back.
    const bool equipTutorialDone = !pOwn || !pOwn->isEventFlagStand(kFlagEquipTutorialStart) ||
                                   pOwn->isEventFlagStand(kFlagEquipTutorialEnd);
    if (DefaultFrontHUD::isInitialize()) {
        DefaultFrontHUD* pFront = DefaultFrontHUD::getInstance();
        pFront->m_isOwnCharacterOnField = onField;
        pFront->m_isEquipTutorialDone = equipTutorialDone;
    }
    if (DefaultBackHUD::isInitialize()) {
        DefaultBackHUD::getInstance()->m_isOwnCharacterOnField = onField;
    }
}

void ReleaseScene_GameField::updateApproachTutorial(float dt)
{
    engine::Node* pEnemy = FeaturePorts::get<FieldSceneCharactersPort>().getNearestEnemyNode();
    if (!pEnemy) {
        endApproachTutorial();
        return;
    }
    // Runs every frame with the enemy nearest at that moment, so the target follows when another
    // one comes closer.
    TutorialManager::startApproachEnemyTurtorial(pEnemy);
    TutorialManager::updateApproachEnemyTarget(pEnemy, dt);
    TutorialManager::setApproachEnemyFieldScale(tutorialFieldScale());
}

void ReleaseScene_GameField::endApproachTutorial()
{
    TutorialManager::closeApproachEnemyTurtorial();
}

void ReleaseScene_GameField::updateReceiveQuestTutorial(engine::Node* pTarget)
{
    TutorialManager::startReceiveQuestTurtorial(pTarget);
    TutorialManager::setReceiveQuestFieldScale(tutorialFieldScale());
}

void ReleaseScene_GameField::endReceiveQuestTutorial()
{
    TutorialManager::closeReceiveQuestTurtorial();
}

float ReleaseScene_GameField::tutorialFieldScale() const
{
    field::Field* pField = theField();
    const float zoom = pField && pField->getCamera() ? pField->getCamera()->getZoom() : 0.0F;
    // Dividing by the zoom offsets the camera's scaling, so the arrow keeps its size on screen: at
    // zoom 2 the scale is half of kTutorialFieldScale. Without a camera, or at zoom 0, the
    // constant is used undivided, which avoids a division by zero.
    return zoom > 0.0F ? kTutorialFieldScale / zoom : kTutorialFieldScale;
}

void ReleaseScene_GameField::addUITutorialLayer()
{
    // The cast also gives null when no layer was created, and then nothing is added.
    if (auto* pLayer = dynamic_cast<gui::Component*>(TutorialManager::createUITutorialLayer())) {
        LayoutLayerUITutorial::getInstance().addChildComponent(pLayer);
    }
}

std::shared_ptr<quest::QuestNavigation> ReleaseScene_GameField::activeNavigation()
{
    const QuestOne* pQuest = QuestManager::getInstance().getActiveQuestOne();
    // Null without an active quest, and also when the quest's navigation is missing or of another
    // type; callers must check it.
    return pQuest ? std::dynamic_pointer_cast<quest::QuestNavigation>(pQuest->getNavigation()) : nullptr;
}

void ReleaseScene_GameField::updateInProgress(float dt)
{
    field::Field* pField = theField();
    if (!pField) {
        return;
    }
    const QuestOne* pQuest = QuestManager::getInstance().getActiveQuestOne();
    // Quest states 1 and 2 keep the input off; no quest, state 0 or a state from 3 up allows it.
    const bool allowed = !pQuest || pQuest->getState() == 0 || pQuest->getState() > 2;
    updateQuestNavigation(dt);
    // Set every frame once m_inputControl is on, so an enable or disable made elsewhere lasts only
    // until the next update.
    if (m_inputControl && pField->inputDelegate()) {
        pField->inputDelegate()->setEnable(allowed && m_eventWindows.empty());
    }
    updateField(dt);
    updateWeather();
}

void ReleaseScene_GameField::updateQuestNavigation(float dt)
{
    field::Field* pField = theField();
    engine::Node* pOwnNode = m_pOwnPlayer ? m_pOwnPlayer->getNode() : nullptr;
    const std::shared_ptr<quest::QuestNavigation> pNavigation = activeNavigation();
    // The camera and the manipulator are passed by reference, so all of them must exist before the
    // call.
    if (pNavigation && pOwnNode && pField && pField->getCamera() && m_pManipulator) {
        pNavigation->update(dt, pOwnNode->getPosition(), *pField->getCamera(), *m_pManipulator);
    }
}

void ReleaseScene_GameField::updateField(float dt)
{
    field::Field* pField = theField();
    if (!pField) {
        return;
    }
    pField->update(dt);
    // The field goes on updating while a warp leaves it, but no character is bound any more, since
    // the warp clears the characters.
    if (!isWarpBegan()) {
        operateOwnPlayer();
    }
}

void ReleaseScene_GameField::operateOwnPlayer()
{
    field::Field* pField = theField();
    field::FieldInputDelegate* pInput = pField ? pField->inputDelegate() : nullptr;
    if (!pInput || !pField->isReadyForScene()) {
        return;
    }
    // A player object can outlast its node. When the node has gone, the old operation object is
    // replaced as soon as the port offers a player.
    const bool characterGone = m_pOwnPlayer && !m_pOwnPlayer->getNode();
    if (pInput->existsOperationObject() && !characterGone) {
        return;
    }
    std::shared_ptr<field::IPlayerCharacter> pPlayer =
        FeaturePorts::get<FieldSceneCharactersPort>().getOwnPlayer();
    if (!pPlayer) {
        return;
    }
    m_pOwnPlayer = std::move(pPlayer);
    pInput->setOperationObject(field::FieldPlayer::create(m_pOwnPlayer));
    // The callback holds its own reference to the manipulator and not this scene, so it stays
    // valid however late a walk ends; onExit clears it, which drops that reference.
    const engine::RefPtr<field::FieldManipulator> pManipulator = m_pManipulator;
    m_pOwnPlayer->setStopMovementCallback([pManipulator] {
        if (pManipulator) {
            pManipulator->eraseMarkerWhenReached();
        }
    });
    if (m_pManipulator) {
        // The position is negated because the camera shifts the field against the player: one at
        // (300, 200) is centred by looking at (-300, -200).
        m_pManipulator->cameraLookAt(-m_pOwnPlayer->getPosition(), 1.0F);
    }
}

void ReleaseScene_GameField::updateWeather()
{
    Weather* pWeather = Weather::getInstance();
    WeatherDecorator* pDecorator = pWeather ? pWeather->getDecorator() : nullptr;
    field::Field* pField = theField();
    // In another scene mode the weather node's transform is left alone.
    if (!pDecorator || pDecorator->getSceneMode() != WeatherDecorator::kSceneMode_Field || !pField ||
        !pField->getCamera()) {
        return;
    }
    const std::shared_ptr<Camera>& pCamera = pField->getCamera();
    // Refreshed every frame from the camera's local point for (0, 0) and its zoom, so the weather
    // keeps up as the camera pans and zooms.
    pDecorator->setWeatherNodeTransform(pCamera->toLocal(engine::Vec2()), pCamera->getZoom());
}

} // namespace jqv
