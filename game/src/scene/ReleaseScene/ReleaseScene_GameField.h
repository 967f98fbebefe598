#pragma once

#include "base/utility/MultiID.h"
#include "system/scene/Scene.h"

#include "engine/base/RefPtr.h"

#include <boost/signals2/connection.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Touch;
}

namespace testkit {
class SharedViewScaleReset;
}

namespace jqv {

struct SkyColor;

namespace gui {
class Window;
}

namespace field {
class FieldManipulator;
class IPlayerCharacter;
} // namespace field

namespace quest {
class QuestNavigation;
class QuestTraceManager;
} // namespace quest

// The shared field with its terrain and camera. A warp that begins here leaves the end of the
// warp, and the field's terrain, to the next scene.
class ReleaseScene_GameField : public Scene {
public:
    // The size the field's screens are designed for.
    static constexpr float kDesignWidth = 720.0f;
    static constexpr float kDesignHeight = 1280.0f;
    static constexpr float kViewScaleAtDesignWidth = 1.25f;
    static constexpr int kBackgroundTag = 100;
    static constexpr int kMapLayerTag = 4;
    static constexpr int kTouchEffectZ = 20;
    static constexpr int kTutorialZ = 10001;
    static constexpr int kFlagFieldTutorial = 61;
    // The equipment tutorial runs from flag 62 until flag 63 stands.
    static constexpr int kFlagEquipTutorialStart = 62;
    static constexpr int kFlagEquipTutorialEnd = 63;
    static constexpr float kTutorialFieldScale = 0.75F;

    enum ReadyState : int { kReady_Waiting = 0, kReady_Done = 1 };

    // Autoreleased.
    static ReleaseScene_GameField* create();

    // The camera zoom the field scenes share; negative until the first scene has computed it.
    static float getSharedViewScale() { return s_viewScale; }
    // The engine's window width × 1.25 / 720.
    static float viewScale();

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void onInitializeStart(const std::shared_ptr<Scene>& pCurrent) override;
    void onInitializeEnd(const std::shared_ptr<Scene>& pCurrent) override;
    void onFadeInStart() override;
    void onFadeInEnd() override;
    void onFinalizeStart() override;
    bool onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;
    bool onWarpBegan(const warp::WarpData& data) override;
    bool onWarpEnded(const warp::WarpDestinationData& destination) override;

    // Windows that take over the screen hide the map and stop the player until the last one closes.
    static constexpr std::uint32_t kEventWindowAttribute = 0x1;
    void callbackEventWindowCreate(gui::Window* pWindow, int requestState);
    void callbackEventWindowClose(gui::Window* pWindow, int requestState);
    std::size_t getEventWindowCount() const { return m_eventWindows.size(); }

    void addTerrain(std::int32_t areaNumber, const MultiID& mapID);
    void setupWeatherInfo(const SkyColor& color);
    bool touchEnded(const engine::Touch& touch);

    const MultiID& getMapID() const { return m_mapID; }
    ReadyState getReadyState() const { return m_readyState; }
    bool isInputControl() const { return m_inputControl; }
    bool isNetworkEvent() const { return m_networkEvent; }
    field::FieldManipulator* getManipulator() const { return m_pManipulator.get(); }
    engine::Node* getCharactersNode() const { return m_pCharactersNode.get(); }

private:
    // Tests start each case as a new process starts: before any field scene has computed the zoom.
    friend class testkit::SharedViewScaleReset;

    ReleaseScene_GameField() = default;
    ~ReleaseScene_GameField() override;

    void buildLayerForScene();
    void releaseAllLayer();
    void becomeReadyWhenTheFieldIs();
    // The trace follows the nearest of the active quest's target enemies.
    void updateTargetTrace();
    // Until flag 61 stands, an arrow points at the quest board character when it is there, and at
    // the nearest enemy while the quest is in progress without one.
    void updateTutorial(float dt);
    // The HUDs' tutorials read whether the own character is on the field and whether the equipment
    // tutorial is over.
    void updateHudTutorialFlags();
    void updateApproachTutorial(float dt);
    static void endApproachTutorial();
    void updateReceiveQuestTutorial(engine::Node* pTarget);
    static void endReceiveQuestTutorial();
    float tutorialFieldScale() const;
    void addUITutorialLayer();
    void updateInProgress(float dt);
    void updateQuestNavigation(float dt);
    void updateField(float dt);
    // Hands the own character to the field's input once it is on the field, and again after the
    // character it had has gone.
    void operateOwnPlayer();
    // Keeps the weather on the screen while the camera pans and zooms the map under it.
    static void updateWeather();
    static std::shared_ptr<quest::QuestNavigation> activeNavigation();

    static float s_viewScale;

    MultiID m_mapID;
    engine::RefPtr<field::FieldManipulator> m_pManipulator;
    engine::RefPtr<engine::Node> m_pCharactersNode;
    std::shared_ptr<field::IPlayerCharacter> m_pOwnPlayer;
    engine::RefPtr<quest::QuestTraceManager> m_pTraceManager;
    bool m_inputControl = false;
    ReadyState m_readyState = kReady_Waiting;
    // Once the own character is on the field, the warp's way has taken its last step from the server.
    bool m_ownCharacterSeen = false;
    bool m_networkEvent = false;
    boost::signals2::connection m_networkConnection;
    std::vector<gui::Window*> m_eventWindows;
};

} // namespace jqv
