/*
 * Makes one EquipmentAvatarView in the constructor and forwards each call to it unchanged. The
 * shapes, motions and sites are not remembered here, so they reach the view in the order the
 * caller sends them. The view must exist from construction on, since the methods use it directly.
 */
#include "startup/EquipmentAvatarPreviewView.h"

#include "item_select/avatar/EquipmentAvatarView.h"

namespace jqv {

EquipmentAvatarPreviewView::EquipmentAvatarPreviewView() : m_pView(EquipmentAvatarView::create())
{
}

void EquipmentAvatarPreviewView::setRootComponent(const std::shared_ptr<gui::Component>& pRoot)
{
    m_pView->setRootComponent(pRoot);
}

void EquipmentAvatarPreviewView::setParent(gui::Component* pParent)
{
    m_pView->setParent(pParent);
}

void EquipmentAvatarPreviewView::setVisible(bool visible)
{
    m_pView->setVisible(visible);
}

void EquipmentAvatarPreviewView::applyShape(const ShapeInfo& shape)
{
    m_pView->applyShape(shape);
}

void EquipmentAvatarPreviewView::applyShapeMotionObject(int motionObject)
{
    m_pView->applyShapeMotionObject(motionObject);
}

void EquipmentAvatarPreviewView::applyShapeSites(const std::vector<AvatarTrippleID>& sites)
{
    m_pView->applyShapeSites(sites);
}

void EquipmentAvatarPreviewView::refresh()
{
    m_pView->refresh();
}

} // namespace jqv
