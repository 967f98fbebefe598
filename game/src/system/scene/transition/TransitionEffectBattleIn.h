#pragma once

#include "system/scene/transition/TransitionEffect.h"

#include <functional>
#include <memory>

namespace engine {
class ColorLayer;
class Texture;
} // namespace engine

namespace jqv {

class Resource;
class Sprite;
class TextureResource;

// The horizontal wipe with a textured edge that opens a battle in a running game. Its texture is
// loaded once per game session and kept for every wipe.
class TransitionEffectBattleIn : public TransitionEffect {
public:
    enum WipeType : int {
        kWipeIn = 0,
        kWipeOut = 1,
    };

    static constexpr const char* kTexturePath = "effect/transiton/encount_00.png";
    static constexpr int kEdgeTag = 0;
    static constexpr int kCoverTag = 1;
    static constexpr float kStartDelay = 0.05f;
    static constexpr float kMoveDuration = 0.25f;
    static constexpr float kHoldAfterWayIn = 3.05f;
    static constexpr float kEdgeScaleX = 2.0f;

    static TransitionEffectBattleIn* create();
    // Starts loading the texture kept for the game session; `terminate...` forgets it.
    static void initializeTransitionResource();
    static void terminateTransitionResource();
    // Null while the session has no texture.
    static engine::Texture* getTransitionTexture();

    void initializeIn(const std::shared_ptr<Scene>& pScene) override;
    void initializeOut(const std::shared_ptr<Scene>& pScene) override;
    void startIn(const std::shared_ptr<Scene>& pScene) override;
    void startOut(const std::shared_ptr<Scene>& pScene) override;
    bool didEnded() const override { return m_ended; }

    // The edge sprite's own load has ended; the resource is null when it failed.
    void onLoadComplete(Sprite* pSprite, std::shared_ptr<Resource> pResource);

    WipeType getWipeType() const { return m_wipeType; }
    Sprite* getEdge() const;
    engine::ColorLayer* getCover() const;

private:
    friend class ResourceLoadDelegate;

    TransitionEffectBattleIn() = default;
    bool init() override;
    // On the session's texture, else loading the texture file itself.
    Sprite* createEdge();
    void start(WipeType type);
    bool canMove() const;
    void startAction();
    void onActionFinish();

    // False when no load could start; the callback is then never called.
    static bool requestTexture(std::function<void(std::shared_ptr<Resource>)> callback);

    static std::shared_ptr<TextureResource> s_pTransitionTextureRes;

    bool m_running = false;
    WipeType m_wipeType = kWipeOut;
    bool m_ended = false;
    // The wipe moves without its edge rather than wait for ever.
    bool m_textureMissing = false;
};

} // namespace jqv
