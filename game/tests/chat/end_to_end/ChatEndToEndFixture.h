#pragma once

// The chat against the local login world's game server and a chat API on its web server, on
// 127.0.0.1, with the start-up's chat, stamp, community, versus and face icon ports installed: the
// chat API answers each question from what the test has posted, and records every question with its
// text; the world's host entry names the chat and character APIs. The stage goes over any fixture of
// the harness: the chat views' (`ChatEndToEndFixture`) or the back HUD's with the field chat window.
#include "../../quest_gui/QuestGuiFixture.h"
#include "../ChatViewFixture.h"

#include "base/json11/Json.h"
#include "chat/ChatSystem.h"
#include "chat/port/ChatCommunityPort.h"
#include "chat/port/ChatOwnVersusPort.h"
#include "chat/port/ChatWindowPort.h"
#include "chat/stamp/StampManager.h"
#include "chat_window/ChatWindow.h"
#include "gui/port/FaceIconPort.h"
#include "network/webapi/BaseUrlSource.h"
#include "network/webapi/WebApi.h"
#include "quest_gui/telop/QuestProgressTelop.h"
#include "startup/adapters/chat/ChatCommunity.h"
#include "startup/adapters/chat/ChatOwnVersus.h"
#include "startup/adapters/gui/GuiFaceIcons.h"
#include "startup/adapters/hud/HudBackHudFeatures.h"
#include "startup/adapters/network/NetworkChat.h"
#include "startup/adapters/network/NetworkStamp.h"

#include "engine/net/CurlTransport.h"
#include "engine/net/HttpClient.h"
#include "game/testing/login/LoggedInGame.h"
#include "game/testing/port/ScopedPort.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"
#include "testing/http/HttpServer.h"
#include "testing/login/LocalLoginWorld.h"
#include "testing/peer/GameProcedureWriter.h"
#include "testing/peer/ScriptedPeer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace chate2e {

using Procedures = GmClProto::ClientGmClProtoProcedureBinaryGenerator;

class ApiBaseUrls : public jqv::webapi::BaseUrlSource {
public:
    explicit ApiBaseUrls(const testkit::HttpServer& web)
        : m_chat(web.url("/chat/")), m_character(web.url("/character/"))
    {
    }
    std::string baseUrl(jqv::webapi::ApiType api) const override
    {
        return api == jqv::webapi::ApiType::Character ? m_character : m_chat;
    }

private:
    std::string m_chat;
    std::string m_character;
};

class RecordingChatWindow : public jqv::ChatWindowPort {
public:
    explicit RecordingChatWindow(std::vector<std::uint32_t>& sent) : m_sent(sent) {}
    void sendStamp(std::uint32_t stampId) override { m_sent.push_back(stampId); }

private:
    std::vector<std::uint32_t>& m_sent;
};

// The group box of the own character: the one group 32.7 "Guild".
constexpr const char* kGroupBox =
    R"({"32.7":{"name":"Guild","last_update":1700000000,"posted_time":1700000000,)"
    R"("created_time":1690000000,"member_count":3,"owner":{"name":"Dan","sex":1}}})";

// A destination as the server writes it: the category, then three 64-bit parts, upper word first.
inline testkit::GameProcedureWriter& destination(testkit::GameProcedureWriter& writer, std::uint32_t category,
                                                 std::uint64_t channel)
{
    writer.u32(category)
        .u32(static_cast<std::uint32_t>(channel >> 32))
        .u32(static_cast<std::uint32_t>(channel));
    return writer.u32(0).u32(0).u32(0).u32(0);
}

inline std::string chatNotice(std::uint32_t category, std::uint64_t channel, std::int32_t sender,
                              const std::string& name, const std::string& text)
{
    testkit::GameProcedureWriter writer(Procedures::FUNCTION_ID_S_GMCL_CHAT);
    destination(writer, category, channel).i32(0).i32(sender).text(name).text(text);
    return writer.bytes();
}

