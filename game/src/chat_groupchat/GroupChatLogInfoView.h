#pragma once

#include "chat/ChatMessageBox.h"
#include "chat/Group.h"
#include "gui/Component.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace jqv {

class ShapeInfo;
class ScrollDataContainer;

namespace gui {
class Button;
class FaceIcon;
class Group;
class Image;
class Label;
class NotifyUpdateIcon;
} // namespace gui

// One row of the group selection list: the owner's face, the group's name, the time of its last
// message, its member count and a mark for unread messages; or the row that creates a new group.
class GroupChatLogInfoView : public gui::Component {
public:
    static constexpr const char* kLayoutFile = "gui/Chat/group_chat_info_view.lua";
    static constexpr float kWidth = 590.0F;
    static constexpr float kHeight = 118.0F;

    static GroupChatLogInfoView* create();
    static engine::Rect calculateSize(const engine::Vec2& position,
                                      std::shared_ptr<ScrollDataContainer>& container, std::uint32_t index);

    bool init() override;
    void onEnter() override;
    void onExit() override;

    void setInfo(const chat::Group& group, const ShapeInfo& ownerShape, const std::string& name,
                 std::uint64_t lastUpdateTime, unsigned memberCount, unsigned memberLimit,
                 std::function<void()> onTap, std::function<void()> onHold);
    void setNew(unsigned memberLimit, std::function<void()> onTap);
    // True when the row's group has unread messages.
    bool isNeedToShowNotify() const;
    void showNotifyUpdateIcon(const chat::ChatMessageBox::EventParam& param);
    bool isNewRecord() const { return m_isNewRecord; }
    bool isNotifyShown() const;

protected:
    GroupChatLogInfoView() = default;
    ~GroupChatLogInfoView() override;

private:
    void onTap(gui::Component* pSender, gui::EventArgs* pArgs);
    void onHold(gui::Component* pSender, gui::EventArgs* pArgs);
    void showRow();
    void setLabel(gui::Label* pLabel, const std::string& text);

    chat::Group m_group;
    engine::RefPtr<gui::Component> m_pLayout;
    gui::Button* m_pBackground = nullptr;
    gui::FaceIcon* m_pFaceIcon = nullptr;
    gui::Group* m_pFaceIconBase = nullptr;
    gui::Image* m_pNewIcon = nullptr;
    gui::Label* m_pGroupName = nullptr;
    gui::Label* m_pLastUpdateTime = nullptr;
    gui::Label* m_pMemberCount = nullptr;
    gui::NotifyUpdateIcon* m_pNotifyIcon = nullptr;
    std::function<void()> m_onTap;
    std::function<void()> m_onHold;
    bool m_isNewRecord = false;
    // The message box the row listens to while on stage.
    std::weak_ptr<chat::ChatMessageBox> m_pListenedBox;
};

} // namespace jqv
