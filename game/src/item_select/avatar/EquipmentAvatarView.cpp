/*
 * Shows one avatar inside a layout part and turns it between front and rear when its frame is
 * tapped. `setRootComponent` comes first, as it builds the avatar; the apply methods then only
 * write into the avatar's shape, and `refresh` derives the pivot and the motion name from it. If
 * that motion is already the current one the shape is applied at once, otherwise the motion is
 * loaded and started when the load reports back. Tap and load both arrive through a
 * reference-counted handler that knows the view only weakly, so either may come after the view is
 * gone.
 */
#include "item_select/avatar/EquipmentAvatarView.h"

#include "base/object/CCMakeShared.h"
#include "field_avatar/Avatar.h"
#include "field_avatar/ShapeInfo.h"
#include "flash/resource/FlashResource.h"
#include "flash/table/MotionTbl.h"
#include "gui/Button.h"
#include "gui/Component.h"
#include "resource/ResourceCast.h"
#include "resource/ResourceManager.h"

namespace jqv {

namespace {

constexpr const char* kStandFront = "F_STAND_FRONT";
constexpr const char* kStandRear = "F_STAND_REAR";

// The defaults of a new avatar: sex 1, motion object 2, body 1, hair 2 and eye 2.
void setDefaultShape(ShapeInfo& shape)
{
    shape.setShapeInfo(1, 2, shape.getSkinColor().getID(), shape.getHairColor().getID(),
                       shape.getEyeColor().getID(), 1, 2, shape.getHair2().getID(), 2,
                       shape.getEye2().getID(), shape.getScale());
}

// `setShapeInfo` takes all eleven values at once, so the other ten are read back and passed in
// again unchanged.
void setMotionObject(ShapeInfo& shape, int motionObject)
{
    shape.setShapeInfo(shape.getSex().getID(), motionObject, shape.getSkinColor().getID(),
                       shape.getHairColor().getID(), shape.getEyeColor().getID(), shape.getBody().getID(),
                       shape.getHair().getID(), shape.getHair2().getID(), shape.getEye().getID(),
                       shape.getEye2().getID(), shape.getScale());
}

} // namespace

EquipmentAvatarView::EventHandlerImpl::EventHandlerImpl(std::weak_ptr<EquipmentAvatarView> pWeakView)
    : m_pWeakView(std::move(pWeakView))
{
}

EquipmentAvatarView::EventHandlerImpl::~EventHandlerImpl() = default;

void EquipmentAvatarView::EventHandlerImpl::onTouchUp(gui::Component* pComponent, gui::EventArgs* pArgs)
{
    // The lock keeps the view alive until the call returns; once the view is gone the tap is
    // dropped.
    if (const auto pView = m_pWeakView.lock()) {
        pView->onTouchUpButton(pComponent, pArgs);
    }
}

void EquipmentAvatarView::EventHandlerImpl::onLoadMotion(const std::shared_ptr<Resource>& pResource)
{
    if (const auto pView = m_pWeakView.lock()) {
        pView->onLoadMotion(pResource);
    }
}

void EquipmentAvatarView::EventHandlerImpl::registerOn(gui::Button* pButton)
{
    const auto action = static_cast<gui::Component::EventAction>(&EventHandlerImpl::onTouchUp);
    // The old button is left before the pointer moves on, since the removal has to name the same
    // button, action and event as the registration; a null argument only unregisters.
    if (m_pButton) {
        m_pButton->removeEventHandler(this, action, gui::kEvent_TouchUpInside);
    }
    m_pButton = pButton;
    if (m_pButton) {
        m_pButton->addEventHandler(this, action, gui::kEvent_TouchUpInside, nullptr);
    }
}

std::shared_ptr<EquipmentAvatarView> EquipmentAvatarView::create()
{
    // `make_shared` can't reach the protected constructor, but it can build a local subclass that
    // does.
    struct Made : EquipmentAvatarView {};
    return std::make_shared<Made>();
}

EquipmentAvatarView::~EquipmentAvatarView()
{
    // A pending load may still hold the handler after the view dies, so it is taken off the button
    // here.
    if (m_eventHandler) {
        m_eventHandler->registerOn(nullptr);
    }
}

void EquipmentAvatarView::setRootComponent(const std::shared_ptr<gui::Component>& pRoot)
{
    m_pRoot = pRoot;
    if (!m_pRoot) {
        return;
    }
    auto* pContent = m_pRoot->findChildComponentByName<gui::Component>(kAvatarContent);
    if (!pContent) {
        return;
    }
    m_pAvatarFrame = m_pRoot->findChildComponentByName<gui::Button>(kAvatarFrame);
    // The earlier content part would go on holding the old avatar if only the member were
    // replaced.
    if (m_avatar) {
        m_avatar->removeFromParent();
    }
    m_avatar = cc_make_shared(Avatar::create());
    if (m_avatar) {
        setDefaultShape(m_avatar->getShapeInfo());
        pContent->addChild(m_avatar.get());
    }
    if (m_pAvatarFrame) {
        eventHandler().registerOn(m_pAvatarFrame);
    }
}

void EquipmentAvatarView::setParent(gui::Component* pParent)
{
    if (!m_pRoot) {
        return;
    }
    m_pRoot->removeFromParent();
    if (pParent) {
        pParent->addChildComponent(m_pRoot.get());
    }
}

void EquipmentAvatarView::setVisible(bool visible)
{
    if (m_pRoot) {
        m_pRoot->setVisible(visible);
    }
}

void EquipmentAvatarView::applyShape(const ShapeInfo& shape)
{
    // Only the stored shape changes here; it takes effect with the next `refresh`.
    if (m_avatar) {
        m_avatar->getShapeInfo() = shape;
    }
}

void EquipmentAvatarView::applyShapeMotionObject(int motionObject)
{
    if (m_avatar) {
        setMotionObject(m_avatar->getShapeInfo(), motionObject);
    }
}

void EquipmentAvatarView::applyShapeSites(const std::vector<AvatarTrippleID>& sites)
{
    if (m_avatar) {
        m_avatar->getShapeInfo().assignSites(sites);
    }
}

void EquipmentAvatarView::applyShapeSites(const AvatarSiteBuilder& builder)
{
    applyShapeSites(builder.toSites());
}

void EquipmentAvatarView::refresh()
{
    if (!m_pRoot || !m_avatar) {
        return;
    }
    // The pivot depends on the motion object, which an apply method may have changed, so it is set
    // again on both paths below.
    setupAvatar();
    const std::string name = getMotionName();
    if (m_avatar->getCurrentMotionName() == name) {
        m_avatar->applyAvatar();
        return;
    }
    // The callback holds the handler, not the view, so a slow load still has an object to report
    // to but does not keep the view alive.
    engine::RefPtr<EventHandlerImpl> pHandler(&eventHandler());
    ResourceManager::load<FlashResource>(
        MotionTbl::makeFilePath(name),
        [pHandler](const std::shared_ptr<Resource>& pResource) { pHandler->onLoadMotion(pResource); });
}

std::string EquipmentAvatarView::getMotionName() const
{
    const MotionTbl* pTable = MotionTbl::getInstance();
    if (!m_avatar || !pTable) {
        return {};
    }
    return pTable->getFileName(m_avatar->getShapeInfo().getMotionObject().getID(),
                               pTable->typeStringToIndex(m_isRear ? kStandRear : kStandFront), false);
}

void EquipmentAvatarView::setupAvatar()
{
    m_avatar->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    m_avatar->setScale(kAvatarScale);
    const int motionObject = m_avatar->getShapeInfo().getMotionObject().getID();
    const MotionTbl* pTable = MotionTbl::getInstance();
    if (pTable) {
        m_avatar->setPivot(engine::Vec2(pTable->getPivotX(motionObject), pTable->getPivotY(motionObject)));
    }
    m_avatar->setEnabledPivot(true);
}

void EquipmentAvatarView::onTouchUpButton(gui::Component* /*pComponent*/, gui::EventArgs* /*pArgs*/)
{
    // Flipped first, because `getMotionName` reads it: a tap on a front-facing avatar makes
    // `refresh` look up F_STAND_REAR.
    m_isRear = !m_isRear;
    refresh();
}

void EquipmentAvatarView::onLoadMotion(const std::shared_ptr<Resource>& pResource)
{
    if (const auto pFlash = resourceCast<FlashResource>(pResource); pFlash && m_avatar) {
        m_avatar->playMotion(pFlash);
    }
}

EquipmentAvatarView::EventHandlerImpl& EquipmentAvatarView::eventHandler()
{
    // Made on first use and not in the constructor, where `weak_from_this` would still be empty.
    if (!m_eventHandler) {
        m_eventHandler = engine::RefPtr<EventHandlerImpl>::adopt(new EventHandlerImpl(weak_from_this()));
    }
    return *m_eventHandler;
}

} // namespace jqv
