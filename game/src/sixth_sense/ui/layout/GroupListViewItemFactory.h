#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

#include <cstdint>
#include <memory>

namespace jqv::sixth_sense {

class GroupListViewContainer;
class GroupListViewItemLayout;

// Makes and sizes the views of a group list. Owned by shared pointers of the concrete type.
class GroupListViewItemFactory {
public:
    // The reusable view refreshed with the group at the index, or a new one; null past the end.
    virtual std::shared_ptr<GroupListViewItemLayout>
    createView(const std::shared_ptr<GroupListViewItemLayout>& pReusable,
               const std::shared_ptr<GroupListViewContainer>& pContainer, std::uint32_t index) = 0;
    virtual engine::Rect calculateViewSize(const engine::Vec2& position,
                                           const std::shared_ptr<GroupListViewContainer>& pContainer,
                                           std::uint32_t index) = 0;

protected:
    GroupListViewItemFactory() = default;
    GroupListViewItemFactory(const GroupListViewItemFactory&) = default;
    GroupListViewItemFactory& operator=(const GroupListViewItemFactory&) = default;
    ~GroupListViewItemFactory() = default;
};

} // namespace jqv::sixth_sense
