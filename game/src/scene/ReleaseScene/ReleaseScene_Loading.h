#pragma once

#include "system/scene/Scene.h"

#include "engine/base/RefPtr.h"

#include <cstdint>
#include <string>

namespace jqv {

class LoadingWindow;
class ZoningSign;

// Shown while a warp moves the player: loads the destination's terrain once the destination is
// known, and changes to a new field scene once the terrain is in and three seconds have passed. A
// terrain that cannot be loaded ends the game, as a file that cannot be downloaded does.
class ReleaseScene_Loading : public Scene {
public:
    static constexpr float kMinimumSeconds = 3.0f;
    // Tips of warps in general, drawn from the pool.
    static constexpr int kTipsTypeWarp = 0;

    enum TerrainState : int {
        kTerrain_NotRequested = 0,
        kTerrain_Adding = 1,
        kTerrain_Added = 2,
        kTerrain_Failed = 3,
    };

    // Autoreleased.
    static ReleaseScene_Loading* create(std::int32_t reason, const std::string& symbolAnimationPath);

    void setZoningWarpInformation(const std::string& address, int port);
    void abortLoading() { m_aborted = true; }
    void showZoningSign();
    void onCompleteAddTerrain();
    void onFailAddTerrain();

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    bool isActive() const override { return true; }
    bool onWarpInfoReceived(const warp::WarpDestinationData& destination) override;
    // Offered once a frame while the warp ends; never taken, so the field scene it queues takes it.
    bool onWarpEnded(const warp::WarpDestinationData& destination) override;
    bool onWarpBeganAtDuringWarp(const warp::WarpData& data) override;

    float getCountdown() const { return m_countdown; }
    bool isAborted() const { return m_aborted; }
    TerrainState getTerrainState() const { return m_terrainState; }
    const std::string& getTipText() const { return m_tipText; }
    const std::string& getQuestName() const { return m_questName; }
    int getSymbolType() const;
    bool isZoning() const { return m_zoning; }
    LoadingWindow* getLoadingWindow() const { return m_pLoadingWindow.get(); }

private:
    ReleaseScene_Loading() = default;
    ~ReleaseScene_Loading() override;

    using engine::Node::init;
    bool init(std::int32_t reason, const std::string& symbolAnimationPath);
    void takeQuestTips(std::int32_t reason, int& timing);

    engine::RefPtr<LoadingWindow> m_pLoadingWindow;
    float m_countdown = kMinimumSeconds;
    bool m_aborted = false;
    std::string m_tipText;
    std::string m_questName;
    std::int32_t m_animationNumber = 0;
    std::string m_symbolAnimationPath;
    TerrainState m_terrainState = kTerrain_NotRequested;
    bool m_zoning = false;
    engine::RefPtr<ZoningSign> m_pZoningSign;
};

} // namespace jqv
