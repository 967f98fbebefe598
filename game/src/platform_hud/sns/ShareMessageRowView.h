#pragma once

#include "gui/Component.h"
#include "platform_hud/sns/ShareMessageRow.h"

#include <functional>
#include <optional>

namespace jqv::gui {
class Button;
class EventArgs;
class Label;
} // namespace jqv::gui

namespace jqv::sns {

// One share message on screen; a tap on it hands its row to the callback.
class ShareMessageRowView : public gui::Component {
public:
    static constexpr const char* kLayoutFile = "gui/invitation/share_message_view.lua";

    using SelectCallback = std::function<void(const ShareMessageRow&)>;

    // Null, logged, when the layout cannot be made.
    static ShareMessageRowView* create();

    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Shows the row's message and keeps the row and the callback.
    void setMessage(const ShareMessageRow& row, SelectCallback callback);
    void onTap(gui::Component* pSender, gui::EventArgs* pArgs);

    const std::optional<ShareMessageRow>& getRow() const { return m_row; }

private:
    ShareMessageRowView() = default;

    // Children of the layout this view holds.
    gui::Component* m_pLayoutRoot = nullptr;
    gui::Label* m_pMessageLabel = nullptr;
    gui::Button* m_pBackgroundButton = nullptr;
    std::optional<ShareMessageRow> m_row;
    SelectCallback m_callback;
};

} // namespace jqv::sns
