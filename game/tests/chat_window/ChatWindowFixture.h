#pragma once

#include "../hud/BackHudFixture.h"
#include "ChatWindowPictures.h"

#include "base/time/GameTimer.h"
#include "character/OwnManager.h"
#include "chat/ChatInputLockManager.h"
#include "chat/ChatSystem.h"
#include "chat_window/ChannelTab.h"
#include "chat_window/ChatWindow.h"
#include "gui/FaceIcon.h"
#include "gui/NotifyUpdateIcon.h"
#include "gui/TextInput.h"

#include <string>

// The field chat window of character 101 over a running chat system, above the back HUD's footer,
// with the window's pictures (the tab icon of type t and state s is (20 + t) x (20 + s) points) and
// the chat texts; the world chat's cool-down is 10 s.
class ChatWindowFixture : public BackHudFixture {
protected:
    static constexpr std::uint64_t kOwn = 101;
    static constexpr std::int64_t kNow = 1700000000;

    ChatWindowFixture()
    {
        addTable("chat_text", R"({"chatText": {"enablechat": "Say something",
            "world_chat_send_confirm": "Send to everyone?", "disablechat_stamp": "No stamps here",
            "direct_chat_target_name_prefix": "To ",
            "error_popup": {"world_time_limit": "Wait %d s", "group_join_group": "Join a group",
                "party_join_party": "Join a party", "direct_select_target": "Choose someone",
                "lock_time_limit_minutes": "Locked %d min", "lock_time_limit_hour": "Locked %d h",
                "lock_time_limit_day": "Locked %d d"}}})");
        addTable("chat_option", R"({"chatOption": {"world_chat": {"request_interval": 10000}}})");
        addChatWindowPictures(package(), [](int width, int height, const engine::Color4B& color) {
            return png(width, height, color);
        });
        jqv::GameTimer::initialize();
        jqv::GameTimer::sync(kNow, 0);
        jqv::OwnManager::initialize();
        jqv::OwnManager::getInstance()->setLoginCUID(kOwn);
    }

    ~ChatWindowFixture() override
    {
        jqv::chat::ChatWindow::terminate();
        jqv::chat::ChatSystem::terminate();
        const auto pLocks = jqv::chat::ChatInputLockManager::getInstance();
        for (auto channel : {jqv::chat::Channel::World, jqv::chat::Channel::Area, jqv::chat::Channel::Group,
                             jqv::chat::Channel::Party, jqv::chat::Channel::Direct}) {
            pLocks->unlockNotify(channel, 0);
        }
        pLocks->clearCallbackOnChanged();
        jqv::OwnManager::terminate();
        jqv::GameTimer::terminate();
    }

    // The back HUD, then the chat system and the window; false when either is missing.
    bool startChat()
    {
        if (!startHud()) {
            return false;
        }
        jqv::chat::ChatSystem::initialize(kOwn);
        jqv::chat::ChatWindow::initialize();
        harness().step(1);
        return window() != nullptr;
    }

    static jqv::chat::ChatWindow* window() { return jqv::chat::ChatWindow::getInstance().get(); }

    static bool isInputEnabled() { return hud().getChatInput()->isTouchEnabled(); }
    static bool isStampEnabled() { return hud().getStampButton()->isEnabled(); }

    // The pop-up that a touch on the disabled input box shows.
    std::string disabledText()
    {
        tapOn(hud().getDisabledChatButton());
        harness().runFor(0.5);
        std::string text = popUpText();
        NotifyWindow::clearSelectLayerWindow(NotifyWindow::kNotifyWindowType_Normal);
        return text;
    }

    void showPage(int index)
    {
        tapOn(window()->getTabs()[static_cast<std::size_t>(index)].get());
        harness().runFor(0.5);
    }
};
