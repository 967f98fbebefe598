/*
 * Turns the selected entries of a list into icon views. createView passes the configured disabled
 * colour to the static makeView, which looks the entry up, reuses or creates a view and refreshes
 * it. makeView and viewRect hold no state, so another factory can call them with its own colour.
 */
#include "sixth_sense/ui/layout/BasicListViewItemFactory.h"

#include "sixth_sense/List.h"
#include "sixth_sense/ui/layout/ListViewContainer.h"
#include "sixth_sense/ui/layout/ListViewItemLayout.h"
#include "sixth_sense/ui/ui_common.h"

#include "base/object/CCMakeShared.h"

namespace jqv::sixth_sense {

std::shared_ptr<ListViewItemLayout>
BasicListViewItemFactory::createView(const std::shared_ptr<ListViewItemLayout>& pReusable,
                                     const std::shared_ptr<ListViewContainer>& pContainer,
                                     std::uint32_t index)
{
    return makeView(pReusable, pContainer, index, ui_common::getDisabledColor());
}

std::shared_ptr<ListViewItemLayout>
BasicListViewItemFactory::makeView(const std::shared_ptr<ListViewItemLayout>& pReusable,
                                   const std::shared_ptr<ListViewContainer>& pContainer, std::uint32_t index,
                                   const engine::Color3B& disabledColor)
{
    // The container gives only a weak reference, so the list is locked here and the shared pointer
    // keeps it, and pEntry with it, alive until the refresh is done.
    const std::shared_ptr<List> pList = pContainer ? pContainer->getList().lock() : nullptr;
    const ListItem* pEntry = pList ? pList->getSelectedAt(index) : nullptr;
    if (!pEntry) {
        return nullptr;
    }
    std::shared_ptr<ListViewItemLayout> pView = pReusable;
    if (!pView) {
        pView = cc_make_shared(ListViewItemLayout::create());
        if (!pView) {
            return nullptr;
        }
        pView->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        // The colour is set only on creation. A reused view keeps the one it was made with, so
        // views should not pass between factories that use different colours.
        pView->setDisabledColor(disabledColor);
    }
    pView->refresh(*pEntry);
    return pView;
}

engine::Rect
BasicListViewItemFactory::calculateViewSize(const engine::Vec2& position,
                                            const std::shared_ptr<ListViewContainer>& /*pContainer*/,
                                            std::uint32_t /*index*/)
{
    return viewRect(position);
}

engine::Rect BasicListViewItemFactory::viewRect(const engine::Vec2& position)
{
    const engine::Size& size = ui_common::getItemIconSetting().size;
    return engine::Rect(position.x, position.y, size.width, size.height);
}

} // namespace jqv::sixth_sense
