/*
 * Supplies the views of a group list by filling a recycled view, or a newly created one, with the
 * group at the requested index. The rectangle of a view depends only on the given position and the
 * banner setting, so every index has the same size.
 */
#include "sixth_sense/ui/layout/BasicGroupListViewItemFactory.h"

#include "sixth_sense/ui/layout/GroupListViewContainer.h"
#include "sixth_sense/ui/layout/GroupListViewItemLayout.h"
#include "sixth_sense/ui/ui_common.h"

#include "base/object/CCMakeShared.h"

namespace jqv::sixth_sense {

std::shared_ptr<GroupListViewItemLayout>
BasicGroupListViewItemFactory::createView(const std::shared_ptr<GroupListViewItemLayout>& pReusable,
                                          const std::shared_ptr<GroupListViewContainer>& pContainer,
                                          std::uint32_t index)
{
    // This check must come before getGroups is indexed below, which has no bounds check of its
    // own.
    if (!pContainer || index >= pContainer->getDataCount()) {
        return nullptr;
    }
    std::shared_ptr<GroupListViewItemLayout> pView =
        pReusable ? pReusable : cc_make_shared(GroupListViewItemLayout::create());
    // Recycled and new views alike are refreshed, since a recycled one still shows its former
    // group.
    if (pView) {
        pView->refresh(pContainer->getGroups()[index]);
    }
    return pView;
}

engine::Rect BasicGroupListViewItemFactory::calculateViewSize(
    const engine::Vec2& position, const std::shared_ptr<GroupListViewContainer>& /*pContainer*/,
    std::uint32_t /*index*/)
{
    const engine::Size& size = ui_common::getGroupBannerSetting().size;
    return engine::Rect(position.x, position.y, size.width, size.height);
}

} // namespace jqv::sixth_sense
