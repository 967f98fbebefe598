/*
 * Forwards the preview calls unchanged to one EquipmentAvatarView, created in the constructor and
 * held for this object's lifetime. No state is kept beside it, so what a call does and the order
 * calls need are the view's own matter. The pointer is used without a check.
 */
#include "startup/adapters/item/ItemAvatarPreviewView.h"

#include "item_select/avatar/EquipmentAvatarView.h"

namespace jqv {

ItemAvatarPreviewView::ItemAvatarPreviewView() : m_pView(EquipmentAvatarView::create())
{
}

void ItemAvatarPreviewView::setRootComponent(const std::shared_ptr<gui::Component>& pRoot)
{
    m_pView->setRootComponent(pRoot);
}

void ItemAvatarPreviewView::setParent(gui::Component* pParent)
{
    m_pView->setParent(pParent);
}

void ItemAvatarPreviewView::setVisible(bool visible)
{
    m_pView->setVisible(visible);
}

void ItemAvatarPreviewView::applyShape(const ShapeInfo& shape)
{
    m_pView->applyShape(shape);
}

void ItemAvatarPreviewView::applyShapeMotionObject(int motionObject)
{
    m_pView->applyShapeMotionObject(motionObject);
}

void ItemAvatarPreviewView::applyShapeSites(const std::vector<AvatarTrippleID>& sites)
{
    m_pView->applyShapeSites(sites);
}

void ItemAvatarPreviewView::refresh()
{
    m_pView->refresh();
}

} // namespace jqv
