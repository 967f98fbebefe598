/*
 * Turns queued appearance requests into small face sprites through a state machine that `update`
 * steps. It first creates one avatar and loads its waiting motion, then serves the request at the
 * front of the queue, either from the cache or by drawing a new face. A player's face is drawn
 * once the avatar has finished loading, an enemy's when its image load completes. Both paths end
 * in `drawIconImage`, which caches the texture and answers the front request. That request
 * therefore has to stay in the queue until its face is drawn.
 */
#include "character/FaceIconManager.h"

#include "flash/resource/FlashResource.h"
#include "flash/table/MotionTbl.h"
#include "resource/ResourceCast.h"
#include "resource/ResourceManager.h"

#include "engine/loop/Director.h"
#include "engine/math/Color4F.h"
#include "engine/math/Mat4.h"
#include "engine/pictures/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/scheduling/Scheduler.h"

#include <climits>

namespace jqv {

namespace {

const engine::Vec2 kAvatarPosition(24.0f, -12.0f);

// A dot counts as an extension only after the last slash: "x/y.png" becomes "x/y", while "a.b/c"
// stays whole.
std::string withoutExtension(const std::string& path)
{
    const std::size_t dot = path.find_last_of('.');
    const std::size_t slash = path.find_last_of('/');
    return dot != std::string::npos && (slash == std::string::npos || dot > slash) ? path.substr(0, dot)
                                                                                   : path;
}

} // namespace

FaceIconManager* FaceIconManager::getInstance()
{
    static engine::RefPtr<FaceIconManager> s_pInstance(new FaceIconManager);
    return s_pInstance.get();
}

void FaceIconManager::initialize()
{
    // Terminating first removes an earlier schedule and avatar, so calling this twice leaves one
    // update registered. Requests queued beforehand survive and are served once standby is
    // reached.
    terminate();
    FaceIconManager* pManager = getInstance();
    engine::Director::getInstance().getScheduler().scheduleUpdate(pManager, INT_MIN, false);
    pManager->m_scheduled = true;
    pManager->m_state = kStateInitialize;
}

void FaceIconManager::terminate()
{
    FaceIconManager* pManager = getInstance();
    if (pManager->m_scheduled) {
        engine::Director::getInstance().getScheduler().unscheduleUpdate(pManager);
        pManager->m_scheduled = false;
    }
    pManager->m_cache.clear();
    pManager->m_pAvatar = nullptr;
    pManager->m_pWaitMotion = nullptr;
    // A list image still loading belongs to the old avatar; its completion is ignored.
    pManager->m_pEnemyImage = nullptr;
    pManager->m_state = kStateInitialize;
}

void FaceIconManager::requestFaceIcon(const ShapeInfo& shape, const Callback& callback)
{
    // The appearance is copied, so the caller may change or destroy its own afterwards.
    getInstance()->m_requests.push_back(Request{std::make_shared<ShapeInfo>(shape), callback});
}

Sprite* FaceIconManager::createSprite(engine::Texture* pTexture)
{
    Sprite* pSprite = Sprite::createWithTexture(pTexture);
    if (pSprite != nullptr) {
        pSprite->setFlippedY(true);
    }
    return pSprite;
}

bool FaceIconManager::isCached(const ShapeInfo& shape) const
{
    for (const CacheRecord& record : m_cache) {
        if (record.pShape->equals(shape)) {
            return true;
        }
    }
    return false;
}

std::list<std::shared_ptr<ShapeInfo>> FaceIconManager::getCachedShapes() const
{
    std::list<std::shared_ptr<ShapeInfo>> shapes;
    for (const CacheRecord& record : m_cache) {
        shapes.push_back(record.pShape);
    }
    return shapes;
}

void FaceIconManager::update(float /*dt*/)
{
    // The states run on within one frame as long as a handler returns true. A handler that has to
    // wait for a load returns false, otherwise this loop would spin without end.
    bool goOn = true;
    while (goOn) {
        switch (m_state) {
        case kStateInitialize:
            goOn = stateInitialize();
            break;
        case kStateWaitingInitialize:
            goOn = stateWaitingInitalize();
            break;
        case kStateStandby:
            goOn = stateStandby();
            break;
        case kStateLoadingAvatar:
            stateLoadingAvatar();
            goOn = false;
            break;
        }
    }
}

bool FaceIconManager::stateInitialize()
{
    m_pAvatar = Avatar::create();
    // The state is unchanged here, so creation is tried again on the next update.
    if (m_pAvatar == nullptr) {
        return false;
    }
    m_pAvatar->setPosition(kAvatarPosition);
    m_pAvatar->setFlipX(true);
    // The callback holds both objects. Keeping the old avatar alive also keeps its address from
    // being reused, so the pointer comparison cannot match a newer avatar by chance.
    const engine::RefPtr<FaceIconManager> pKept(this);
    const engine::RefPtr<Avatar> pAvatar = m_pAvatar;
    ResourceManager::load<FlashResource>(kWaitMotionPath,
                                         [pKept, pAvatar](const std::shared_ptr<Resource>& pResource) {
                                             // A motion that arrives after `terminate` belongs to an avatar
                                             // that is gone.
                                             if (pKept->m_pAvatar == pAvatar) {
                                                 pKept->onLoadWaitMotion(pResource);
                                             }
                                         });
    m_state = kStateWaitingInitialize;
    return true;
}

void FaceIconManager::onLoadWaitMotion(const std::shared_ptr<Resource>& pResource)
{
    // The cast gives null for a failed load or another kind of resource; the state then stays at
    // waiting and requests remain queued.
    m_pWaitMotion = resourceCast<FlashResource>(pResource);
    if (m_pWaitMotion != nullptr) {
        m_pAvatar->loadMotion(m_pWaitMotion);
    }
}

bool FaceIconManager::stateWaitingInitalize()
{
    if (m_pWaitMotion == nullptr || !m_pAvatar->hasMotion(m_pWaitMotion)) {
        return false;
    }
    m_state = kStateStandby;
    return true;
}

bool FaceIconManager::stateStandby()
{
    while (!m_requests.empty()) {
        // This reference stays good even if the callback queues another request, because
        // `push_back` on a deque does not move existing elements.
        Request& request = m_requests.front();
        for (auto it = m_cache.begin(); it != m_cache.end(); ++it) {
            if (!it->pShape->equals(*request.pShape)) {
                continue;
            }
            if (request.callback) {
                request.callback(request.pShape, createSprite(it->pTexture.get()));
                // Moving the record to the back marks it as most recently used, since eviction
                // takes from the front. The splice relinks the node without copying the texture
                // reference.
                m_cache.splice(m_cache.end(), m_cache, it);
            }
            break;
        }
        // Covers a hit answered above as well as a hit without a callback, which has nothing to
        // answer and leaves the cache order alone.
        if (isCached(*request.pShape)) {
            m_requests.pop_front();
            continue;
        }
        m_pAvatar->getShapeInfo() = *request.pShape;
        const int motionObject = request.pShape->getMotionObject().getID();
        const MotionTbl* pTable = MotionTbl::getInstance();
        m_enemy = pTable != nullptr && pTable->isEnemyObject(motionObject);
        if (m_enemy) {
            if (loadingEnemyIconImage(motionObject)) {
                m_state = kStateLoadingAvatar;
                return true;
            }
            if (request.callback) {
                // An image that cannot start loading is answered with a null shape too, whereas a
                // failure after the start passes the request's shape with a null sprite.
                request.callback(nullptr, nullptr);
            }
            m_requests.pop_front();
            continue;
        }
        m_pAvatar->playMotion(m_pWaitMotion);
        m_state = kStateLoadingAvatar;
        return true;
    }
    return false;
}

bool FaceIconManager::stateLoadingAvatar()
{
    // An enemy is finished by its image's completion callback, not by polling here.
    if (m_enemy || m_pAvatar->isLoadingAvatar()) {
        return false;
    }
    // A face missing a part is no face; the request ends so that later ones go on.
    drawIconImage(m_pAvatar->hasFailedParts() ? nullptr : m_pAvatar.get());
    m_state = kStateStandby;
    return false;
}

bool FaceIconManager::loadingEnemyIconImage(int motionObject)
{
    const MotionTbl* pTable = MotionTbl::getInstance();
    const int type = pTable->typeStringToIndex(kEnemyIconMotionType);
    const std::string path = withoutExtension(pTable->getFilePath(motionObject, type));
    if (type < 0 || path.empty()) {
        return false;
    }
    m_pEnemyImage = Sprite::create(
        path, this, static_cast<Sprite::LoadCallback>(&FaceIconManager::onEnemyIconImageLoadComplete));
    return m_pEnemyImage != nullptr;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the sprite's load callback takes it by value
void FaceIconManager::onEnemyIconImageLoadComplete(Sprite* pSprite, std::shared_ptr<Resource> pResource)
{
    // After `terminate` the stored image is null, so a late completion fails this comparison and
    // cannot answer a newer request.
    if (pSprite == nullptr || pSprite != m_pEnemyImage.get() || m_state != kStateLoadingAvatar) {
        return;
    }
    // Keeps the sprite alive through the drawing while the member is cleared.
    const engine::RefPtr<Sprite> pImage = m_pEnemyImage;
    m_pEnemyImage = nullptr;
    if (pResource != nullptr) {
        const engine::Size size = pImage->getContentSize();
        // Half the size as position: a 48 x 48 image goes to (24, 24).
        pImage->setPosition(engine::Vec2(size.width / 2.0f, size.height / 2.0f));
        drawIconImage(pImage.get());
    } else {
        drawIconImage(nullptr);
    }
    m_state = kStateStandby;
}

// A null node means the face failed: nothing is cached and the request is answered with a null
// sprite.
void FaceIconManager::drawIconImage(engine::Node* pNode)
{
    engine::RefPtr<engine::Texture> pTexture;
    if (pNode != nullptr) {
        engine::RefPtr<engine::RenderTexture> pTarget(
            engine::RenderTexture::create(engine::Size(kIconSize, kIconSize)));
        if (pTarget != nullptr) {
            pTarget->begin(engine::Color4F(0.0f, 0.0f, 0.0f, 0.0f), 1.0f);
            pNode->visit(engine::Director::getInstance().getRenderer(), engine::Mat4(), 0);
            pTarget->end();
            pTexture = pTarget->getTexture();
        }
    }
    if (pTexture != nullptr && !m_requests.empty()) {
        // Takes the appearance from the front request, so this must come before `answerFront`
        // removes it.
        m_cache.push_back(CacheRecord{m_requests.front().pShape, pTexture});
    }
    // Standby draws only appearances that are not cached, so one record is added at a time: the
    // 51st pushes out the front one, the least recently used.
    if (m_cache.size() > kCacheSize) {
        m_cache.pop_front();
    }
    answerFront(pTexture != nullptr ? createSprite(pTexture.get()) : nullptr);
}

void FaceIconManager::answerFront(Sprite* pFace)
{
    if (m_requests.empty()) {
        return;
    }
    // The request is copied and removed before its callback runs, so the callback sees a queue
    // without it and may add new requests.
    const Request request = m_requests.front();
    m_requests.pop_front();
    if (request.callback) {
        request.callback(request.pShape, pFace);
    }
}

} // namespace jqv
