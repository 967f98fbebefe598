/*
 * Plays flash motions and dresses their image instances with the avatar's parts. playMotion loads
 * a motion if needed, makes it current and has the info table fetch its data; onLoadAvatarInfo
 * then dresses the current motion instance by instance. Sprites loaded asynchronously are booked
 * in m_pending, and the loading-finished callback runs once neither that list nor the info table
 * has anything outstanding. A changed shape marks every loaded motion dirty, but only the current
 * one is dressed at once; the others wait until they are played.
 */
#include "field_avatar/Avatar.h"

#include "base/object/CCMakeShared.h"
#include "field_avatar/AvatarPartsScaleInfoTable.h"
#include "field_avatar/AvatarSprite.h"
#include "flash/node/FlashImageInstance.h"
#include "flash/node/FlashMovieClip.h"
#include "flash/player/FlashPlayer.h"
#include "flash/resource/FlashResource.h"
#include "flash/table/MotionTbl.h"
#include "resource/FileSystem.h"
#include "resource/ResourceManager.h"

#include <algorithm>

namespace jqv {

namespace {

constexpr float kCentre = 0.5f;
constexpr int kEnemyBodySite = 11;
constexpr const char* kEnemyScalePrefix = "enm_";
constexpr const char* kInfoPrefix = "eqp";

// A motion is known by its file's name without the directory and extension, the name the motion
// table gives.
std::string motionNameOf(const FlashResource& resource)
{
    const std::string file = FileSystem::FileName(resource.getName());
    // Only the last extension is cut, so "run.01.ext" gives "run.01"; without a dot rfind returns
    // npos and the whole name is kept.
    return file.substr(0, file.rfind('.'));
}

} // namespace

Avatar::Avatar() : m_decorator(this), m_pAlive(std::make_shared<Avatar*>(this))
{
}

Avatar::~Avatar()
{
    // Goes first: sprite completions hold it weakly, so from here on they find no avatar and
    // return.
    m_pAlive.reset();
    // The table is null when init failed before making it.
    if (m_pInfoTable) {
        m_pInfoTable->forgetOwner();
    }
    clearMotion();
    m_loadingFinished = nullptr;
    m_pInfoTable.reset();
    m_pending.clear();
}

Avatar* Avatar::create()
{
    return create(true);
}

Avatar* Avatar::create(bool asynchronous)
{
    auto* pAvatar = new Avatar();
    return engine::finishCreate(pAvatar, pAvatar->init(asynchronous));
}

bool Avatar::init(bool asynchronous)
{
    if (!engine::Node::init()) {
        return false;
    }
    m_pInfoTable = cc_make_shared(AvatarInfoTable::create());
    if (!m_pInfoTable) {
        return false;
    }
    setAnchorPoint(engine::Vec2(kCentre, kCentre));
    m_asynchronous = asynchronous;
    return true;
}

void Avatar::initSystem()
{
    // Both tables are shared by all avatars and are read while dressing: the linkage items by
    // getLinkageItem, the scales by applyAvatarInMotion. termSystem takes them down in reverse
    // order.
    LinkageTbl::init();
    AvatarPartsScaleInfoTable::initialize(AvatarPartsScaleInfoTable::kDefaultPath);
}

void Avatar::termSystem()
{
    AvatarPartsScaleInfoTable::terminate();
    LinkageTbl::term();
}

bool Avatar::loadMotion(const std::string& name)
{
    if (hasMotion(name)) {
        return true;
    }
    const std::string path = MotionTbl::makeFilePath(name);
    // The load below blocks the caller until it is done, so a name without a file is turned away
    // first.
    if (!ResourceManager::isExist<FlashResource>(path)) {
        return false;
    }
    return loadMotion(ResourceManager::loadBlockWait<FlashResource>(path));
}

bool Avatar::loadMotion(const std::shared_ptr<FlashResource>& pResource)
{
    if (!pResource) {
        return false;
    }
    if (hasMotion(pResource)) {
        return true;
    }
    FlashPlayer* pPlayer = FlashPlayer::create(pResource);
    if (!pPlayer || !pPlayer->getResource()) {
        return false;
    }
    // The avatar dresses the image instances itself, so the player leaves them empty.
    pPlayer->setSpriteCreator([](FlashImageInstance&) {});
    pPlayer->prepare();
    // Registered as dirty, so the first playMotion dresses it. The player stays hidden until then.
    m_motions[motionNameOf(*pResource)] = FlashPlayerInfo{engine::RefPtr<FlashPlayer>(pPlayer), true};
    addChild(pPlayer);
    pPlayer->setVisible(false);
    return true;
}

bool Avatar::playMotion(const std::string& name, float from)
{
    if (!loadMotion(name)) {
        return false;
    }
    FlashPlayerInfo* pEntry = findMotion(name);
    // Motions are stored under the name of the resource's file, so a load can succeed and still
    // leave no entry for the name asked for.
    if (!pEntry) {
        return false;
    }
    stopMotion();
    // Set before applyAvatarInfo, because onLoadAvatarInfo dresses whatever m_pCurrent points to,
    // possibly within that call.
    m_pCurrent = pEntry;
    FlashPlayer* pPlayer = pEntry->pPlayer.get();
    pPlayer->setVisible(true);
    // A pending shape change has to reach the dirty flags first; otherwise the dressing below
    // would take this motion for up to date.
    updateAvatarDirtyInAllMotion();
    applyAvatarInfo();
    if (m_pCurrent != pEntry) {
        // The loading-finished callback played another motion.
        return true;
    }
    // The content size comes before updatePivot, which centres the player in it. Flip and opacity
    // are passed on here because their setters reach only the player that was current at the time.
    setContentSize(pPlayer->getContentSize());
    pPlayer->setFlipX(m_flipX);
    pPlayer->setFlipY(m_flipY);
    pPlayer->setOpacity(m_opacity);
    updatePivot();
    if (from == 0.0f) {
        pPlayer->play();
    } else {
        pPlayer->play(from);
    }
    return true;
}

bool Avatar::playMotion(const std::string& name)
{
    return playMotion(name, 0.0f);
}

bool Avatar::playMotion(const std::shared_ptr<FlashResource>& pResource, float from)
{
    if (!loadMotion(pResource)) {
        return false;
    }
    return playMotion(motionNameOf(*pResource), from);
}

bool Avatar::playMotion(const std::shared_ptr<FlashResource>& pResource)
{
    return pResource && playMotion(motionNameOf(*pResource), 0.0f);
}

void Avatar::stopMotion()
{
    if (m_pCurrent) {
        m_pCurrent->pPlayer->stop();
        m_pCurrent->pPlayer->setVisible(false);
        m_pCurrent = nullptr;
    }
}

void Avatar::pauseMotion()
{
    if (m_pCurrent) {
        m_pCurrent->pPlayer->pauseAnimation();
    }
}

void Avatar::resumeMotion()
{
    if (m_pCurrent) {
        m_pCurrent->pPlayer->resumeAnimation();
    }
}

void Avatar::seekMotion(float seconds)
{
    if (m_pCurrent) {
        m_pCurrent->pPlayer->seek(seconds);
    }
}

float Avatar::getSeekTime() const
{
    return m_pCurrent ? m_pCurrent->pPlayer->getSeekTime() : 0.0f;
}

int Avatar::getDuration() const
{
    return m_pCurrent ? m_pCurrent->pPlayer->getDuration() : 0;
}

float Avatar::getDurationBySecond() const
{
    if (!m_pCurrent) {
        return 0.0f;
    }
    // The player's duration counts frames: 48 frames at a rate of 24 give 2 seconds. A rate of 0
    // gives 0 instead of a division by zero.
    const int frameRate = m_pCurrent->pPlayer->getDocumentTimeScale();
    if (frameRate == 0) {
        return 0.0f;
    }
    return static_cast<float>(m_pCurrent->pPlayer->getDuration()) / static_cast<float>(frameRate);
}

std::shared_ptr<FlashResource> Avatar::getCurrentMotionResource() const
{
    return m_pCurrent ? m_pCurrent->pPlayer->getResource() : nullptr;
}

std::string Avatar::getCurrentMotionName() const
{
    const std::shared_ptr<FlashResource> pResource = getCurrentMotionResource();
    return pResource ? motionNameOf(*pResource) : std::string();
}

FlashPlayer* Avatar::getCurrentPlayer() const
{
    return m_pCurrent ? m_pCurrent->pPlayer.get() : nullptr;
}

bool Avatar::hasMotion(const std::string& name) const
{
    return m_motions.count(name) != 0;
}

bool Avatar::hasMotion(const std::shared_ptr<FlashResource>& pResource) const
{
    return pResource && hasMotion(motionNameOf(*pResource));
}

FlashPlayer* Avatar::getMotion(const std::string& name) const
{
    const FlashPlayerInfo* pInfo = getMotionInfo(name);
    return pInfo ? pInfo->pPlayer.get() : nullptr;
}

FlashPlayer* Avatar::getMotion(const std::shared_ptr<FlashResource>& pResource) const
{
    return pResource ? getMotion(motionNameOf(*pResource)) : nullptr;
}

const Avatar::FlashPlayerInfo* Avatar::getMotionInfo(const std::string& name) const
{
    if (name.empty()) {
        return nullptr;
    }
    const auto found = m_motions.find(name);
    return found != m_motions.end() ? &found->second : nullptr;
}

Avatar::FlashPlayerInfo* Avatar::findMotion(const std::string& name)
{
    const auto found = m_motions.find(name);
    return found != m_motions.end() ? &found->second : nullptr;
}

void Avatar::clearMotion()
{
    // Stopped first, while m_pCurrent still points to a live entry of m_motions; stopMotion also
    // sets it to null.
    stopMotion();
    m_motions.clear();
    removeAllChildren();
    // The entries point to image instances of the players just dropped. With the list empty, a
    // late completion matches nothing and is not counted as a failure.
    m_pending.clear();
    m_failedParts = 0;
}

void Avatar::clearRepeatCallbacks()
{
    for (auto& entry : m_motions) {
        entry.second.pPlayer->setRepeatCallback(nullptr, nullptr);
    }
}

void Avatar::setFlipX(bool flip)
{
    m_flipX = flip;
    if (m_pCurrent) {
        m_pCurrent->pPlayer->setFlipX(flip);
    }
}

void Avatar::setFlipY(bool flip)
{
    m_flipY = flip;
    if (m_pCurrent) {
        m_pCurrent->pPlayer->setFlipY(flip);
    }
}

void Avatar::setOpacity(float opacity)
{
    if (opacity == m_opacity) {
        return;
    }
    m_opacity = opacity;
    if (m_pCurrent) {
        m_pCurrent->pPlayer->setOpacity(opacity);
    }
}

void Avatar::setOpacity(std::uint8_t opacity)
{
    // Maps 0 to 255 onto 0 to 1, so 51 gives 0.2.
    setOpacity(static_cast<float>(opacity) / 255.0f);
}

std::uint8_t Avatar::getOpacity() const
{
    return static_cast<std::uint8_t>(m_opacity * 255.0f);
}

void Avatar::setColor(const engine::Color3B& color)
{
    if (color == m_color) {
        return;
    }
    m_color = color;
    if (m_pCurrent) {
        m_pCurrent->pPlayer->setColor(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f);
    }
}

const engine::Color3B& Avatar::getColor() const
{
    return m_color;
}

void Avatar::setEnabledPivot(bool enabled)
{
    if (enabled != m_pivotEnabled) {
        m_pivotEnabled = enabled;
        updatePivot();
    }
}

void Avatar::setPivot(const engine::Vec2& pivot)
{
    if (pivot.x != m_pivot.x || pivot.y != m_pivot.y) {
        m_pivot = pivot;
        updatePivot();
    }
}

void Avatar::updatePivot()
{
    if (!m_pCurrent) {
        return;
    }
    FlashPlayer* pPlayer = m_pCurrent->pPlayer.get();
    // The pivot is an offset from the centre in the player's own scale. With a content size of 200
    // by 100, a scale of 0.5 and a pivot of (10, -20), the player goes to (105, 40).
    engine::Vec2 position(getContentSize().width * kCentre, getContentSize().height * kCentre);
    if (m_pivotEnabled) {
        position.x += pPlayer->getScaleX() * m_pivot.x;
        position.y += pPlayer->getScaleY() * m_pivot.y;
    }
    pPlayer->setPosition(position);
}

bool Avatar::applyAvatar()
{
    // The result tells whether there was a change to apply, not whether its loading has finished.
    if (!m_shapeInfo.isDirty()) {
        return false;
    }
    updateAvatarDirtyInAllMotion();
    applyAvatarInfo();
    return true;
}

void Avatar::updateAvatarDirtyInAllMotion()
{
    if (!m_shapeInfo.isDirty()) {
        return;
    }
    // Hidden motions are marked too, since each has its own player and sprites. The marks come
    // before apply(), as the dirty state of m_shapeInfo is what brings control here.
    for (auto& entry : m_motions) {
        entry.second.dirty = true;
    }
    m_shapeInfo.apply();
}

void Avatar::applyAvatarInfo()
{
    m_pInfoTable->applyAvatarInfo(this, &Avatar::onLoadAvatarInfo);
}

void Avatar::onLoadAvatarInfo()
{
    // The current motion may have changed or gone since the data was asked for; the one current
    // now is dressed, and the others keep their dirty mark.
    if (m_pCurrent) {
        applyAvatarInMotion(*m_pCurrent);
    }
}

void Avatar::applyAvatarInMotion(FlashPlayerInfo& entry)
{
    // Nothing to dress, but whoever waits for the loading to finish is still told, unless earlier
    // loads are outstanding.
    if (!entry.dirty) {
        notifyWhenLoaded();
        return;
    }
    FlashPlayer* pPlayer = entry.pPlayer.get();
    if (const MotionTbl* pTable = MotionTbl::getInstance();
        pTable && pTable->isEnemyObject(m_shapeInfo.getMotionObject().getID())) {
        AvatarPartsScaleInfo info;
        // The scale is looked up under "enm_" and the text of the site's look; without an entry
        // the player goes back to 1. updatePivot has to follow, as the pivot offset is multiplied
        // by the scale.
        const std::string key =
            kEnemyScalePrefix + m_shapeInfo.getSite(static_cast<PSID>(kEnemyBodySite)).toString();
        pPlayer->setScale(AvatarPartsScaleInfoTable::get(key, info) ? info.scale : 1.0f);
        updatePivot();
    }
    // Loads of an earlier dressing are forgotten. Their completions carry load numbers no longer
    // in the list, so they change neither the list nor the failure count.
    m_pending.clear();
    m_failedParts = 0;
    // The callback is set aside while dressing. A part can complete at once and leave m_pending
    // empty, which would otherwise report the end after the first part with the rest still to
    // come.
    LoadingFinished held = std::move(m_loadingFinished);
    m_loadingFinished = nullptr;
    // A copy: dressing adds and removes no instances, but a part's completion may reach the player.
    const std::vector<FlashImageInstance*> instances = pPlayer->getImageInstances();
    for (FlashImageInstance* pInstance : instances) {
        pInstance->removeAllSprite();
        applyAvatarToSprite(*pInstance);
    }
    entry.dirty = false;
    // A callback set during the dressing takes precedence over the one put aside.
    if (!m_loadingFinished) {
        m_loadingFinished = std::move(held);
    }
    notifyWhenLoaded();
}

void Avatar::applyAvatarToSprite(FlashImageInstance& instance)
{
    FlashPlayer* pPlayer = instance.getPlayer();
    const float scale = pPlayer ? pPlayer->getScale() : 1.0f;
    // Undoes the player's scale for the instance: a scale of 2 gives 0.5, so the two cancel out. A
    // scale of 0 gives 0 rather than a division by zero.
    const float inverse = scale == 0.0f ? 0.0f : 1.0f / scale;
    instance.setScale(Eigen::Vector2f(inverse, inverse));
    const FlashMovieClip* pClip = instance.getClip();
    const LinkageTbl::ItemObject* pItem = pClip ? getLinkageItem(*pClip) : nullptr;
    if (pItem) {
        // The resource clip cannot be null here, since getLinkageItem returns an item only for a
        // clip that has one. Instances without an item get the player's default sprite.
        m_decorator.decorate(instance, *pItem, pClip->getResourceClip()->getLinkageName());
    } else if (pPlayer) {
        pPlayer->createSpriteDefault(instance);
    }
}

void Avatar::setupSpriteFromDecorator(FlashImageInstance& instance, const std::string& path, int order)
{
    // Synchronous avatars make no entry in m_pending, so these parts never hold up the
    // loading-finished callback; a part that cannot be made is just left out.
    if (!m_asynchronous) {
        if (std::shared_ptr<AvatarSprite> pSprite =
                AvatarSprite::createWithTrimming(instance.getPlayer(), path)) {
            instance.addSprite(order, std::move(pSprite));
        }
        return;
    }
    const unsigned loadNumber = m_nextLoadNumber++;
    // Booked before the load starts, so a completion that arrives during the call already finds
    // its entry.
    m_pending.push_back(InternalImageInfo{loadNumber, &instance});
    const std::weak_ptr<Avatar*> pAlive = m_pAlive;
    std::shared_ptr<AvatarSprite> pSprite = AvatarSprite::createWithTrimmingAsync(
        instance.getPlayer(), path,
        [pAlive, loadNumber](const std::shared_ptr<FlashSprite>&,
                             const std::shared_ptr<Resource>& pResource) {
            const std::shared_ptr<Avatar*> pLive = pAlive.lock();
            if (!pLive) {
                return;
            }
            // Held for the call: the loading-finished callback may let the avatar go.
            const std::shared_ptr<Avatar> pSelf = cc_make_shared(*pLive);
            pSelf->onLoadAvatarSprite(loadNumber, pResource != nullptr);
        });
    if (pSprite) {
        instance.addSprite(order, std::move(pSprite));
    } else {
        // A part without files is one the item does not draw, not a failure.
        onLoadAvatarSprite(loadNumber, true);
    }
}

void Avatar::onLoadAvatarSprite(unsigned loadNumber, bool loaded)
{
    // remove_if only moves the other entries forward and returns the new end, so a result equal to
    // end() means the number was not in the list.
    const auto pending =
        std::remove_if(m_pending.begin(), m_pending.end(),
                       [loadNumber](const InternalImageInfo& info) { return info.loadNumber == loadNumber; });
    // A completion of an earlier dressing counts for nothing.
    if (pending != m_pending.end() && !loaded) {
        ++m_failedParts;
    }
    m_pending.erase(pending, m_pending.end());
    notifyWhenLoaded();
}

void Avatar::notifyWhenLoaded()
{
    // Called through a copy, so the callback may replace or clear m_loadingFinished while it runs.
    // It stays set afterwards and is called again when a later dressing completes.
    if (m_loadingFinished && !isLoadingAvatar()) {
        const LoadingFinished callback = m_loadingFinished;
        callback(*this);
    }
}

bool Avatar::isLoadingAvatar() const
{
    // Both counts matter: the info table's data comes first and only then are sprites requested,
    // so an empty m_pending alone does not mean the avatar is complete.
    return m_pInfoTable->getPendingCount() > 0 || !m_pending.empty();
}

std::string Avatar::generateAvatarInfoName(PSID site) const
{
    const AvatarTrippleID& look = m_shapeInfo.getSite(site);
    // An ID of 0 is an empty site, and the empty name tells the caller so. Otherwise "eqp", the
    // look's text and the sex text are joined with underscores.
    if (look.getID() == 0) {
        return std::string();
    }
    return std::string(kInfoPrefix) + "_" + look.toString() + "_" + m_shapeInfo.getSexStr();
}

std::string Avatar::getResourcePath(const std::string& directory, const std::string& file)
{
    return std::string(ResourceImageDir) + "/" + directory + "/" + file;
}

std::string Avatar::bindPaths(const std::string& separator, const std::vector<std::string>& texts)
{
    std::string joined;
    // The separator goes only between texts: "a", "b" and "c" with "/" give "a/b/c", one text is
    // returned unchanged and an empty list gives an empty string.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0) {
            joined += separator;
        }
        joined += texts[i];
    }
    return joined;
}

const LinkageTbl::ItemObject* Avatar::getLinkageItem(const FlashMovieClip& clip) const
{
    const FlashResource::MovieClip* pResourceClip = clip.getResourceClip();
    // Clips with a linkage ID of 0 or less have no item. The test also keeps a negative ID from
    // turning into a large number in the cast below.
    if (!pResourceClip || pResourceClip->getLinkageId() <= 0) {
        return nullptr;
    }
    return LinkageTbl::getItemFromUID(static_cast<unsigned>(pResourceClip->getLinkageId()));
}

} // namespace jqv