// A restriction notice of the server (its start or its end) for a category, lifted at `until`.
inline std::string restriction(std::uint32_t procedureId, std::uint32_t category, std::uint32_t until)
{
    testkit::GameProcedureWriter writer(procedureId);
    writer.i32(0).i32(9).u32(category).u32(0).u32(until);
    return writer.bytes();
}

inline testkit::HttpAnswer reply(const std::string& body)
{
    testkit::HttpAnswer answer;
    answer.body = body;
    return answer;
}

template <class Base> class ChatEndToEndStage : public Base {
protected:
    // One question as the chat API saw it: the path posted to and the whole decoded list it came in.
    struct Question {
        std::string path;
        std::string kind;
        std::string group;
        std::string body;
    };

    template <class... Arguments>
    explicit ChatEndToEndStage(Arguments&&... arguments) : Base(std::forward<Arguments>(arguments)...)
    {
        engine::net::HttpClient::getInstance()->setTransport(std::make_unique<engine::net::CurlTransport>());
        m_world.addApiServer("chat", "/chat/");
        m_world.addApiServer("character", "/character/");
        for (const char* path : {"/chat/101", "/chat/946652400"}) {
            m_web.answerWith(
                path, [this](const testkit::HttpRecordedRequest& request) { return answerChat(request); });
        }
        m_web.answerWith("/character/detail/202", [](const testkit::HttpRecordedRequest&) {
            return reply(R"([{"cuid":"202","name":"Bob","sex":1}])");
        });
        m_web.answerWith("/character/detail/303", [](const testkit::HttpRecordedRequest&) {
            return reply(R"([{"cuid":"303","name":"Carol","sex":2}])");
        });
    }

    // As the in-game tear-down: the window, the system, then the stamps.
    ~ChatEndToEndStage() override
    {
        jqv::gui::WindowManager::terminateAllWindowSync();
        jqv::chat::ChatWindow::terminate();
        jqv::chat::ChatSystem::terminate();
        jqv::stamp::StampManager::terminate();
        m_game.network().terminate();
    }

    void startChat()
    {
        jqv::chat::ChatSystem::initialize(Base::kOwn);
        jqv::stamp::StampManager::initialize();
    }

    // The back HUD's caption of the active quest's progress, which the start-up's features make;
    // hidden while no quest runs.
    void addQuestCaption()
    {
        this->package()
            .file(jqv::QuestProgressTelop::kLayoutPath,
                  questgui::layout(
                      questgui::root({questgui::button("telopBtn"), questgui::label("labelMessage"),
                                      questgui::nineSlice("image9TelopBG", 400, 60)},
                                     480, 70)))
            .file(questgui::kFramePicture, Base::png(30, 30, engine::Color4B(20, 20, 60, 200)));
    }

    // One answer item per question, in order: the group box, last update times and messages of the
    // addresses the test has "posted" to, and the direct conversations.
    testkit::HttpAnswer answerChat(const testkit::HttpRecordedRequest& request)
    {
        std::string error;
        const std::string body = jqv::webapi::UrlDecode(request.body.substr(2));
        const json11::Json questions = json11::Json::parse(body, error);
        std::lock_guard<std::mutex> lock(m_mutex);
        std::string items;
        for (const json11::Json& question : questions.array_items()) {
            const std::string kind = question["x"].string_value();
            const std::string group = question["group"].string_value();
            m_questions.push_back({request.path(), kind, group, body});
            std::string answer = "[]";
            if (kind == "u") {
                const auto found = m_posted.find(group);
                answer = "[\"" + (found == m_posted.end() ? std::string("0") : found->second.first) + "\"]";
            } else if (kind == "s") {
                const auto found = m_posted.find(group);
                answer = found == m_posted.end() ? "[]" : "[" + found->second.second + "]";
            } else if (kind == "l" && group == "1") {
                answer = R"([{"id":"303","last_update":"1700000050"}])";
            } else if (kind == "h") {
                answer = m_groupBox;
            } else if (const auto found = m_kindAnswers.find(kind); found != m_kindAnswers.end()) {
                answer = found->second;
            }
            items += (items.empty() ? "" : ",") + std::string(R"({"status":200,"body":)") + answer + "}";
        }
        if (!m_failingStatuses.empty()) {
            testkit::HttpAnswer failure;
            failure.status = m_failingStatuses.front();
            m_failingStatuses.erase(m_failingStatuses.begin());
            return failure;
        }
        return reply("[" + items + "]");
    }

    void post(const std::vector<std::string>& groups, const std::string& time, const std::string& message)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const std::string& group : groups) {
            m_posted[group] = {time, message};
        }
    }

    // The next chat posts are answered with these statuses and no body, one each.
    void failNextChatPosts(const std::vector<int>& statuses)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_failingStatuses = statuses;
    }

    void answerGroupBoxWith(const std::string& body)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_groupBox = body;
    }

    // Every later question of the kind gets this answer item body.
    void answerKindWith(const std::string& kind, const std::string& body)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_kindAnswers[kind] = body;
    }

    std::vector<Question> questionRecords() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_questions;
    }

    // The questions asked so far as "kind group".
    std::vector<std::string> questions() const
    {
        std::vector<std::string> asked;
        for (const Question& question : questionRecords()) {
            asked.push_back(question.kind + " " + question.group);
        }
        return asked;
    }

    bool asked(const std::string& question) const
    {
        const std::vector<std::string> all = questions();
        return std::find(all.begin(), all.end(), question) != all.end();
    }

    // The decoded question lists posted to a path, in the order they were posted.
    std::vector<std::string> bodiesPostedTo(const std::string& path) const
    {
        std::vector<std::string> bodies;
        for (const Question& question : questionRecords()) {
            if (question.path == path && (bodies.empty() || bodies.back() != question.body)) {
                bodies.push_back(question.body);
            }
        }
        return bodies;
    }

    std::size_t countAsked(const std::string& question) const
    {
        const std::vector<std::string> all = questions();
        return static_cast<std::size_t>(std::count(all.begin(), all.end(), question));
    }

    // A bare account login on the world's game server, without the login flow.
    void login() { m_game.login(); }

    testkit::ScopedPort<jqv::ChatPort> m_chatPort{std::make_unique<jqv::NetworkChat>()};
    testkit::ScopedPort<jqv::StampPort> m_stampPort{std::make_unique<jqv::NetworkStamp>()};
    testkit::ScopedPort<jqv::BackHudFeaturesPort> m_features{std::make_unique<jqv::HudBackHudFeatures>()};
    // The own character's party, black list and versus team, and the speakers' face icons.
    testkit::ScopedPort<jqv::ChatCommunityPort> m_community{std::make_unique<jqv::ChatCommunity>()};
    testkit::ScopedPort<jqv::ChatOwnVersusPort> m_versus{std::make_unique<jqv::ChatOwnVersus>()};
    testkit::ScopedPort<jqv::FaceIconPort> m_faceIcons{std::make_unique<jqv::GuiFaceIcons>()};
    std::vector<std::uint32_t> m_sentStamps;
    testkit::ScopedPort<jqv::ChatWindowPort> m_chatWindow{
        std::make_unique<RecordingChatWindow>(m_sentStamps)};
    testkit::LocalLoginWorld m_world;
    testkit::HttpServer& m_web = m_world.web();
    testkit::ScopedPort<jqv::webapi::BaseUrlSource> m_urls{std::make_unique<ApiBaseUrls>(m_web)};
    testkit::ScriptedPeer& m_peer = m_world.game();
    testkit::LoggedInGame m_game{this->harness(), m_peer};

private:
    // Guards the posted messages, the group box and kind answers, the failures and the questions, read and
    // written on the server's thread.
    mutable std::mutex m_mutex;
    std::map<std::string, std::pair<std::string, std::string>> m_posted;
    std::string m_groupBox = "[]";
    std::map<std::string, std::string> m_kindAnswers;
    std::vector<int> m_failingStatuses;
    std::vector<Question> m_questions;
};

class ChatEndToEndFixture : public ChatEndToEndStage<ChatViewFixture> {
protected:
    explicit ChatEndToEndFixture(const PackageAdditions& additions = nullptr) : ChatEndToEndStage(additions)
    {
    }
};

} // namespace chate2e
