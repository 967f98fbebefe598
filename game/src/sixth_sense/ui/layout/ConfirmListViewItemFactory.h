/*
 * Declares a list view factory that keeps no state of its own and differs from the item grid's
 * factory in the colour given to disabled entries.
 */
#pragma once

#include "sixth_sense/ui/layout/ListViewItemFactory.h"

namespace jqv::sixth_sense {

// The confirmation window's views: those of the item grid, but never greyed.
class ConfirmListViewItemFactory final : public ListViewItemFactory {
public:
    // Null when the list has gone or the index has no selected entry.
    std::shared_ptr<ListViewItemLayout> createView(const std::shared_ptr<ListViewItemLayout>& pReusable,
                                                   const std::shared_ptr<ListViewContainer>& pContainer,
                                                   std::uint32_t index) override;
    // Only the position matters to the result; container and index are ignored.
    engine::Rect calculateViewSize(const engine::Vec2& position,
                                   const std::shared_ptr<ListViewContainer>& pContainer,
                                   std::uint32_t index) override;
};

} // namespace jqv::sixth_sense
