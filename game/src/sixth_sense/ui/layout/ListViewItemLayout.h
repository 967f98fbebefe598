#pragma once

#include "sixth_sense/ListItem.h"

#include "gui/Component.h"

#include "engine/base/RefPtr.h"
#include "engine/math/Color3B.h"

#include <functional>
#include <string>

namespace jqv::gui {
class Button;
class EventArgs;
} // namespace jqv::gui

namespace jqv::sixth_sense {

class ItemIcon;

// The view of one list entry in an item grid: its icon as a button, tinted when it cannot be
// equipped. A tap selects it and a hold asks for its detail, both only for an entry that is owned.
class ListViewItemLayout : public gui::Component {
public:
    using SelectCallback = std::function<void(engine::RefPtr<ListViewItemLayout>)>;

    static ListViewItemLayout* create();

    bool init() override;
    virtual void refresh(const ListItem& entry);
    void onEnter() override;
    void onExit() override;
    void onClicked(gui::Component* pSender, gui::EventArgs* pArgs);
    void onHold(gui::Component* pSender, gui::EventArgs* pArgs);

    void setSelectCallback(SelectCallback callback) { m_selectCallback = std::move(callback); }
    void setSelectDetailCallback(SelectCallback callback) { m_selectDetailCallback = std::move(callback); }
    void setDisabledColor(const engine::Color3B& color) { m_disabledColor = color; }
    const engine::Color3B& getDisabledColor() const { return m_disabledColor; }
    ItemIcon* getItemIcon() const { return m_pItemIcon.get(); }
    gui::Button* getTouchButton() const { return m_touchButton.get(); }
    const ListItem& getListItem() const { return m_listItem; }

protected:
    ListViewItemLayout() = default;
    ~ListViewItemLayout() override;

private:
    std::string impossibleIconPath(int state) const;
    // Logs the touch and calls the callback when the entry can be chosen.
    void select(bool detail, const SelectCallback& callback);

    engine::RefPtr<ItemIcon> m_pItemIcon;
    engine::RefPtr<gui::Button> m_touchButton;
    engine::Color3B m_disabledColor;
    ListItem m_listItem;
    SelectCallback m_selectCallback;
    SelectCallback m_selectDetailCallback;
};

} // namespace jqv::sixth_sense
