/*
 * Declares the reusable member row, whose owner passes a tap callback to create, gives
 * calculateSize to a scroller to lay rows out, and calls setInfo for each member shown.
 */
#pragma once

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
class Label;
} // namespace gui

// One member of a group in the detail window: face, name and login state; a tap reports the member.
class GroupChatMemberView : public gui::Component {
public:
    static constexpr const char* kLayoutFile = "gui/Chat/group_chat_member_view.lua";
    // calculateSize and the row's content size both use these two values, which keeps the rows
    // from overlapping or leaving gaps.
    static constexpr float kWidth = 590.0F;
    static constexpr float kHeight = 118.0F;

    using TapCallback = std::function<void(std::uint64_t cuid)>;

    static GroupChatMemberView* create(TapCallback onTap);
    static engine::Rect calculateSize(const engine::Vec2& position,
                                      std::shared_ptr<ScrollDataContainer>& container, std::uint32_t index);

    using gui::Component::init;
    // Declaring this overload would hide the base class's init, which the using line above keeps
    // visible.
    bool init(TapCallback onTap);
    void onEnter() override;
    void onExit() override;

    void setInfo(std::uint64_t cuid, const ShapeInfo& shape, const std::string& name,
                 std::uint64_t lastLoginTime, std::uint64_t lastLogoutTime);
    void clearInfo();
    std::uint64_t getCuid() const { return m_cuid; }

protected:
    GroupChatMemberView() = default;
    ~GroupChatMemberView() override;

private:
    void onTap(gui::Component* pSender, gui::EventArgs* pArgs);

    // Zero until the first setInfo that finds a layout.
    std::uint64_t m_cuid = 0;
    engine::RefPtr<gui::Component> m_pLayout;
    // This and the other bare pointers refer to components inside m_pLayout and own nothing; a
    // part the layout lacks stays null. m_pFaceIcon is the exception in origin, as setInfo creates
    // it.
    gui::Button* m_pBackground = nullptr;
    gui::FaceIcon* m_pFaceIcon = nullptr;
    gui::Group* m_pFaceIconBase = nullptr;
    gui::Label* m_pName = nullptr;
    gui::Label* m_pLoginState = nullptr;
    TapCallback m_onTap;
};

} // namespace jqv
