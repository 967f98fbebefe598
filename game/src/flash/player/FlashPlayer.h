#pragma once

#include "flash/engine/FlashColorBlending.h"
#include "flash/renderer/FlashMaterialList.h"
#include "flash/renderer/FlashRenderer.h"
#include "flash/resource/FlashResource.h"
#include "flash/resource/FlashResourceDocument.h"

#include "engine/gfx/Device.h"
#include "engine/scene/Node.h"

#include <bitset>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace jqv {

class FlashImageInstance;
class FlashMovieClip;
class FlashSymbolInstance;
class Resource;

// The engine node that plays one flash animation: it builds the node tree of its resource, keeps
// the playing time in seconds, loops the main timeline, clips to its mask and draws every sprite
// through its own batched renderer.
class FlashPlayer : public engine::Node {
public:
    enum State : int { kStateStopped = 0, kStatePlaying = 2, kStatePaused = 3 };
    using RepeatFunction = void (engine::Ref::*)(engine::Ref*);
    using SpriteCreator = std::function<void(FlashImageInstance&)>;

    static constexpr float kNoLoopTime = std::numeric_limits<float>::max();

    static FlashPlayer* create(const std::shared_ptr<FlashResource>& pResource);
    static FlashPlayer* create(const std::shared_ptr<FlashResource>& pResource, bool async);

    FlashPlayer();
    ~FlashPlayer() override;

    bool initFromResource(const std::shared_ptr<FlashResource>& pResource, bool async);
    bool initFromResource(const std::shared_ptr<FlashResource>& pResource);
    void readDocument(const FlashResource::Document* pDocument);
    void prepare();
    // Asks for the animation and, once it is there, for every image of it; false when no storage
    // holds the animation.
    static bool preloadResource(const std::string& path);

    void play();
    void play(float time);
    void stop();
    void pauseAnimation();
    void resumeAnimation();
    void seek(float time);
    float getSeekTime() const { return m_seekTime; }
    // In ticks of the document's time scale.
    int getDuration() const;
    // In seconds: the duration over the document's time scale; 0 without one.
    float getLength() const;
    void update(float dt) override;
    void setPlayMotionSpeed(float speed) { m_playMotionSpeed = speed; }
    // With a target and a function the callback runs fn on target with the player; else it is cleared.
    void setRepeatCallback(engine::Ref* pTarget, RepeatFunction function);
    void onRepeatMovieClip();

    void setScaleX(float scale) override;
    float getScaleX() const override { return m_scaleX; }
    void setScaleY(float scale) override;
    float getScaleY() const override { return m_scaleY; }
    void setScale(float scale) override;
    float getScale() const override;
    void setFlipX(bool flip);
    void setFlipY(bool flip);
    void setOpacity(float alpha);
    void setOpacity(std::uint8_t opacity) override;
    std::uint8_t getOpacity() const override;
    using engine::Node::setColor;
    void setColor(float r, float g, float b);

    void createSprite(FlashImageInstance& instance);
    void createSpriteDefault(FlashImageInstance& instance);
    void setSpriteCreator(SpriteCreator creator) { m_spriteCreator = std::move(creator); }
    void loadImageCallback(const std::shared_ptr<Resource>& pResource);
    // The unit square of the first encounter marker symbol mapped into the player's space; the zero
    // rectangle without one.
    engine::Rect getFlashSymbolEncounterRect() const;

    // The mask in the world's points: its four numbers are insets when it has a size.
    engine::Rect calcScreenViewRect() const;
    void onBeforeDraw(engine::gfx::Device& device);
    void onAfterDraw(engine::gfx::Device& device);
    void visit(engine::Renderer& renderer, const engine::Mat4& parentTransform,
               std::uint32_t parentFlags) override;
    using engine::Node::draw;
    void draw(const Transform& transform, std::bitset<2> flags);

    void addImageInstance(FlashImageInstance* pInstance) { m_imageInstances.push_back(pInstance); }
    void addSymbolInstance(FlashSymbolInstance* pInstance) { m_symbolInstances.push_back(pInstance); }
    const std::vector<FlashImageInstance*>& getImageInstances() const { return m_imageInstances; }
    const std::vector<FlashSymbolInstance*>& getSymbolInstances() const { return m_symbolInstances; }
    int getDocumentTimeScale() const;
    int getState() const { return m_state; }
    unsigned getRepeatCount() const { return m_repeatCount; }
    float getLoopTime() const { return m_loopTime; }
    bool isPrepared() const { return m_prepared; }
    bool hasMask() const { return m_hasMask; }
    void setMask(const engine::Rect& mask);
    FlashMovieClip* getRootClip() const { return m_pRootClip.get(); }
    FlashColorBlending& getBlending() { return m_blending; }
    FlashMaterialList& getMaterials() { return m_materials; }
    FlashRenderer& getRenderer() { return m_renderer; }
    const std::string& getImageDirectory() const { return m_imageDirectory; }
    const std::shared_ptr<FlashResource>& getResource() const { return m_pResource; }

private:
    void findLoopTime();

    std::shared_ptr<FlashResource> m_pResource;
    std::unique_ptr<FlashMovieClip> m_pRootClip;
    FlashColorBlending m_blending;
    bool m_prepared = false;
    bool m_flipX = false;
    bool m_flipY = false;
    bool m_asyncImages = true;
    std::vector<FlashImageInstance*> m_imageInstances;
    std::vector<FlashSymbolInstance*> m_symbolInstances;
    FlashMaterialList m_materials;
    std::multimap<std::string, FlashImageInstance*> m_pendingImages;
    SpriteCreator m_spriteCreator;
    // Kept as the pair itself, so that setting and calling it allocate nothing.
    engine::Ref* m_pRepeatTarget = nullptr;
    RepeatFunction m_repeatFunction = nullptr;
    unsigned m_repeatCount = 0;
    float m_seekTime = 0.0f;
    std::string m_imageDirectory;
    float m_scaleX = 1.0f;
    float m_scaleY = 1.0f;
    float m_loopTime = kNoLoopTime;
    float m_playMotionSpeed = 1.0f;
    int m_state = kStateStopped;
    FlashRenderer m_renderer;
    bool m_scissorWasOn = false;
    engine::Rect m_scissorBefore;
    bool m_hasMask = false;
    engine::Rect m_mask;
    // Image completions hold it weakly: the player's own sprites keep them, so a strong hold is a cycle
    // that a dropped load never breaks. One arriving after the player is gone does nothing.
    std::shared_ptr<FlashPlayer*> m_pAlive;
};

// Replaces the last four characters with ".png" when the name holds ".gif" anywhere.
void changeExtentionFromGifToPng(std::string& name);

} // namespace jqv
