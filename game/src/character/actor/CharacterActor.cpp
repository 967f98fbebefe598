/*
 * Joins a character's node and its model: position and drawing order go to the parent node, while
 * motion, shape, bounds and facing go to the model. The parent is locked on each use, so once it
 * is gone a position reads as the default and writes are ignored. The model is made on first need,
 * which means even a bounds query or a turn can create it. Directions in degrees are reduced here
 * to the mirrored and front flags that the model understands.
 */
#include "character/actor/CharacterActor.h"

#include "character/model/AvatarModel.h"
#include "field/FieldConstant.h"
#include "field_avatar/ShapeInfo.h"

namespace jqv::character {

namespace {

constexpr std::uint32_t kFullTurn = 360;
constexpr std::uint32_t kEighthTurn = 45;
constexpr std::uint32_t kLastMirrored = 179;
constexpr std::uint32_t kFirstFront = 90;
constexpr std::uint32_t kLastFront = 270;

std::uint32_t normalizedDirection(std::uint32_t degrees)
{
    // The shift moves the sector borders onto the diagonals: 0 becomes 45, 315 becomes 0 and 350
    // becomes 35. Reducing first keeps the addition from wrapping for values near the top of the
    // unsigned range.
    return (degrees % kFullTurn + kEighthTurn) % kFullTurn;
}

} // namespace

CharacterActor::CharacterActor(int motionObject) : m_motionObject(motionObject)
{
}

CharacterActor::~CharacterActor() = default;

void CharacterActor::loadMotion(const Motion& motion, const OrientationFlags& orientation)
{
    getModel().loadMotion(m_motionObject, motion, orientation);
}

void CharacterActor::playMotion(const Motion& motion)
{
    // While the actor is not displayed the motion is only prepared, but the hook below runs in
    // both cases, so an override cannot assume that the motion is playing.
    if (isDisplayed()) {
        getModel().playMotion(motion);
    } else {
        getModel().prepareMotion(motion);
    }
    onAfterMotionChanged();
}

void CharacterActor::playMotion(int motionIndex)
{
    if (isDisplayed()) {
        getModel().playMotion(motionIndex);
    } else {
        getModel().prepareMotion(motionIndex);
    }
    onAfterMotionChanged();
}

engine::RefPtr<Model> CharacterActor::createModel() const
{
    return engine::RefPtr<Model>(AvatarModel::create());
}

Model& CharacterActor::getModel() const
{
    // Made here and not in the constructor, where the virtual call to createModel would not reach
    // a subclass's override.
    if (m_pModel == nullptr) {
        m_pModel = createModel();
    }
    return *m_pModel;
}

engine::Node* CharacterActor::getNode() const
{
    return &getModel();
}

engine::Vec2 CharacterActor::getPosition() const
{
    const std::shared_ptr<engine::Node> pParent = m_pParent.lock();
    return pParent != nullptr ? pParent->getPosition() : engine::Vec2();
}

void CharacterActor::setPosition(const engine::Vec2& position)
{
    if (const std::shared_ptr<engine::Node> pParent = m_pParent.lock()) {
        pParent->setPosition(position);
    }
}

void CharacterActor::setPriority(int zOrder, float depthZ)
{
    const std::shared_ptr<engine::Node> pParent = m_pParent.lock();
    if (pParent == nullptr) {
        return;
    }
    // In signed arithmetic: a landscape z-order below the offset stays negative.
    pParent->setLocalZOrder(zOrder - static_cast<int>(m_priorityOffset));
    // The depth is reduced by the same offset as the z-order, so both agree on what lies behind:
    // with an offset of 3, z-order 10 becomes 7 and the depth drops by depthToZ(3).
    pParent->setPositionZ(depthZ - FieldConstant::depthToZ(m_priorityOffset));
}

void CharacterActor::setDirection(std::uint32_t degrees)
{
    Actor::setDirection(degrees);
    const std::uint32_t normalized = normalizedDirection(degrees);
    // Starts from the current flags so that any others survive; each pair below sets one flag and
    // clears its opposite, so the two never hold together.
    OrientationFlags flags = getModel().getOrientation();
    if (normalized <= kLastMirrored) {
        flags.set(Orientation::Mirrored).clear(Orientation::NotMirrored);
    } else {
        flags.set(Orientation::NotMirrored).clear(Orientation::Mirrored);
    }
    // Independent of the mirrored test, which gives four combinations: 0 normalizes to 45,
    // mirrored rear; 90 to 135, mirrored front; 180 to 225, unmirrored front; 270 to 315,
    // unmirrored rear.
    if (normalized >= kFirstFront && normalized <= kLastFront) {
        flags.set(Orientation::Front).clear(Orientation::Rear);
    } else {
        flags.set(Orientation::Rear).clear(Orientation::Front);
    }
    getModel().turnTo(flags, !isDisplayed());
}

std::uint32_t CharacterActor::getNormalizedDireciton() const
{
    return normalizedDirection(getDirection());
}

engine::Rect CharacterActor::getAABB() const
{
    return getModel().getAABB();
}

engine::Rect CharacterActor::getDrawingAABB() const
{
    return getModel().getDrawingAABB();
}

const ShapeInfo& CharacterActor::getShapeInfo() const
{
    return getModel().getShapeInfo();
}

bool CharacterActor::loadShape(const ShapeInfo& shape)
{
    // Updated before the model changes and kept even if changeShape returns false; later
    // loadMotion calls use this id.
    m_motionObject = shape.getMotionObject().getID();
    return getModel().changeShape(shape);
}

} // namespace jqv::character
