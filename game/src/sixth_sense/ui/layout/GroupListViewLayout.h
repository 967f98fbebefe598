#pragma once

#include "sixth_sense/ui/layout/GroupListViewItemLayout.h"

#include "engine/base/RefPtr.h"

#include <memory>

namespace jqv::gui {
class Scroller;
}

namespace jqv::sixth_sense {

class GroupListViewContainer;
class GroupListViewItemFactory;

// Binds a scroller to the group list: its views come from the factory, its data from the container,
// and every view, shown now or later, gets the select callback.
class GroupListViewLayout {
public:
    explicit GroupListViewLayout(engine::RefPtr<gui::Scroller> pScroller);
    virtual ~GroupListViewLayout() = default;
    GroupListViewLayout(const GroupListViewLayout&) = delete;
    GroupListViewLayout& operator=(const GroupListViewLayout&) = delete;

    void setFactory(const std::shared_ptr<GroupListViewItemFactory>& pFactory);
    void setContainer(const std::shared_ptr<GroupListViewContainer>& pContainer);
    void setSelectCallback(GroupListViewItemLayout::SelectCallback callback);

    gui::Scroller* getScroller() const { return m_pScroller.get(); }

private:
    engine::RefPtr<gui::Scroller> m_pScroller;
    GroupListViewItemLayout::SelectCallback m_selectCallback;
};

} // namespace jqv::sixth_sense
