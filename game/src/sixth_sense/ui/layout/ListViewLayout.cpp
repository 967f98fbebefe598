/*
 * Connects a grid view to a factory, a data container and two touch callbacks.
 * ListViewLayout::setFactory installs functions that the grid calls whenever it needs a view or
 * its size. Callbacks are stored here, copied into views as the grid requests them, and pushed to
 * the rows already shown when they change, so the setters can be called in either order.
 */
#include "sixth_sense/ui/layout/ListViewLayout.h"

#include "sixth_sense/ui/layout/ListViewContainer.h"
#include "sixth_sense/ui/layout/ListViewItemFactory.h"

#include "base/logging/Log.h"
#include "gui/GridView.h"

namespace jqv::sixth_sense {

ListViewLayout::ListViewLayout(engine::RefPtr<gui::GridView> pGridView) : m_pGridView(std::move(pGridView))
{
    // A missing grid is logged, not fatal: the methods below check for it and do nothing.
    if (!m_pGridView) {
        log::push(log::System, log::Critical, "Assert failed: %s", "gridView is null.");
    }
}

void ListViewLayout::setFactory(const std::shared_ptr<ListViewItemFactory>& pFactory)
{
    if (!pFactory) {
        log::push(log::System, log::Critical, "Assert failed: %s", "factory is null.");
    }
    if (!m_pGridView) {
        return;
    }
    // Holds the factory by shared pointer but this object by plain pointer, so the layout must be
    // alive whenever the grid asks for a view. The callbacks are read at that moment, not when the
    // factory is set.
    m_pGridView->setCreateRenderComponentFunc(
        [pFactory, this](gui::Scroller::ComponentPtr& pRecycled, gui::Scroller::DataContainerPtr& pData,
                         std::uint32_t index) -> gui::Scroller::ComponentPtr {
            if (!pFactory) {
                return nullptr;
            }
            // The cast gives null for a recycled component of another type, and the factory then
            // makes a new view.
            const std::shared_ptr<ListViewItemLayout> pView =
                pFactory->createView(std::dynamic_pointer_cast<ListViewItemLayout>(pRecycled),
                                     std::dynamic_pointer_cast<ListViewContainer>(pData), index);
            if (pView) {
                pView->setSelectCallback(m_selectCallback);
                pView->setSelectDetailCallback(m_selectDetailCallback);
            }
            return pView;
        });
    // Needs only the factory, so it does not depend on this object.
    m_pGridView->setCalculateContentSizeFunc([pFactory](const engine::Vec2& position,
                                                        gui::Scroller::DataContainerPtr& pData,
                                                        std::uint32_t index) {
        return pFactory ? pFactory->calculateViewSize(
                              position, std::dynamic_pointer_cast<ListViewContainer>(pData), index)
                        : engine::Rect();
    });
}

void ListViewLayout::setContainer(const std::shared_ptr<ListViewContainer>& pContainer)
{
    if (!m_pGridView) {
        return;
    }
    m_pGridView->setDataContainer(pContainer);
    m_pGridView->invalidateContainer();
}

std::vector<ListViewItemLayout*> ListViewLayout::shownViews() const
{
    std::vector<ListViewItemLayout*> views;
    if (m_pGridView) {
        for (const gui::Scroller::Row& row : m_pGridView->getRows()) {
            // Rows with no component or with another type are skipped. The pointers own nothing
            // and are meant for immediate use.
            if (auto* pView = dynamic_cast<ListViewItemLayout*>(row.second.get())) {
                views.push_back(pView);
            }
        }
    }
    return views;
}

void ListViewLayout::setSelectCallback(ListViewItemLayout::SelectCallback callback)
{
    // Stored first for views made later, then handed to those on screen.
    m_selectCallback = std::move(callback);
    for (ListViewItemLayout* pView : shownViews()) {
        pView->setSelectCallback(m_selectCallback);
    }
}

void ListViewLayout::setSelectDetailCallback(ListViewItemLayout::SelectCallback callback)
{
    m_selectDetailCallback = std::move(callback);
    for (ListViewItemLayout* pView : shownViews()) {
        pView->setSelectDetailCallback(m_selectDetailCallback);
    }
}

} // namespace jqv::sixth_sense
