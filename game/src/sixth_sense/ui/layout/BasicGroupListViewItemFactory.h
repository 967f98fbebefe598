#pragma once

#include "sixth_sense/ui/layout/GroupListViewItemFactory.h"

namespace jqv::sixth_sense {

// The group list's views: one banner view per group, of the group banner's size.
class BasicGroupListViewItemFactory final : public GroupListViewItemFactory {
public:
    std::shared_ptr<GroupListViewItemLayout>
    createView(const std::shared_ptr<GroupListViewItemLayout>& pReusable,
               const std::shared_ptr<GroupListViewContainer>& pContainer, std::uint32_t index) override;
    engine::Rect calculateViewSize(const engine::Vec2& position,
                                   const std::shared_ptr<GroupListViewContainer>& pContainer,
                                   std::uint32_t index) override;
};

} // namespace jqv::sixth_sense
