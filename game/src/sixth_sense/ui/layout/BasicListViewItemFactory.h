#pragma once

#include "sixth_sense/ui/layout/ListViewItemFactory.h"

#include "engine/math/Color3B.h"

namespace jqv::sixth_sense {

// The item grid's views: one icon view per selected entry, of the item icon's size, greyed with the
// settings' disabled colour when an entry cannot be equipped.
class BasicListViewItemFactory : public ListViewItemFactory {
public:
    std::shared_ptr<ListViewItemLayout> createView(const std::shared_ptr<ListViewItemLayout>& pReusable,
                                                   const std::shared_ptr<ListViewContainer>& pContainer,
                                                   std::uint32_t index) override;
    engine::Rect calculateViewSize(const engine::Vec2& position, const std::shared_ptr<ListViewContainer>& pContainer,
                                   std::uint32_t index) override;

protected:
    // The tint of the views this factory makes.
    virtual engine::Color3B disabledColor() const;
};

} // namespace jqv::sixth_sense
