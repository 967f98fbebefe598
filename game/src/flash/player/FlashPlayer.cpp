/*
 * Plays one animation resource as an engine node, connecting the timeline tree to the engine's
 * update and visit. initFromResource builds the root clip, and the first play prepares it and
 * finds the loop time. update only advances m_seekTime and handles the end of the timeline; visit
 * then seeks the tree to that time, draws it and hands the result to the renderer. Images become
 * sprites through createSprite, at once or by an asynchronous load, and a mask is applied as a
 * scissor box around the draw.
 */
#include "flash/player/FlashPlayer.h"

#include "base/debug/AssertLog.h"
#include "base/logging/Log.h"
#include "base/utility/ReleaseObjectPool.h"
#include "flash/engine/FlashEngine.h"
#include "flash/linkage/LinkageTbl.h"
#include "flash/node/FlashImageInstance.h"
#include "flash/node/FlashLayer.h"
#include "flash/node/FlashMovieClip.h"
#include "flash/node/FlashSymbolInstance.h"
#include "flash/player/FlashMaskInfoTable.h"
#include "flash/player/FlashSprite.h"
#include "flash/resource/FlashResourceImageItem.h"
#include "resource/FileSystem.h"
#include "resource/ResourceManager.h"
#include "resource/resources/TextureResource.h"
#include "sprite/Sprite.h"

#include "engine/render/CustomCommand.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace jqv {

namespace {

// The float epsilon, used as tolerance when comparing the loop time with kNoLoopTime.
constexpr float kEpsilon = 1.1920929e-7f;
// The linkage part group of the encounter marker symbols.
constexpr int kEncounterPartGroup = 40;
const char kLoopFrameLabel[] = "[loopFrame]";

// All four corners are transformed because rotation or a negative scale can make any of them the
// extreme one. Mirrored in x, a rect from 0 to 10 becomes one from -10 with width 10.
engine::Rect boundingBox(const engine::Mat4& transform, const engine::Rect& rect)
{
    const engine::Vec2 corners[] = {
        transform.transformPoint(engine::Vec2(rect.getMinX(), rect.getMinY())),
        transform.transformPoint(engine::Vec2(rect.getMaxX(), rect.getMinY())),
        transform.transformPoint(engine::Vec2(rect.getMinX(), rect.getMaxY())),
        transform.transformPoint(engine::Vec2(rect.getMaxX(), rect.getMaxY())),
    };
    float minX = corners[0].x;
    float maxX = corners[0].x;
    float minY = corners[0].y;
    float maxY = corners[0].y;
    for (const engine::Vec2& corner : corners) {
        minX = std::min(minX, corner.x);
        maxX = std::max(maxX, corner.x);
        minY = std::min(minY, corner.y);
        maxY = std::max(maxY, corner.y);
    }
    return engine::Rect(minX, minY, maxX - minX, maxY - minY);
}

// The rects must overlap, as disjoint ones give a negative width or height; onBeforeDraw tests for
// this first.
engine::Rect intersection(const engine::Rect& a, const engine::Rect& b)
{
    const float minX = std::max(a.getMinX(), b.getMinX());
    const float minY = std::max(a.getMinY(), b.getMinY());
    const float maxX = std::min(a.getMaxX(), b.getMaxX());
    const float maxY = std::min(a.getMaxY(), b.getMaxY());
    return engine::Rect(minX, minY, maxX - minX, maxY - minY);
}

} // namespace

// The last four characters are replaced, so "a.gif" becomes "a.png"; the name is expected to end
// with the extension. Names without ".gif" stay as they are.
void changeExtentionFromGifToPng(std::string& name)
{
    if (name.find(".gif") != std::string::npos && name.size() >= 4) {
        name.replace(name.size() - 4, 4, ".png");
    }
}

FlashPlayer* FlashPlayer::create(const std::shared_ptr<FlashResource>& pResource)
{
    return create(pResource, true);
}

