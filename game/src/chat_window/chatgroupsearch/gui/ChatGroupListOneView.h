#pragma once

#include "gui/Component.h"

#include "engine/base/RefPtr.h"
#include "engine/math/Size.h"

#include <functional>
#include <memory>

namespace jqv::gui {
class Button;
class EventArgs;
class LabelTTF;
} // namespace jqv::gui

namespace jqv::chat {

class GroupSearchGroupInfo;

// One found group in the search list: the owner's face, the name, the attribute labels, the
// creation date, the member counts and the description; a tap hands the group to the listener.
class ChatGroupListOneView : public gui::Component {
public:
    static constexpr const char* kLayoutFile = "gui/Chat/chat_group_search/chat_group_list_one.lua";
    static const engine::Size s_viewSize;

    using Listener = std::function<void(const std::shared_ptr<GroupSearchGroupInfo>&)>;

    // Autoreleased; null when the layout cannot be built.
    static ChatGroupListOneView* create();

    bool init() override;
    void onEnter() override;
    void onExit() override;

    void refresh(const std::shared_ptr<GroupSearchGroupInfo>& pInfo);
    void setEventListener(Listener listener) { m_listener = std::move(listener); }
    gui::Component* getWindow() const { return m_pWindow.get(); }
    const std::shared_ptr<GroupSearchGroupInfo>& getInfo() const { return m_pInfo; }
    void onSelectView(gui::Component* pComponent, gui::EventArgs* pArgs);

    // Scales the label down to fit its parent, never up.
    static void adjustLabelScale(gui::Component* pLabel);

protected:
    ChatGroupListOneView() = default;
    ~ChatGroupListOneView() override = default;

private:
    engine::RefPtr<gui::Component> m_pWindow;
    gui::Button* m_pButtonWindow = nullptr;
    std::shared_ptr<GroupSearchGroupInfo> m_pInfo;
    Listener m_listener;
};

} // namespace jqv::chat
