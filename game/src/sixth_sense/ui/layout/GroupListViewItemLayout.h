#pragma once

#include "sixth_sense/SixthSenseTypes.h"

#include "gui/Component.h"

#include "engine/base/RefPtr.h"

#include <functional>

namespace jqv::gui {
class Button;
class EventArgs;
} // namespace jqv::gui

namespace jqv::sixth_sense {

class Group;
class GroupBanner;

// The view of one group in the group list: its banner as a button, drawn smaller while pressed.
class GroupListViewItemLayout : public gui::Component {
public:
    using SelectCallback = std::function<void(engine::RefPtr<GroupListViewItemLayout>)>;

    static constexpr float kHighlightedScale = 0.9f;

    static GroupListViewItemLayout* create();

    bool init() override;
    // Nothing happens for the group already shown.
    virtual void refresh(const Group& group);
    void onEnter() override;
    void onExit() override;
    void onClicked(gui::Component* pSender, gui::EventArgs* pArgs);
    void setSelectCallback(SelectCallback callback) { m_selectCallback = std::move(callback); }

    gui::Button* getTouchButton() const { return m_touchButton.get(); }
    GroupBanner* getNormalBanner() const { return m_pNormalBanner.get(); }
    GroupBanner* getHighlightedBanner() const { return m_pHighlightedBanner.get(); }
    const GroupID& getGroupID() const { return m_groupID; }

protected:
    GroupListViewItemLayout() = default;
    ~GroupListViewItemLayout() override;

private:
    engine::RefPtr<gui::Button> m_touchButton;
    engine::RefPtr<GroupBanner> m_pNormalBanner;
    engine::RefPtr<GroupBanner> m_pHighlightedBanner;
    GroupID m_groupID;
    SelectCallback m_selectCallback;
};

} // namespace jqv::sixth_sense
