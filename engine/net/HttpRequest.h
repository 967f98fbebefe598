#pragma once

#include "engine/base/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace net {

class HttpResponse;

// One request for the HTTP client: method, URL, body bytes and the completion, which runs on the
// main thread with the answer.
class HttpRequest : public Ref {
public:
    enum class Method { Get, Post };
    using Completion = std::function<void(const HttpResponse& response)>;

    // Autoreleased.
    static HttpRequest* create();

    void setMethod(Method method) { m_method = method; }
    Method method() const { return m_method; }
    void setUrl(const std::string& url) { m_url = url; }
    const std::string& url() const { return m_url; }
    // The body of a POST; a GET sends none.
    void setBody(const char* data, std::size_t size) { m_body.assign(data, data + size); }
    const std::vector<char>& body() const { return m_body; }
    void setCompletion(Completion completion) { m_completion = std::move(completion); }
    const Completion& completion() const { return m_completion; }

private:
    HttpRequest() = default;

    Method m_method = Method::Get;
    std::string m_url;
    std::vector<char> m_body;
    Completion m_completion;
};

} // namespace net
} // namespace engine