// The result of initFromResource is not passed on: a null resource still gives a player, but one
// without a root clip, on which play and update do nothing. The player is autoreleased, so a
// caller that keeps it must retain it.
FlashPlayer* FlashPlayer::create(const std::shared_ptr<FlashResource>& pResource, bool async)
{
    auto* pPlayer = new FlashPlayer();
    pPlayer->initFromResource(pResource, async);
    pPlayer->autorelease();
    flash::Engine::registerPlayer(pPlayer);
    return pPlayer;
}

FlashPlayer::FlashPlayer() : m_renderer(m_materials), m_pAlive(std::make_shared<FlashPlayer*>(this))
{
}

FlashPlayer::~FlashPlayer()
{
    // Dropped first so that an image load finishing from here on can no longer lock the handle and
    // reach this player. The clip goes next, while the player's other members still exist.
    m_pAlive.reset();
    m_pRootClip.reset();
}

bool FlashPlayer::initFromResource(const std::shared_ptr<FlashResource>& pResource)
{
    return initFromResource(pResource, m_asyncImages);
}

bool FlashPlayer::initFromResource(const std::shared_ptr<FlashResource>& pResource, bool async)
{
    m_asyncImages = async;
    m_state = kStateStopped;
    // A new tree has to be prepared again, which the next play does.
    m_prepared = false;
    if (!pResource) {
        debug::logAssertFailure("m_pResource is null.");
    }
    if (!engine::Node::init() || !pResource) {
        return false;
    }
    m_loopTime = 0.0f;
    // The resource and image directory are set before the tree is built, because
    // getDocumentTimeScale and createSpriteDefault read them.
    m_pResource = pResource;
    m_imageDirectory = FileSystem::FileDir(pResource->getPath()) + "/png/";
    const FlashResource::Document& document = pResource->getDocument();
    readDocument(&document);
    setContentSize(
        engine::Size(static_cast<float>(document.getWidth()), static_cast<float>(document.getHeight())));
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // The root clip's origin sits at y equal to the document's height, so a document 640 high puts
    // it at (0, 640).
    m_pRootClip->setPosition(Eigen::Vector2f(0.0f, static_cast<float>(document.getHeight())));
    FlashMask mask;
    // The table is consulted only here; a mask loaded later reaches this player only through
    // setMask.
    if (FlashMaskInfoTable::getMaskInfo(pResource->getName(), mask)) {
        setMask(engine::Rect(mask.x, mask.y, mask.width, mask.height));
    }
    return true;
}

void FlashPlayer::setMask(const engine::Rect& mask)
{
    m_mask = mask;
    m_hasMask = true;
}

bool FlashPlayer::preloadResource(const std::string& path)
{
    // The textures are requested from the completion, since the image list is known only once the
    // resource has loaded.
    return ResourceManager::load<FlashResource>(path, [](const std::shared_ptr<Resource>& pLoaded) {
        const auto pResource = std::dynamic_pointer_cast<FlashResource>(pLoaded);
        if (!pResource) {
            return;
        }
        const std::string directory = FileSystem::FileDir(pResource->getPath());
        for (const FlashResource::ImageItem& image : pResource->getImages()) {
            std::string file = directory + "/" + image.getImagePath();
            changeExtentionFromGifToPng(file);
            ResourceManager::preload<TextureResource>(file);
        }
    });
}

void FlashPlayer::readDocument(const FlashResource::Document* pDocument)
{
    // m_symbolInstances points into the old tree, which is destroyed when m_pRootClip is replaced
    // below, so the lists are emptied beforehand.
    m_imageInstances.clear();
    m_symbolInstances.clear();
    auto pClip = std::make_unique<FlashMovieClip>(FlashInitParam{this, nullptr},
                                                  pDocument ? &pDocument->getMovieClip() : nullptr);
    m_pRootClip = std::move(pClip);
    if (pDocument) {
        setName(pDocument->getName());
    }
}

