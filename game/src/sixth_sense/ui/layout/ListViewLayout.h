#pragma once

#include "sixth_sense/ui/layout/ListViewItemLayout.h"

#include "engine/base/RefPtr.h"

#include <memory>

namespace jqv::gui {
class GridView;
}

namespace jqv::sixth_sense {

class ListViewContainer;
class ListViewItemFactory;

// Binds a grid view to an item list: its views come from the factory, its data from the container,
// and every view, shown now or later, gets the select and select detail callbacks.
class ListViewLayout {
public:
    explicit ListViewLayout(engine::RefPtr<gui::GridView> pGridView);
    virtual ~ListViewLayout() = default;
    ListViewLayout(const ListViewLayout&) = delete;
    ListViewLayout& operator=(const ListViewLayout&) = delete;

    void setFactory(const std::shared_ptr<ListViewItemFactory>& pFactory);
    void setContainer(const std::shared_ptr<ListViewContainer>& pContainer);
    void setSelectCallback(ListViewItemLayout::SelectCallback callback);
    void setSelectDetailCallback(ListViewItemLayout::SelectCallback callback);

    gui::GridView* getGridView() const { return m_pGridView.get(); }

private:
    // The views the grid shows now.
    std::vector<ListViewItemLayout*> shownViews() const;

    engine::RefPtr<gui::GridView> m_pGridView;
    ListViewItemLayout::SelectCallback m_selectCallback;
    ListViewItemLayout::SelectCallback m_selectDetailCallback;
};

} // namespace jqv::sixth_sense
