#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

#include <cstdint>
#include <memory>

namespace jqv::sixth_sense {

class ListViewContainer;
class ListViewItemLayout;

// Makes and sizes the views of an item list. Owned by shared pointers of the concrete type.
class ListViewItemFactory {
public:
    // The reusable view refreshed with the entry at the index, or a new one; null past the end.
    virtual std::shared_ptr<ListViewItemLayout>
    createView(const std::shared_ptr<ListViewItemLayout>& pReusable,
               const std::shared_ptr<ListViewContainer>& pContainer, std::uint32_t index) = 0;
    virtual engine::Rect calculateViewSize(const engine::Vec2& position,
                                           const std::shared_ptr<ListViewContainer>& pContainer,
                                           std::uint32_t index) = 0;

protected:
    ListViewItemFactory() = default;
    ListViewItemFactory(const ListViewItemFactory&) = default;
    ListViewItemFactory& operator=(const ListViewItemFactory&) = default;
    ~ListViewItemFactory() = default;
};

} // namespace jqv::sixth_sense
