/*
 * Connects a scroller to a group container and to the factory that makes its row views. The
 * scroller calls the two functions installed by setFactory to build and measure rows; they cast
 * its generic data to the group types and pass it to the factory. The select callback is kept
 * here, handed to each view as it is built and to the existing rows when it changes.
 */
#include "sixth_sense/ui/layout/GroupListViewLayout.h"

#include "sixth_sense/ui/layout/GroupListViewContainer.h"
#include "sixth_sense/ui/layout/GroupListViewItemFactory.h"

#include "base/logging/Log.h"
#include "gui/Scroller.h"

namespace jqv::sixth_sense {

GroupListViewLayout::GroupListViewLayout(engine::RefPtr<gui::Scroller> pScroller)
    : m_pScroller(std::move(pScroller))
{
    // A null scroller is only logged; the setters check for it and leave the scroller work out.
    if (!m_pScroller) {
        log::push(log::System, log::Critical, "Assert failed: %s", "scroller is null.");
    }
}

void GroupListViewLayout::setFactory(const std::shared_ptr<GroupListViewItemFactory>& pFactory)
{
    if (!pFactory) {
        log::push(log::System, log::Critical, "Assert failed: %s", "factory is null.");
    }
    if (!m_pScroller) {
        return;
    }
    // The function shares ownership of the factory but holds this layout by plain pointer, so the
    // layout must outlive the scroller's use of it.
    m_pScroller->setCreateRenderComponentFunc(
        [pFactory, this](gui::Scroller::ComponentPtr& pRecycled, gui::Scroller::DataContainerPtr& pData,
                         std::uint32_t index) -> gui::Scroller::ComponentPtr {
            if (!pFactory) {
                return nullptr;
            }
            // With nothing to recycle, or a component of another type, the cast gives null and the
            // factory has no view to reuse.
            const std::shared_ptr<GroupListViewItemLayout> pView =
                pFactory->createView(std::dynamic_pointer_cast<GroupListViewItemLayout>(pRecycled),
                                     std::dynamic_pointer_cast<GroupListViewContainer>(pData), index);
            if (pView) {
                // Set on recycled views too, which may still hold an earlier callback.
                pView->setSelectCallback(m_selectCallback);
            }
            return pView;
        });
    m_pScroller->setCalculateContentSizeFunc([pFactory](const engine::Vec2& position,
                                                        gui::Scroller::DataContainerPtr& pData,
                                                        std::uint32_t index) {
        return pFactory ? pFactory->calculateViewSize(
                              position, std::dynamic_pointer_cast<GroupListViewContainer>(pData), index)
                        : engine::Rect();
    });
}

void GroupListViewLayout::setContainer(const std::shared_ptr<GroupListViewContainer>& pContainer)
{
    if (!m_pScroller) {
        return;
    }
    // The container is replaced first, so that the invalidation applies to the new data.
    m_pScroller->setDataContainer(pContainer);
    m_pScroller->invalidateContainer();
}

void GroupListViewLayout::setSelectCallback(GroupListViewItemLayout::SelectCallback callback)
{
    // Stored before the scroller check and read when a row is built, so rows made later get the
    // new callback.
    m_selectCallback = std::move(callback);
    if (!m_pScroller) {
        return;
    }
    const std::vector<gui::Scroller::Row> rows = m_pScroller->getRows();
    for (const gui::Scroller::Row& row : rows) {
        // Rows that are empty or hold another kind of component are skipped.
        if (auto* pView = dynamic_cast<GroupListViewItemLayout*>(row.second.get())) {
            pView->setSelectCallback(m_selectCallback);
        }
    }
}

} // namespace jqv::sixth_sense
