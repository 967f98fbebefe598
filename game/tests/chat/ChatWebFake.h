#pragma once

#include "network/webapi/BaseUrlSource.h"
#include "network/webapi/WebApi.h"

#include "engine/testing/FakeTransport.h"
#include "engine/testing/Harness.h"
#include "game/testing/port/ScopedPort.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace chattest {

// The chat and character web APIs answered in process by the harness's fake transport: every
// request is recorded (method, path under the API, decoded body) and answered by the test's handler.
class ChatWebFake {
public:
    struct Request {
        bool post = false;
        std::string path;
        std::string body;
    };
    struct Answer {
        int status = 200;
        std::string body;
    };
    using Handler = std::function<Answer(const Request&)>;

    static constexpr const char* kChatBase = "http://chat.test/chat/";
    static constexpr const char* kCharacterBase = "http://chat.test/character/";

    explicit ChatWebFake(engine::testing::Harness& harness) { attach(harness.http()); }

    // Records and answers the exchanges of another fake transport too, for a test whose HTTP client
    // was made anew.
    void attach(engine::testing::FakeTransport& transport)
    {
        transport.setHandler([this](const engine::net::HttpExchange& exchange) {
            Request request;
            request.post = exchange.method == engine::net::HttpRequest::Method::Post;
            request.path = exchange.url.substr(std::string("http://chat.test").size());
            request.body = jqv::webapi::UrlDecode(std::string(exchange.body.begin(), exchange.body.end()));
            m_requests.push_back(request);
            const Answer answer = m_handler ? m_handler(request) : Answer{404, ""};
            return engine::net::HttpResponse(true, answer.status,
                                             std::vector<char>(answer.body.begin(), answer.body.end()));
        });
    }

    void setHandler(Handler handler) { m_handler = std::move(handler); }
    const std::vector<Request>& requests() const { return m_requests; }
    std::size_t count() const { return m_requests.size(); }

    // One chat answer item.
    static std::string item(const std::string& body, int status = 200)
    {
        return "{\"status\":" + std::to_string(status) + ",\"body\":" + body + "}";
    }

private:
    class Urls : public jqv::webapi::BaseUrlSource {
    public:
        std::string baseUrl(jqv::webapi::ApiType api) const override
        {
            return api == jqv::webapi::ApiType::Character ? kCharacterBase : kChatBase;
        }
    };

    testkit::ScopedPort<jqv::webapi::BaseUrlSource> m_urls{std::make_unique<Urls>()};
    Handler m_handler;
    std::vector<Request> m_requests;
};

} // namespace chattest
