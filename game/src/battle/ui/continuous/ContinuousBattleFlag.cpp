/*
 * Shows one character on the belt, switches its motion between walking and standing, and plays its
 * death. Motions come through ResourceManager, and the load callback plays them on the avatar
 * unless the flag has died by then. startDeathFade sets m_dead for good and starts a chain: the
 * avatar shakes, onDeathShakeEnd puts a grey copy behind it, and eraseFromMilestone takes the flag
 * off the belt when that copy has faded. m_dead also blocks later motion switches and keeps
 * setOpacity from touching the avatar while its own fade runs.
 */
#include "battle/ui/continuous/ContinuousBattleFlag.h"

#include "battle/ui/continuous/ContinuousBattleMilestone.h"
#include "field_avatar/Avatar.h"
#include "flash/resource/FlashResource.h"
#include "flash/table/MotionTbl.h"
#include "gui/Image.h"
#include "hud/LayoutLayerContinousMilestone.h"
#include "resource/ResourceCast.h"
#include "resource/ResourceManager.h"
#include "sprite/RenderSprite.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/actions/TintTo.h"
#include "engine/base/WeakRef.h"

namespace jqv {

namespace {

constexpr float kCopyBaseline = 20.0f;
constexpr float kCopyShrink = 0.5f;
constexpr float kFlareSeconds = 0.5f;
constexpr float kFlareTargetScale = 6.0f;

// The avatar drawn at half size with its feet 20 above the copy's bottom; shown at twice the size.
RenderSprite* copyOf(Avatar& avatar)
{
    const engine::Size size = avatar.getContentSize();
    // Read from right to left: the content's point (width / 2, height / 2) moves to the origin, is
    // halved, and lands at (width / 2, 20). Drawing at half size lets the sprite take in an area
    // twice as wide and high as the avatar's content size.
    const engine::Mat4 transform = engine::Mat4::translation(size.width / 2.0f, kCopyBaseline) *
                                   engine::Mat4::scaling(kCopyShrink, kCopyShrink) *
                                   engine::Mat4::translation(-size.width / 2.0f, -size.height / 2.0f);
    RenderSprite* pCopy = RenderSprite::create(&avatar, size, transform);
    if (pCopy) {
        // Doubling the scale undoes the halving. The anchor is the point at height 20, so the copy
        // grows around it: for a height of 100 the anchor is 0.2. A height of 0 would divide by
        // zero and gets the anchor 0.
        pCopy->setScale(1.0f / kCopyShrink);
        pCopy->setAnchorPoint(engine::Vec2(0.5f, size.height > 0.0f ? kCopyBaseline / size.height : 0.0f));
    }
    return pCopy;
}

} // namespace

ContinuousBattleFlag* ContinuousBattleFlag::create(const ShapeInfo& shape, unsigned motionObjectId,
                                                   float scale, bool enterable, unsigned index)
{
    auto* pFlag = new ContinuousBattleFlag();
    return engine::finishCreate(pFlag, pFlag->init(shape, motionObjectId, scale, enterable, index));
}

bool ContinuousBattleFlag::init(const ShapeInfo& shape, unsigned motionObjectId, float scale, bool enterable,
                                unsigned index)
{
    if (!gui::Window::init()) {
        return false;
    }
    m_pAvatar = Avatar::create();
    if (!m_pAvatar) {
        return false;
    }
    m_pAvatar->getShapeInfo() = shape;
    addChild(m_pAvatar.get());
    // loadMotion builds its path from this id, so it has to be set before the first motion is
    // requested below.
    m_motionObjectId = motionObjectId;
    m_index = index;
    const auto objectId = static_cast<int>(motionObjectId);
    if (const MotionTbl* pTable = MotionTbl::getInstance()) {
        m_pAvatar->setPivot(engine::Vec2(pTable->getPivotX(objectId), pTable->getPivotY(objectId)));
    }
    m_pAvatar->setEnabledPivot(true);
    m_defaultScale = scale;
    setScale(scale);
    loadMotion("B_STANDBY");
    // Only a flag that is not enterable gets the marker, so m_pMarker may be null later on.
    if (!enterable) {
        m_pMarker = gui::Image::create("gui/Battle/rush_parts03.png");
        if (m_pMarker) {
            addChildComponent(m_pMarker.get(), kMarkerZOrder);
        }
    }
    return true;
}

void ContinuousBattleFlag::loadMotion(const char* pTypeName)
{
    const MotionTbl* pTable = MotionTbl::getInstance();
    if (!pTable) {
        return;
    }
    const std::string path =
        pTable->getFilePath(static_cast<int>(m_motionObjectId), pTable->typeStringToIndex(pTypeName));
    // The reference held by the callback keeps the flag alive until the load has reported back.
    const engine::RefPtr<ContinuousBattleFlag> pSelf(this);
    ResourceManager::load<FlashResource>(
        path, [pSelf](const std::shared_ptr<Resource>& pResource) { pSelf->onLoadMotion(pResource); });
}

void ContinuousBattleFlag::onLoadMotion(const std::shared_ptr<Resource>& pResource)
{
    const std::shared_ptr<FlashResource> pMotion = resourceCast<FlashResource>(pResource);
    // The death fade has paused the motion, so one that arrives after it must not start the avatar
    // again. A resource of another type casts to null and is ignored as well.
    if (!pMotion || m_dead) {
        return;
    }
    // Walking and standing alternate on the same avatar, so a motion it already has is just played
    // again.
    if (!m_pAvatar->hasMotion(pMotion)) {
        m_pAvatar->loadMotion(pMotion);
    }
    m_pAvatar->playMotion(pMotion);
}

void ContinuousBattleFlag::setOpacity(std::uint8_t opacity)
{
    gui::Window::setOpacity(opacity);
    // A dead avatar runs its own FadeTo, which the milestone's fades on the flag would otherwise
    // overwrite.
    if (!m_dead && m_pAvatar) {
        m_pAvatar->setOpacity(opacity);
    }
}

void ContinuousBattleFlag::switchWalk()
{
    if (!m_dead) {
        loadMotion("B_STANDBY_RUN");
    }
}

void ContinuousBattleFlag::switchStandBy()
{
    if (!m_dead) {
        loadMotion("B_STANDBY");
    }
}

void ContinuousBattleFlag::fadeOutEnterableInfo()
{
    // The marker disappears at once; the milestone calls this after the flag itself has faded to
    // 0.
    if (m_pMarker) {
        m_pMarker->setVisible(false);
    }
}

void ContinuousBattleFlag::startDeathFade()
{
    if (m_dead) {
        return;
    }
    m_pAvatar->pauseMotion();
    if (m_pAvatar->getCurrentPlayer()) {
        m_pAvatar->stopAllActions();
        // Tint and shake run side by side, and the longer one, the tint with 0.05 + 0.05 + 0.3 =
        // 0.4 seconds, decides when onDeathShakeEnd is called. The moves of 50, -50, 25 and -25
        // add up to 0, so the avatar ends where it began.
        m_pAvatar->runAction(engine::Sequence::create(
            {engine::Spawn::create(
                 {engine::Sequence::create({engine::TintTo::create(0.05f, 150, 75, 75),
                                            engine::TintTo::create(0.05f, 75, 75, 75),
                                            engine::TintTo::create(0.3f, 255, 255, 255)}),
                  engine::Sequence::create({engine::MoveBy::create(0.05f, engine::Vec2(50.0f, 0.0f)),
                                            engine::MoveBy::create(0.05f, engine::Vec2(-50.0f, 0.0f)),
                                            engine::MoveBy::create(0.05f, engine::Vec2(25.0f, 0.0f)),
                                            engine::MoveBy::create(0.05f, engine::Vec2(-25.0f, 0.0f))})}),
             engine::Call::create(engine::weakCallback(this, &ContinuousBattleFlag::onDeathShakeEnd)),
             engine::FadeTo::create(0.5f, 0)}));
    }
    // This is set even when no motion was playing, so the milestone's getDeathCount moves on to
    // the next flag in either case.
    m_dead = true;
}

void ContinuousBattleFlag::onDeathShakeEnd()
{
    removeChildByTag(kGreyCopyTag);
    RenderSprite* pCopy = copyOf(*m_pAvatar);
    if (!pCopy) {
        return;
    }
    pCopy->setProgram(engine::gfx::Program::TextureGrey);
    // The copy lies one layer below the avatar, which fades out over the next 0.5 seconds and so
    // uncovers it. The copy waits 0.75 seconds and fades for 0.25, so the flag is erased about 1.4
    // seconds after startDeathFade.
    addChild(pCopy, m_pAvatar->getLocalZOrder() - 1, kGreyCopyTag);
    pCopy->runAction(engine::Sequence::create(
        {engine::Delay::create(0.75f), engine::FadeOut::create(0.25f),
         engine::Call::create(engine::weakCallback(this, &ContinuousBattleFlag::eraseFromMilestone))}));
}

void ContinuousBattleFlag::eraseFromMilestone()
{
    auto* pMilestone =
        dynamic_cast<ContinuousBattleMilestone*>(LayoutLayerContinousMilestone::getInstance().getMilestone());
    // The cast gives null when the layer holds no milestone or one of another type, and the flag
    // then stays where it is.
    if (pMilestone) {
        pMilestone->eraseFlag(*this);
    }
}

void ContinuousBattleFlag::flare()
{
    switchStandBy();
    RenderSprite* pCopy = copyOf(*m_pAvatar);
    if (!pCopy) {
        return;
    }
    pCopy->setBlendFunc(engine::gfx::BlendFunc::kAdditive);
    addChild(pCopy, m_pAvatar->getLocalZOrder() + 1, kFlareCopyTag);
    const engine::RefPtr<RenderSprite> pKeep(pCopy);
    // The copy is a child of the flag and inherits its scale, which is divided out here: with a
    // default scale of 1.5 the target is 4, and 4 * 1.5 gives 6 again. A default scale of 0 would
    // divide by zero, so the plain 6 is used.
    const float target = m_defaultScale != 0.0f ? kFlareTargetScale / m_defaultScale : kFlareTargetScale;
    pCopy->runAction(
        engine::Sequence::create({engine::Spawn::create({engine::ScaleTo::create(kFlareSeconds, target),
                                                         engine::FadeOut::create(kFlareSeconds)}),
                                  engine::Call::create([pKeep] { pKeep->removeFromParent(true); })}));
}

} // namespace jqv
