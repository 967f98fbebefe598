#pragma once

#include "sixth_sense/ui/layout/ListViewItemFactory.h"

#include "engine/math/Color3B.h"

namespace jqv::sixth_sense {

// The item grid's views: one icon view per selected entry, of the item icon's size, greyed with the
// settings' disabled colour when an entry cannot be equipped.
class BasicListViewItemFactory final : public ListViewItemFactory {
public:
    std::shared_ptr<ListViewItemLayout> createView(const std::shared_ptr<ListViewItemLayout>& pReusable,
                                                   const std::shared_ptr<ListViewContainer>& pContainer,
                                                   std::uint32_t index) override;
    engine::Rect calculateViewSize(const engine::Vec2& position,
                                   const std::shared_ptr<ListViewContainer>& pContainer,
                                   std::uint32_t index) override;

    // The view of the entry at the index, a new one tinted with the colour when nothing is reusable;
    // null when the list is gone or the index is past its selection.
    static std::shared_ptr<ListViewItemLayout> makeView(const std::shared_ptr<ListViewItemLayout>& pReusable,
                                                        const std::shared_ptr<ListViewContainer>& pContainer,
                                                        std::uint32_t index,
                                                        const engine::Color3B& disabledColor);
    // The icon's size at the position.
    static engine::Rect viewRect(const engine::Vec2& position);
};

} // namespace jqv::sixth_sense