int FlashPlayer::getDocumentTimeScale() const
{
    return m_pResource ? m_pResource->getDocument().getTimeScale() : 0;
}

void FlashPlayer::prepare()
{
    // Runs once per tree. Until it has, stop, pause, resume, seek and draw leave the root clip
    // alone.
    if (m_prepared || !m_pRootClip) {
        return;
    }
    m_pRootClip->prepare();
    for (const auto& pLayer : m_pRootClip->getLayers()) {
        // Makes m_blending the parent of the root layers' blending, which is how setOpacity and
        // setColor on the player take effect on the tree.
        pLayer->getBlending().setParent(&m_blending);
    }
    findLoopTime();
    m_prepared = true;
}

void FlashPlayer::findLoopTime()
{
    // Scans only the root clip's layers. A labelled frame at index 45 with time scale 30 gives 1.5
    // seconds; if several carry the label, the last one found wins.
    m_loopTime = kNoLoopTime;
    for (const FlashResource::Layer& layer : m_pResource->getDocument().getMovieClip().getLayers()) {
        for (const FlashResource::Frame& frame : layer.getFrames()) {
            if (frame.getLabel() == kLoopFrameLabel && frame.getTimeScale() > 0) {
                m_loopTime = static_cast<float>(frame.getIndex()) / static_cast<float>(frame.getTimeScale());
            }
        }
    }
}

void FlashPlayer::play()
{
    play(0.0f);
}

void FlashPlayer::play(float time)
{
    if (!m_pRootClip) {
        return;
    }
    // The order matters: preparing enables the seek below, and the clip must be playing before it,
    // since FlashLayer narrows its seeks only when not stopped and play fills the list they use.
    prepare();
    m_repeatCount = 0;
    m_pRootClip->play();
    m_state = kStatePlaying;
    seek(time);
}

void FlashPlayer::stop()
{
    if (m_prepared) {
        m_pRootClip->stop();
    }
    m_state = kStateStopped;
}

void FlashPlayer::pauseAnimation()
{
    if (m_prepared) {
        m_pRootClip->pauseAnimation();
    }
    m_state = kStatePaused;
}

void FlashPlayer::resumeAnimation()
{
    if (m_prepared) {
        m_pRootClip->resumeAnimation();
    }
    m_state = kStatePlaying;
}

void FlashPlayer::seek(float time)
{
    // Stored unwrapped; FlashMovieClip::seek does the folding.
    m_seekTime = time;
    if (m_prepared) {
        m_pRootClip->seek(time);
    }
}

int FlashPlayer::getDuration() const
{
    return m_pRootClip ? m_pRootClip->getDuration() : 0;
}

float FlashPlayer::getLength() const
{
    const int timeScale = getDocumentTimeScale();
    // For example, a duration of 90 ticks at a time scale of 30 is 3 seconds.
    return timeScale > 0 ? static_cast<float>(getDuration()) / static_cast<float>(timeScale) : 0.0f;
}

void FlashPlayer::update(float dt)
{
    if (m_state != kStatePlaying || !m_pRootClip) {
        return;
    }
    const float length = getLength();
    const float old = m_seekTime;
    const float now = old + dt * m_playMotionSpeed;
    m_seekTime = now;
    // True only on the step that crosses the end. With length 2, an old time of 1.9 and a step of
    // 0.2, the callback sees exactly 2 and the time then becomes about 0.1. A length of 0 does not
    // trigger a repeat.
    if (old < length && length <= now) {
        m_seekTime = length;
        onRepeatMovieClip();
        // The overrun is carried over only if the player still plays and its time is untouched, so
        // a stop or seek made during the repeat stands.
        if (m_state == kStatePlaying && m_seekTime == length) {
            m_seekTime = now - length;
        }
    }
}

void FlashPlayer::setRepeatCallback(engine::Ref* pTarget, RepeatFunction function)
{
    // Target and function are stored together or not at all, because onRepeatMovieClip tests only
    // the target.
    const bool complete = pTarget && function;
    m_pRepeatTarget = complete ? pTarget : nullptr;
    m_repeatFunction = complete ? function : nullptr;
}

