#pragma once

#include "ChatViewFixture.h"

#include "chat/ChatLog.h"
#include "chat/ChatMessageBox.h"
#include "chat/ChatSystem.h"
#include "chat/Range.h"
#include "chat/chatlog/DirectChatListRecord.h"
#include "chat/chatlog/DirectChatLogSelectWindow.h"
#include "chat/chatlog/DirectChatTargetSelectWindow.h"
#include "chat/stamp/gui/StampIcon.h"
#include "chat/stamp/gui/StampListWindow.h"

#include <memory>
#include <string>
#include <vector>

// The parts the direct chat windows' and their rows' layouts leave out; none when empty.
struct DirectChatLayouts {
    std::string logSelectorLeftOut;
    std::string targetSelectorLeftOut;
    std::string recordLeftOut;
};

// Direct chat over a running chat system of the own character 101, with the layouts of the two
// selection windows and their rows and of the stamp list; Bob and Carol are in the system's character
// cache.
class DirectChatFixture : public ChatViewFixture {
public:
    // The selection windows' and the stamp list's layouts and pictures.

    static void addLayouts(resourcetest::StorageContents& package, const DirectChatLayouts& layouts)
    {
        package
            .file(jqv::DirectChatLogSelectWindow::kLayoutPath,
                  layoutWithout("direct_chat_log_selector.lua", layouts.logSelectorLeftOut))
            .file(jqv::DirectChatTargetSelectWindow::kLayoutPath,
                  layoutWithout("direct_chat_target_selector.lua", layouts.targetSelectorLeftOut))
            .file(jqv::DirectChatListRecord::kLayoutPath,
                  layoutWithout("DirectChatListRecord.lua", layouts.recordLeftOut))
            .file("gui/Chat/frame.png", white(40, 40))
            .file("gui/Chat/chat_direct_base02.png", png(612, 80, engine::Color4B(90, 110, 150, 255)))
            .file("gui/Chat/chat_direct_button04.png", png(60, 60, engine::Color4B(240, 200, 80, 255)))
            .file("gui/common_base/chat_direct_parts03.png", png(40, 40, engine::Color4B(230, 230, 240, 255)))
            .file("gui/Chat/chat_direct_parts04.png", png(20, 20, engine::Color4B(200, 80, 80, 255)))
            .file(jqv::stamp::StampListWindow::kLayoutPath, layout("stamp_list.lua"))
            .file(jqv::stamp::StampIcon::kLayoutPath, layout("stamp_icon.lua"))
            .file("gui/Chat/stamp/bg.png", png(8, 8, engine::Color4B(0, 0, 0, 96)))
            .file("gui/Chat/stamp/page.png", white(16, 32))
            .file("icon/stamp/stamp_05.png", png(100, 100, engine::Color4B(120, 200, 255, 255)));
    }

protected:
    explicit DirectChatFixture(const DirectChatLayouts& layouts = DirectChatLayouts())
        : ChatViewFixture([layouts](resourcetest::StorageContents& package) { addLayouts(package, layouts); })
    {
        jqv::chat::ChatSystem::initialize(kOwn);
        const auto pBox = jqv::chat::ChatSystem::getCharInfoBox();
        pBox->updateCharInfo(kBob, "Bob", jqv::ShapeInfo());
        pBox->updateCharInfo(kCarol, "Carol", jqv::ShapeInfo());
        pBox->updateCharInfo(kOwn, "Me", jqv::ShapeInfo());
    }

    ~DirectChatFixture() override
    {
        jqv::gui::WindowManager::terminateAllWindowSync();
        jqv::chat::ChatSystem::terminate();
    }

    // A message of the conversation with the partner reaches every log; a notice first makes its
    // log unread from its first merge, as the server's chat notice does.
    void receiveFrom(std::uint64_t partner, const std::string& text)
    {
        jqv::chat::ChatSystem::S_GMCL_CHAT(jqv::chat::Group({1, kOwn}), partner, "", text);
        ++m_lastId;
        std::vector<std::shared_ptr<jqv::chat::MessageOne>> messages{
            normal(partner, jqv::chat::Group({1, kOwn}), text, m_lastId)};
        jqv::chat::ChatSystem::getMessageBox()->onRequestShow(jqv::chat::Group(), jqv::chat::Range(),
                                                              messages);
    }

    static std::shared_ptr<jqv::chat::ChatLog> conversation(std::uint64_t partner)
    {
        return jqv::chat::ChatSystem::getGroupChatLog(jqv::chat::Group({1, partner}));
    }

    std::uint64_t m_lastId = kNow;
};
