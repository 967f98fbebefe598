#pragma once

#include "chat/ChatWebApiRequester.h"
#include "chat/chatlog/DirectChatSelectWindow.h"

#include <memory>
#include <vector>

namespace jqv {

// The player's direct conversations as the chat web API lists them, newest activity first, under
// an all button that stands for the summary of every direct message.
class DirectChatLogSelectWindow : public DirectChatSelectWindow {
public:
    static constexpr const char* kLayoutPath = "gui/Chat/direct_chat_log_selector.lua";

    // Autoreleased; null when the window cannot be set up.
    static DirectChatLogSelectWindow* create(const engine::Rect& rect,
                                             const std::shared_ptr<chat::ChatWebApiRequester>& pRequester,
                                             engine::Ref* pTarget, Callback callback);

    using DirectChatSelectWindow::init;
    bool init(const engine::Rect& rect, const std::shared_ptr<chat::ChatWebApiRequester>& pRequester,
              engine::Ref* pTarget, Callback callback);
    void callbackRequestDirectGroupList(const chat::Group& group,
                                        const std::vector<chat::ChatWebApiRequester::GroupListElement>& list);

private:
    DirectChatLogSelectWindow() = default;
    ~DirectChatLogSelectWindow() override = default;
};

} // namespace jqv
