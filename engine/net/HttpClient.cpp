/*
 * Sends requests through a replaceable transport and brings the answers back to the main thread.
 * send() files the request under a fresh id and hands the transport a copy of its data, with a
 * callback that knows only the id and a weak reference to the table. The callback may run on
 * another thread, so it merely posts to the main thread queue, where the id is looked up and the
 * completion runs. Replacing or destroying the table thereby cancels everything still under way.
 */
#include "engine/net/HttpClient.h"

#include "engine/base/MainThreadQueue.h"
#include "engine/log/Log.h"
#include "engine/net/CurlTransport.h"

#include <cctype>
#include <utility>

namespace engine {
namespace net {
namespace {

bool startsWithNoCase(const std::string& text, const char* prefix)
{
    for (std::size_t i = 0; prefix[i] != '\0'; ++i) {
        if (i >= text.size() || std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) {
            return false;
        }
    }
    return true;
}

std::size_t schemeLength(const std::string& url)
{
    if (startsWithNoCase(url, "http://")) {
        return 7;
    }
    if (startsWithNoCase(url, "https://")) {
        return 8;
    }
    return 0;
}

} // namespace

std::unique_ptr<HttpClient> HttpClient::s_pInstance;

HttpClient* HttpClient::getInstance()
{
    if (!s_pInstance) {
        s_pInstance.reset(new HttpClient());
    }
    return s_pInstance.get();
}

void HttpClient::destroyInstance()
{
    s_pInstance.reset();
}

HttpClient::HttpClient()
    : m_pTransport(std::make_unique<CurlTransport>()), m_pInFlight(std::make_shared<InFlight>())
{
}

HttpClient::~HttpClient()
{
    m_pTransport->stop();
}

bool HttpClient::isSendableUrl(const std::string& url)
{
    const std::size_t hostStart = schemeLength(url);
    if (hostStart == 0 || hostStart >= url.size()) {
        return false;
    }
    // Unsigned, so bytes from 0x80 up are not taken for negative values and refused as control
    // characters.
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7f) {
            return false;
        }
    }
    const char first = url[hostStart];
    return first != '/' && first != '?' && first != '#' && first != ':' && first != '@';
}

void HttpClient::send(HttpRequest* request)
{
    if (!request) {
        return;
    }
    // The id belongs to the sending, not to the request, so a request sent twice has two entries
    // and completes twice.
    const std::uint64_t id = ++m_lastId;
    m_pInFlight->requests.emplace(id, RefPtr<HttpRequest>(request));

    if (!isSendableUrl(request->url())) {
        log("HttpClient: refused to send to \"%s\": not an http or https URL with a host",
            urlWithoutQuery(request->url()).c_str());
        // Even a refusal goes through the queue, so a completion does not run inside send().
        postCompletion(m_pInFlight, id,
                       HttpResponse(false, HttpResponse::kStatusNoAnswer, {}, "not an http or https URL"));
        return;
    }

    HttpExchange exchange;
    exchange.method = request->method();
    exchange.url = request->url();
    if (exchange.method == HttpRequest::Method::Post) {
        exchange.body = request->body();
    }
    // The limits are copied now; later changes affect only later requests.
    exchange.connectTimeout = m_connectTimeout;
    exchange.totalTimeout = m_totalTimeout;
    exchange.maxResponseBytes = m_maxResponseBytes;

    std::weak_ptr<InFlight> inFlight = m_pInFlight;
    m_pTransport->perform(std::move(exchange), [inFlight, id](HttpResponse response) {
        postCompletion(inFlight, id, std::move(response));
    });
}

void HttpClient::postCompletion(const std::weak_ptr<InFlight>& inFlight, std::uint64_t id,
                                HttpResponse response)
{
    // The table is looked up when the task runs, not when it is posted. The locked reference also
    // keeps it alive if the completion destroys the client.
    MainThreadQueue::instance().post([inFlight, id, response = std::move(response)]() mutable {
        if (auto alive = inFlight.lock()) {
            complete(*alive, id, std::move(response));
        }
    });
}

void HttpClient::complete(InFlight& inFlight, std::uint64_t id, HttpResponse response)
{
    const auto found = inFlight.requests.find(id);
    if (found == inFlight.requests.end()) {
        return;
    }
    // This reference keeps the request alive after its entry is gone. Erasing first means a second
    // answer for the id finds nothing, and the completion may send again freely.
    const RefPtr<HttpRequest> request = found->second;
    inFlight.requests.erase(found);
    response.setRequest(request.get());
    // A copy, so a completion that gives its request a new one does not replace itself while it runs.
    const HttpRequest::Completion completion = request->completion();
    if (completion) {
        completion(response);
    }
}

void HttpClient::setTransport(std::unique_ptr<Transport> transport)
{
    if (!transport) {
        return;
    }
    // The old transport is stopped before it is replaced. The new table then releases the old
    // requests and makes completions already queued for them expire.
    m_pTransport->stop();
    m_pTransport = std::move(transport);
    m_pInFlight = std::make_shared<InFlight>();
}

void HttpClient::setTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds total)
{
    m_connectTimeout = connect;
    m_totalTimeout = total;
}

} // namespace net
} // namespace engine
