/*
 * Shows a character through an Avatar that plays flash motions. A motion or index is turned into a
 * file name, loaded and played, and the pivot and anchor are then set according to the kind of
 * file. m_motionFile ties these steps together: preparing sets it, and playing, measuring and the
 * hierarchy test read it. Turning between front and rear loads the motion again, since each facing
 * has its own motion index.
 */
#include "character/model/AvatarModel.h"

#include "field_avatar/Avatar.h"
#include "flash/player/FlashPlayer.h"
#include "flash/table/MotionTbl.h"

#include "engine/gfx/Device.h"
#include "engine/render/CustomCommand.h"
#include "engine/render/Renderer.h"

#include <array>
#include <memory>

namespace jqv::character {

namespace {

// Without a motion table the name is empty.
std::string motionFileName(int motionObject, int motionIndex)
{
    const MotionTbl* pTable = MotionTbl::getInstance();
    return pTable != nullptr ? pTable->getFileName(motionObject, motionIndex, false) : std::string();
}

const std::array<std::string, 2>& hierarchyPrefixes()
{
    static const std::array<std::string, 2> s_prefixes = {"anm_", "npc_"};
    return s_prefixes;
}

// True only on the change, so a model that keeps its facing does not restart its motion.
bool startedFacing(const OrientationFlags& before, const OrientationFlags& now, Orientation bit)
{
    return now.has(bit) && !before.has(bit);
}

} // namespace

AvatarModel* AvatarModel::create()
{
    auto* pModel = new AvatarModel;
    return engine::finishCreate(pModel, pModel->init());
}

AvatarModel::~AvatarModel() = default;

// Creates the avatar on first use, even from const methods, so the other methods need no null
// test.
Avatar& AvatarModel::avatar() const
{
    if (m_pAvatar == nullptr) {
        m_pAvatar = Avatar::create();
    }
    return *m_pAvatar;
}

void AvatarModel::setPivot(const engine::Vec2& pivot)
{
    // Kept here as well because getAABB adds it to the position.
    m_pivot = pivot;
    avatar().setPivot(pivot);
    avatar().setEnabledPivot(true);
}

void AvatarModel::turnTo(const OrientationFlags& flags, bool prepareOnly)
{
    const OrientationFlags before = m_orientation;
    m_orientation = flags;
    // With neither mirror flag set the present flip stays; with both, the mirrored one wins as it
    // is applied last.
    if (flags.has(Orientation::NotMirrored)) {
        avatar().setFlipX(false);
    }
    if (flags.has(Orientation::Mirrored)) {
        avatar().setFlipX(true);
    }
    if (startedFacing(before, flags, Orientation::Front) || startedFacing(before, flags, Orientation::Rear)) {
        // After a motion was started by index this is None, and preparing None does nothing, so
        // such a motion keeps playing through a turn.
        const Motion current = m_motion;
        if (prepareOnly) {
            prepareMotion(current);
        } else {
            playMotion(current);
        }
    }
}

bool AvatarModel::changeShape(const ShapeInfo& shape)
{
    setScale(shape.getScale());
    avatar().getShapeInfo() = shape;
    return avatar().applyAvatar();
}

const ShapeInfo& AvatarModel::getShapeInfo() const
{
    return avatar().getShapeInfo();
}

int AvatarModel::getMotionObject() const
{
    return getShapeInfo().getMotionObject().getID();
}

// Loads ahead without touching m_motionFile or m_motion, so the current motion stays the current
// one.
bool AvatarModel::loadMotion(int motionObject, Motion motion, OrientationFlags orientation)
{
    const bool facingFront = orientation != OrientationFlags(Orientation::Rear);
    return avatar().loadMotion(motionFileName(motionObject, getMotionIndex(motion, facingFront)));
}

bool AvatarModel::prepareMotion(Motion motion)
{
    if (motion == Motion::None) {
        return false;
    }
    const bool prepared = prepareMotion(getMotionIndex(motion, isFacingFront()));
    // Must follow the index overload, which sets m_motion to None. It is stored even when loading
    // failed, so a later turn tries this motion again.
    m_motion = motion;
    return prepared;
}

bool AvatarModel::prepareMotion(int motionIndex)
{
    m_motionFile = motionFileName(getMotionObject(), motionIndex);
    // An index alone names no Motion, so the old one is forgotten rather than reloaded on the next
    // turn.
    m_motion = Motion::None;
    avatar().stopMotion();
    return avatar().loadMotion(m_motionFile);
}

void AvatarModel::playMotion(Motion motion)
{
    if (prepareMotion(motion)) {
        playMotion();
    }
}

void AvatarModel::playMotion(int motionIndex)
{
    if (prepareMotion(motionIndex)) {
        playMotion();
    }
}

// Expects prepareMotion to have set m_motionFile, which also decides the setup that follows.
void AvatarModel::playMotion()
{
    avatar().playMotion(m_motionFile);
    onAfterMotionChanged();
}

void AvatarModel::stopMotion()
{
    avatar().stopMotion();
}

bool AvatarModel::isPlayingMotion() const
{
    return avatar().getCurrentPlayer() != nullptr;
}

bool AvatarModel::isLoadingMotion() const
{
    return avatar().isLoadingAvatar();
}

void AvatarModel::setLoadingFinishedDelegate(std::function<void()> delegate)
{
    // The wrapper drops the Avatar argument and tolerates an empty delegate.
    avatar().setLoadingFinishedCallback([delegate = std::move(delegate)](const Avatar&) {
        if (delegate) {
            delegate();
        }
    });
}

void AvatarModel::setChangedMotionDelegate(std::function<void()> delegate)
{
    m_changedMotion = std::move(delegate);
}

// Hierarchy models use their drawn bounds; others are computed from content size, scale, anchor
// and pivot. Content of 100 x 200 at scale 0.5, anchor (0.5, 0), pivot (0, 0) and position (300,
// 40) gives a 50 x 100 box at (275, 40).
engine::Rect AvatarModel::getAABB() const
{
    if (isHierarchyModel()) {
        return getDrawingAABB();
    }
    const float scale = getScale();
    const engine::Size content = getModelContentSize();
    const float width = content.width * scale;
    const float height = content.height * scale;
    const engine::Vec2& anchor = getAnchorPoint();
    const engine::Vec2& position = getPosition();
    return engine::Rect(position.x + m_pivot.x - width * anchor.x, position.y + m_pivot.y - height * anchor.y,
                        width, height);
}

engine::Rect AvatarModel::getEncountRect()
{
    FlashPlayer* pPlayer = avatar().getCurrentPlayer();
    if (pPlayer == nullptr) {
        return engine::Rect();
    }
    engine::Rect rect = pPlayer->getFlashSymbolEncounterRect();
    // An empty rectangle is handed back as it is, without being moved into the parent's space.
    if (rect.size.width == 0.0f && rect.size.height == 0.0f) {
        return rect;
    }
    // Climbs from the player up to and including this model, applying each node's transform, so
    // the result is in the space of the model's parent.
    for (const engine::Node* pNode = pPlayer; pNode != nullptr && pNode != getParent();
         pNode = pNode->getParent()) {
        rect = pNode->getNodeToParentTransform().transformRect(rect);
    }
    return rect;
}

// The delegate runs last, so it already sees the new pivot and anchor.
void AvatarModel::onAfterMotionChanged()
{
    if (isHierarchyModel()) {
        setupHierarchyModel();
    } else {
        setupSingleLayeredModel();
    }
    if (m_changedMotion) {
        m_changedMotion();
    }
}

engine::Size AvatarModel::getModelContentSize() const
{
    // Prefers the size of the prepared motion and falls back to the avatar's when that motion has
    // no player.
    if (!m_motionFile.empty()) {
        if (const FlashPlayer* pPlayer = avatar().getMotion(m_motionFile)) {
            return pPlayer->getContentSize();
        }
    }
    return avatar().getContentSize();
}

void AvatarModel::onEnter()
{
    // Added before the base call and removed after it in onExit, so that the avatar is a child
    // during both.
    addChild(&avatar());
    Model::onEnter();
}

void AvatarModel::onExit()
{
    Model::onExit();
    removeChild(&avatar());
}

void AvatarModel::visit(engine::Renderer& renderer, const engine::Mat4& parentTransform,
                        std::uint32_t parentFlags)
{
    // Depth writing is switched by queued commands, not directly, because drawing happens when the
    // renderer runs its queue. The second command turns it on again for what is drawn later.
    renderer.addCommand(std::make_unique<engine::CustomCommand>(
        getGlobalZOrder(), [](engine::gfx::Device& device) { device.setDepthWrite(false); }));
    Model::visit(renderer, parentTransform, parentFlags);
    renderer.addCommand(std::make_unique<engine::CustomCommand>(
        getGlobalZOrder(), [](engine::gfx::Device& device) { device.setDepthWrite(true); }));
}

void AvatarModel::setAnchorPoint(const engine::Vec2& anchorPoint)
{
    Model::setAnchorPoint(anchorPoint);
    avatar().setAnchorPoint(anchorPoint);
}

void AvatarModel::setOpacity(std::uint8_t opacity)
{
    Model::setOpacity(opacity);
    avatar().setOpacity(opacity);
}

std::uint8_t AvatarModel::getOpacity() const
{
    return avatar().getOpacity();
}

// Acts on the avatar only; a later turnTo with a mirror flag overrides it.
void AvatarModel::flipX(bool flip)
{
    avatar().setFlipX(flip);
}

void AvatarModel::flipY(bool flip)
{
    avatar().setFlipY(flip);
}

bool AvatarModel::isHierarchyModel() const
{
    for (const std::string& prefix : hierarchyPrefixes()) {
        // Comparing from position 0 with the prefix length is a starts-with test; names shorter
        // than the prefix, including an empty one, do not match.
        if (m_motionFile.compare(0, prefix.size(), prefix) == 0) {
            return true;
        }
    }
    return false;
}

void AvatarModel::setupHierarchyModel()
{
    const MotionTbl* pTable = MotionTbl::getInstance();
    const int motionObject = getMotionObject();
    if (pTable != nullptr) {
        setPivot(engine::Vec2(pTable->getPivotX(motionObject), pTable->getPivotY(motionObject)));
    }
    // Hierarchy models are anchored at their centre, single-layered ones at the middle of their
    // lower edge. Without a table the earlier pivot stays.
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
}

void AvatarModel::setupSingleLayeredModel()
{
    setAnchorPoint(engine::Vec2(0.5f, 0.0f));
}

} // namespace jqv::character