void FlashPlayer::onRepeatMovieClip()
{
    // Counted before the callback runs, so the callback already sees the finished pass included.
    // play sets the count back to 0.
    ++m_repeatCount;
    if (m_pRepeatTarget) {
        // Read first: the callback may replace itself.
        engine::Ref* const pTarget = m_pRepeatTarget;
        const RepeatFunction function = m_repeatFunction;
        (pTarget->*function)(this);
        // A callback replaces the loop frame: the jump to m_loopTime happens only when none is
        // set.
        return;
    }
    if (std::fabs(m_loopTime - kNoLoopTime) > kEpsilon) {
        seek(m_loopTime);
    }
}

void FlashPlayer::setScaleX(float scale)
{
    // m_scaleX keeps the scale without the flip and the node gets the signed one: scale 2 while
    // flipped is stored as 2 and applied as -2. Unflipping can thus restore it.
    m_scaleX = scale;
    engine::Node::setScaleX(m_flipX ? -scale : scale);
}

void FlashPlayer::setScaleY(float scale)
{
    m_scaleY = scale;
    engine::Node::setScaleY(m_flipY ? -scale : scale);
}

void FlashPlayer::setScale(float scale)
{
    // Goes through the axis setters so that the flips are kept.
    setScaleX(scale);
    setScaleY(scale);
}

float FlashPlayer::getScale() const
{
    // With differing scales this logs and still returns the x scale.
    if (m_scaleX != m_scaleY) {
        debug::logAssertFailure("FlashPlayer#scale. ScaleX != ScaleY. Don't know which one to return");
    }
    return m_scaleX;
}

void FlashPlayer::setFlipX(bool flip)
{
    if (m_flipX && flip) {
        return;
    }
    m_flipX = flip;
    // Reapplies the stored scale so that the node's sign follows the new flip.
    setScaleX(m_scaleX);
}

void FlashPlayer::setFlipY(bool flip)
{
    if (m_flipY && flip) {
        return;
    }
    m_flipY = flip;
    setScaleY(m_scaleY);
}

void FlashPlayer::setOpacity(float alpha)
{
    m_blending.setAlpha(alpha);
}

void FlashPlayer::setOpacity(std::uint8_t opacity)
{
    setOpacity(static_cast<float>(opacity) / 255.0f);
}

std::uint8_t FlashPlayer::getOpacity() const
{
    // Clamped before the cast, because converting a float outside the byte's range is undefined.
    return static_cast<std::uint8_t>(std::clamp(m_blending.getAlpha() * 255.0f, 0.0f, 255.0f));
}

void FlashPlayer::setColor(float r, float g, float b)
{
    const FlashColorBlending::Color& color = m_blending.getColor();
    if (color[0] != r || color[1] != g || color[2] != b) {
        // The fourth component is carried over, so changing the colour leaves it intact.
        m_blending.setColor({r, g, b, color[3]});
    }
}

void FlashPlayer::createSprite(FlashImageInstance& instance)
{
    // A creator that has been set takes over completely; the default is not tried after it.
    if (m_spriteCreator) {
        m_spriteCreator(instance);
    } else {
        createSpriteDefault(instance);
    }
}

