#pragma once

#include "field_avatar/Avatar.h"
#include "field_avatar/ShapeInfo.h"
#include "sprite/Sprite.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <string>

namespace engine {
class Texture;
} // namespace engine

namespace jqv {

class FlashResource;
class Resource;

// Draws the small faces that lists show for characters: one off-screen avatar dressed with each
// requested appearance, posed with a fixed waiting motion and drawn into a 48 x 48 texture; enemies
// show their prepared list image instead. Requests are served one at a time in order, and the 50
// most recently used faces are kept.
class FaceIconManager : public engine::Ref {
public:
    using Callback = std::function<void(const std::shared_ptr<ShapeInfo>&, Sprite*)>;

    enum State : int {
        kStateInitialize = 0,
        kStateWaitingInitialize = 1,
        kStateStandby = 2,
        kStateLoadingAvatar = 3
    };

    static constexpr const char* kWaitMotionPath = "motion/anm/anm_099/anm_099_m_wat_011.qxan";
    static constexpr const char* kEnemyIconMotionType = "F_FRIENDLIST_WAIT";
    static constexpr float kIconSize = 48.0f;
    static constexpr std::size_t kCacheSize = 50;

    static FaceIconManager* getInstance();
    static void initialize();
    // Empties the cache and lets the avatar go; queued requests wait for the next `initialize`.
    static void terminate();
    static void requestFaceIcon(const ShapeInfo& shape, const Callback& callback);
    // A sprite of the texture, flipped vertically as render textures are stored.
    static Sprite* createSprite(engine::Texture* pTexture);

    void update(float dt);
    State getState() const { return m_state; }
    std::size_t getCacheCount() const { return m_cache.size(); }
    std::size_t getRequestCount() const { return m_requests.size(); }
    // True when a face of the appearance is cached.
    bool isCached(const ShapeInfo& shape) const;
    // The cached appearances, the least recently used first.
    std::list<std::shared_ptr<ShapeInfo>> getCachedShapes() const;
    Avatar* getAvatar() const { return m_pAvatar.get(); }

protected:
    FaceIconManager() = default;
    ~FaceIconManager() override = default;

private:
    struct Request {
        std::shared_ptr<ShapeInfo> pShape;
        Callback callback;
    };
    struct CacheRecord {
        std::shared_ptr<ShapeInfo> pShape;
        engine::RefPtr<engine::Texture> pTexture;
    };

    // Each returns true when the update goes on to the next state in the same frame.
    bool stateInitialize();
    bool stateWaitingInitalize();
    bool stateStandby();
    bool stateLoadingAvatar();
    // True when the image's load started.
    bool loadingEnemyIconImage(int motionObject);
    void onEnemyIconImageLoadComplete(Sprite* pSprite, std::shared_ptr<Resource> pResource);
    void onLoadWaitMotion(const std::shared_ptr<Resource>& pResource);
    void drawIconImage(engine::Node* pNode);
    void answerFront(Sprite* pFace);

    State m_state = kStateInitialize;
    engine::RefPtr<Avatar> m_pAvatar;
    std::deque<Request> m_requests;
    std::list<CacheRecord> m_cache;
    std::shared_ptr<FlashResource> m_pWaitMotion;
    engine::RefPtr<Sprite> m_pEnemyImage;
    bool m_enemy = false;
    bool m_scheduled = false;
};

} // namespace jqv
