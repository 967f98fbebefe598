#pragma once

#include "gui/Window.h"
#include "hud/port/SkitScenePlayer.h"

#include "engine/base/RefPtr.h"

#include <functional>
#include <memory>
#include <string>

namespace jqv {

class Resource;

// Plays one skit script on the skit-event layer of the HUD, with the HUD layers below it hidden
// while it plays, and runs the scene's callback once when it ends.
class EventScene : public gui::Window {
public:
    struct EventSceneInfo {
        std::function<void()> callback;
        // Empty: no scene.
        std::string name;

        void clear();
        void executeCallBack() const;
    };

    static EventScene* create();
    // The scene of the skit-event layer, or null.
    static EventScene* find();
    // The layer's scene, added first when it has none; null when none can be added.
    static EventScene* findOrAdd();

    bool init() override;
    void onExit() override;

    void loadSceneEvent(const EventSceneInfo& info);
    void playSceneEvent();
    void skipSceneEvent();
    void callbackResource(const std::shared_ptr<Resource>& pResource);
    void callbackSceneEnd();
    void sceneEnd();

    const std::string& getSceneName() const { return m_info.name; }
    SkitScenePlayer* getPlayer() const { return m_pPlayer.get(); }

    static std::string scriptPath(const std::string& name);

private:
    EventScene() = default;

    bool startPlayer(const std::string& script);
    void dropPlayer();

    engine::RefPtr<SkitScenePlayer> m_pPlayer;
    EventSceneInfo m_info;
    // Tells a late answer for a replaced scene from the answer for the current one.
    unsigned m_loadSerial = 0;
};

} // namespace jqv