void FlashPlayer::createSpriteDefault(FlashImageInstance& instance)
{
    const FlashResource::Instance* pInstance = instance.getInstanceResource();
    // A missing resource instance gives -1, which as an unsigned value fails the bounds check
    // below.
    const auto index = static_cast<std::size_t>(pInstance ? pInstance->getLibraryIndex() : -1);
    if (!m_pResource || index >= m_pResource->getImages().size()) {
        return;
    }
    // Only the file name of the image path is used; the directory is the resource's "png" folder
    // set in initFromResource.
    std::string name = FileSystem::FileName(m_pResource->getImages()[index].getImagePath());
    changeExtentionFromGifToPng(name);
    const std::string path = m_imageDirectory + name;
    const std::string sheet = Sprite::createBSSFilePath(path);
    const auto place = [&instance](std::shared_ptr<FlashSprite> pSprite) {
        if (pSprite) {
            pSprite->setAnchorPoint(Eigen::Vector2f(0.0f, 1.0f));
            instance.addSprite(0, std::move(pSprite));
        }
    };
    // If the image or its sheet is already cached, the sprite is created directly, even when
    // asynchronous loading is on.
    if (ResourceManager::isCached(path) || (!sheet.empty() && ResourceManager::isCached(sheet))) {
        place(FlashSprite::create(this, path));
        return;
    }
    // With neither a texture nor a sheet path, the instance simply stays without a sprite.
    if (!ResourceManager::isExist<TextureResource>(path) && sheet.empty()) {
        log::push(log::Channel::Flash, log::SeverityLevel::Warning, "Not Exist File : %s", path.c_str());
        return;
    }
    if (!m_asyncImages) {
        place(FlashSprite::create(this, path));
        return;
    }
    // The load may finish after the player is gone, so the callback holds a weak handle instead of
    // this; the lock fails once the destructor has reset m_pAlive.
    const std::weak_ptr<FlashPlayer*> pAlive = m_pAlive;
    place(FlashSprite::createAsync(
        this, path, [pAlive](const std::shared_ptr<FlashSprite>&, const std::shared_ptr<Resource>& pLoaded) {
            if (const std::shared_ptr<FlashPlayer*> pLive = pAlive.lock()) {
                (*pLive)->loadImageCallback(pLoaded);
            }
        }));
    // Keyed by path, while loadImageCallback erases by the resource's name, so the two have to
    // match.
    m_pendingImages.emplace(path, &instance);
}

void FlashPlayer::loadImageCallback(const std::shared_ptr<Resource>& pResource)
{
    if (pResource) {
        m_pendingImages.erase(pResource->getName());
    }
}

// Returns the bounds of the first symbol whose linkage item belongs to the encounter part group,
// or an empty rect if there is none. The walk ends at the root clip, so the player's own node
// transform is not included.
engine::Rect FlashPlayer::getFlashSymbolEncounterRect() const
{
    for (FlashSymbolInstance* pInstance : m_symbolInstances) {
        const FlashMovieClip* pClip = pInstance->getMovieClip();
        const int linkageId =
            pClip && pClip->getResourceClip() ? pClip->getResourceClip()->getLinkageId() : 0;
        const LinkageTbl::ItemObject* pItem =
            linkageId > 0 ? LinkageTbl::getItemFromUID(static_cast<unsigned>(linkageId)) : nullptr;
        if (!pItem || pItem->partGroup != kEncounterPartGroup) {
            continue;
        }
        Transform transform = Transform::Identity();
        for (FlashNode* pNode = pInstance; pNode; pNode = pNode->getParent()) {
            if (auto* pActor = dynamic_cast<FlashActor*>(pNode)) {
                // Each actor is refreshed before it is read, so the result does not depend on a
                // previous draw. Parents are multiplied on the left, from the symbol outwards.
                pActor->transform();
                transform = pActor->getTransform() * transform;
            }
        }
        const Transform::MatrixType& m = transform.matrix();
        engine::Mat4 mapping;
        // The matrix array is column-major: elements 0, 1, 4 and 5 hold rotation and scale, 12 and
        // 13 the translation.
        mapping.m[0] = m(0, 0);
        mapping.m[1] = m(1, 0);
        mapping.m[4] = m(0, 1);
        mapping.m[5] = m(1, 1);
        mapping.m[12] = m(0, 2);
        mapping.m[13] = m(1, 2);
        // The marker counts as a unit square centred on the symbol's origin, so its size comes
        // entirely from the transforms.
        return boundingBox(mapping, engine::Rect(-0.5f, -0.5f, 1.0f, 1.0f));
    }
    return engine::Rect();
}

