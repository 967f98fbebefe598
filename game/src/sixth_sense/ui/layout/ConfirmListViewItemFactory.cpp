/*
 * Forwards both view creation and sizing to the static helpers of BasicListViewItemFactory,
 * differing from it only in the disabled colour.
 */
#include "sixth_sense/ui/layout/ConfirmListViewItemFactory.h"

#include "sixth_sense/ui/layout/BasicListViewItemFactory.h"

namespace jqv::sixth_sense {

std::shared_ptr<ListViewItemLayout>
ConfirmListViewItemFactory::createView(const std::shared_ptr<ListViewItemLayout>& pReusable,
                                       const std::shared_ptr<ListViewContainer>& pContainer,
                                       std::uint32_t index)
{
    // White is the neutral tint: multiplying by 255 of 255 in each channel leaves the icon's
    // colours as they are. It reaches new views only, not reused ones.
    return BasicListViewItemFactory::makeView(pReusable, pContainer, index, engine::Color3B(255, 255, 255));
}

engine::Rect
ConfirmListViewItemFactory::calculateViewSize(const engine::Vec2& position,
                                              const std::shared_ptr<ListViewContainer>& /*pContainer*/,
                                              std::uint32_t /*index*/)
{
    return BasicListViewItemFactory::viewRect(position);
}

} // namespace jqv::sixth_sense
