#pragma once

#include "system/scene/Scene.h"

#include <cstdint>
#include <functional>
#include <utility>

namespace jqv {

// The first scene of a game: starts the session and, once the first warp has ended, hands over
// to the battle or the loading scene its type names.
class ReleaseScene_GameEntry : public Scene {
public:
    enum SceneType : std::int32_t { kSceneType_None = 0, kSceneType_Battle = 1, kSceneType_Field = 2 };
    enum Progress : int { kProgress_Waiting = 0, kProgress_WarpEnded = 1, kProgress_Done = 2 };

    // Autoreleased.
    static ReleaseScene_GameEntry* create(SceneType type);

    // Runs once, when the scene has entered the scene graph and is bound to the warps.
    void setEnteredCallback(std::function<void()> onEntered) { m_onEntered = std::move(onEntered); }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void onInitializeEnd(const std::shared_ptr<Scene>& pCurrent) override;
    // Notes the end and never takes it: the scene it hands over to does.
    bool onWarpEnded(const warp::WarpDestinationData& data) override;

    SceneType getSceneType() const { return m_type; }
    Progress getProgress() const { return m_progress; }

private:
    explicit ReleaseScene_GameEntry(SceneType type) : m_type(type) {}
    ~ReleaseScene_GameEntry() override = default;

    void changeToGameScene() const;

    SceneType m_type;
    Progress m_progress = kProgress_Waiting;
    std::function<void()> m_onEntered;
};

} // namespace jqv