engine::Rect FlashPlayer::calcScreenViewRect() const
{
    const engine::Size size = getContentSize();
    engine::Rect rect(m_mask.origin.x, m_mask.origin.y, size.width, size.height);
    // With only a corner the rect keeps the full content size. Otherwise the last two numbers are
    // insets from the far edges: content 100 by 80 with mask 10, 5, 20, 15 gives origin (10, 5)
    // and size 70 by 60.
    if (m_mask.size.width != 0.0f || m_mask.size.height != 0.0f) {
        rect.size = engine::Size(size.width - (m_mask.origin.x + m_mask.size.width),
                                 size.height - (m_mask.origin.y + m_mask.size.height));
    }
    return boundingBox(getNodeToWorldTransform(), rect);
}

void FlashPlayer::onBeforeDraw(engine::gfx::Device& device)
{
    const engine::Rect rect = calcScreenViewRect();
    // The previous state is kept for onAfterDraw, which must follow before this runs again.
    m_scissorWasOn = device.isScissorEnabled();
    m_scissorBefore = device.getScissorBox();
    if (!m_scissorWasOn) {
        device.setScissor(true, rect);
    } else if (rect.intersectsRect(m_scissorBefore)) {
        device.setScissor(true, intersection(rect, m_scissorBefore));
    }
}

void FlashPlayer::onAfterDraw(engine::gfx::Device& device)
{
    // The box in force before the mask comes back, so later draws are not clipped to the mask.
    device.setScissor(m_scissorWasOn, m_scissorBefore);
}

void FlashPlayer::visit(engine::Renderer& renderer, const engine::Mat4& parentTransform,
                        std::uint32_t parentFlags)
{
    utility::ReleaseObjectPool::push(this);
    if (isVisible() && m_state == kStatePlaying) {
        // This is where the time set by update reaches the tree. A paused or stopped player is not
        // sought here, so a paused one keeps its pose.
        seek(m_seekTime);
    }
    if (m_hasMask) {
        // The scissor is set by a queued command, not here, so it takes effect when the renderer
        // reaches it. The command must be added before the child nodes and the animation, and its
        // counterpart after them.
        renderer.addCommand(std::make_unique<engine::CustomCommand>(
            getGlobalZOrder(), [this](engine::gfx::Device& device) { onBeforeDraw(device); }));
    }
    engine::Node::visit(renderer, parentTransform, parentFlags);
    if (isVisible()) {
        const engine::Mat4& modelView = getModelViewTransform();
        Transform transform = Transform::Identity();
        Eigen::Matrix3f& m = transform.matrix();
        // Takes the 2D part of the column-major model view matrix, the reverse of the copy in
        // getFlashSymbolEncounterRect.
        m(0, 0) = modelView.m[0];
        m(1, 0) = modelView.m[1];
        m(0, 1) = modelView.m[4];
        m(1, 1) = modelView.m[5];
        m(0, 2) = modelView.m[12];
        m(1, 2) = modelView.m[13];
        draw(transform, std::bitset<2>());
        m_renderer.draw(renderer, modelView);
    }
    if (m_hasMask) {
        renderer.addCommand(std::make_unique<engine::CustomCommand>(
            getGlobalZOrder(), [this](engine::gfx::Device& device) { onAfterDraw(device); }));
    }
}

void FlashPlayer::draw(const Transform& transform, std::bitset<2> flags)
{
    // Bit 0 is worked out afresh from this node and its ancestors, whatever the caller passed.
    // Each negative x scale toggles it, so two mirrored nodes cancel out and three leave it set.
    flags.reset(0);
    for (const engine::Node* pNode = this; pNode; pNode = pNode->getParent()) {
        if (pNode->getScaleX() < 0.0f) {
            flags.flip(0);
        }
    }
    if (m_prepared) {
        m_pRootClip->draw(transform, flags);
    }
}

} // namespace jqv
