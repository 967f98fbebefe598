/*
 * Sends web API requests over HTTP and hands their answers to a callback. Call puts the base URL,
 * path and encoded parameters into a shared RequestData and passes it to sendRequest, whose
 * completion leads to handleAnswer. That either sends the same data again while retries remain, or
 * logs the answer and runs the callback. A URL the HTTP client will not send is answered through
 * the main-thread queue, so the caller hears of it as of a failed exchange.
 */
#include "network/webapi/WebApi.h"

#include "base/logging/Log.h"
#include "network/webapi/BaseUrlSource.h"

#include "engine/base/MainThreadQueue.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

#include <curl/curl.h>

#include <utility>

namespace jqv::webapi {
namespace {

const char* requestTypeName(RequestType type)
{
    return type == RequestType::POST ? "POST" : "GET";
}

unsigned defaultSends(RequestType type)
{
    // A GET is sent up to three times, a POST once, because repeating a POST could carry out its
    // action twice.
    return type == RequestType::GET ? 3u : 1u;
}

long long elapsedMilliseconds(std::chrono::steady_clock::time_point since)
{
    const auto elapsed = std::chrono::steady_clock::now() - since;
    // Whole milliseconds, rounded down: 1999999 ns gives 1.
    return static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count() /
                                  1000000);
}

void logResponse(const RequestData& request, int statusCode, const std::string& body)
{
    log::push(log::Web, log::Information,
              "Response: {\n\tRequestType::%s %s\n\tResponse code: %d Response data length: %d Response "
              "time: %lldms }",
              requestTypeName(request.type), GetApiUrl(request.api).c_str(), statusCode,
              static_cast<int>(body.size()), elapsedMilliseconds(request.startTime));
}

void handleAnswer(const std::shared_ptr<RequestData>& pRequest, const engine::net::HttpResponse& response)
{
    // A retry goes out at once, without a delay, and the callback hears nothing of the failed
    // tries before the last.
    if (!response.succeeded() && pRequest->remainingRetries > 0) {
        --pRequest->remainingRetries;
        sendRequest(pRequest);
        return;
    }
    const int statusCode = static_cast<int>(response.responseCode());
    const std::string body = response.dataString();
    logResponse(*pRequest, statusCode, body);
    if (pRequest->callback) {
        pRequest->callback(statusCode, body);
    }
}

// A request without a scheme and host would go to whatever the HTTP library makes of a bare path,
// possibly carrying credentials there: it is answered as a failed exchange instead, never sent.
void refuse(const std::shared_ptr<RequestData>& pRequest, const std::string& base)
{
    log::push(log::Web, log::Error,
              "Request refused: { RequestType::%s %s } is not an http or https URL with a host",
              requestTypeName(pRequest->type), base.c_str());
    // Posted rather than called here, so that the callback does not run in the middle of Call.
    engine::MainThreadQueue::instance().post([pRequest] {
        logResponse(*pRequest, static_cast<int>(engine::net::HttpResponse::kStatusNoAnswer), std::string());
        if (pRequest->callback) {
            pRequest->callback(static_cast<int>(engine::net::HttpResponse::kStatusNoAnswer), std::string());
        }
    });
}

} // namespace

bool Call(ApiType api, RequestType type, const std::string& path, const std::vector<Parameter>& params,
          Callback callback, unsigned sends)
{
    if (type != RequestType::GET && type != RequestType::POST) {
        // False means the callback will never run; a refused URL returns true, since its answer
        // still comes.
        return false;
    }
    const std::string query = ParamertersToString(params);
    const std::string base = GetApiUrl(api);

    auto pRequest = std::make_shared<RequestData>();
    pRequest->type = type;
    pRequest->api = api;
    pRequest->callback = std::move(callback);
    // Retries are the sends after the first: with sends 0 a GET gets 3 - 1 = 2 and a POST 1 - 1 =
    // 0. Replacing 0 before subtracting keeps the unsigned value from wrapping.
    pRequest->remainingRetries = (sends != 0 ? sends : defaultSends(type)) - 1;
    pRequest->startTime = std::chrono::steady_clock::now();
    if (type == RequestType::POST) {
        pRequest->url = base + path;
        pRequest->body = query;
        log::push(log::Web, log::Information, "Request: { RequestType::POST %s, }", base.c_str());
    } else {
        // Without parameters the question mark is left out; a POST carries the same encoded pairs
        // in its body instead.
        pRequest->url = params.empty() ? base + path : base + path + "?" + query;
        log::push(log::Web, log::Information, "Request: { RequestType::GET %s }", base.c_str());
    }
    if (!engine::net::HttpClient::isSendableUrl(pRequest->url)) {
        refuse(pRequest, base);
        return true;
    }
    return sendRequest(pRequest);
}

bool sendRequest(const std::shared_ptr<RequestData>& pRequest)
{
    engine::net::HttpRequest* pHttpRequest = engine::net::HttpRequest::create();
    if (pRequest->type == RequestType::POST) {
        pHttpRequest->setMethod(engine::net::HttpRequest::Method::Post);
        pHttpRequest->setBody(pRequest->body.data(), pRequest->body.size());
    } else {
        pHttpRequest->setMethod(engine::net::HttpRequest::Method::Get);
    }
    pHttpRequest->setUrl(pRequest->url);
    // The captured pointer keeps the request data alive until the answer, and a retry reuses the
    // same object with its lowered count.
    pHttpRequest->setCompletion(
        [pRequest](const engine::net::HttpResponse& response) { handleAnswer(pRequest, response); });
    engine::net::HttpClient::getInstance()->send(pHttpRequest);
    return true;
}

std::string GetApiUrl(ApiType api)
{
    return FeaturePorts::get<BaseUrlSource>().baseUrl(api);
}

std::string GetApiName(ApiType api)
{
    switch (api) {
    case ApiType::Invalid:
        return "invalid";
    case ApiType::Item:
        return "item";
    case ApiType::Auth:
        return "auth";
    case ApiType::InAppPurchase:
        return "in_app_purchase";
    default:
        return std::string();
    }
}

std::string UrlEncode(const std::string& text)
{
    // Escapes the separators too, so a value cannot split its pair: x&y becomes x%26y. The result
    // is curl's memory and goes back through curl_free.
    char* escaped = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
    if (!escaped) {
        return std::string();
    }
    std::string result(escaped);
    curl_free(escaped);
    return result;
}

std::string UrlDecode(const std::string& text)
{
    int length = 0;
    char* unescaped = curl_easy_unescape(nullptr, text.data(), static_cast<int>(text.size()), &length);
    if (!unescaped) {
        return std::string();
    }
    // Built with the length curl reports, because decoded text may hold zero bytes: a%00b gives
    // three characters.
    std::string result(unescaped, static_cast<std::size_t>(length));
    curl_free(unescaped);
    return result;
}

std::string ParamertersToString(const std::vector<Parameter>& params)
{
    std::string joined;
    for (const Parameter& param : params) {
        // Each pair adds at least its equals sign, so joined is empty just before the first one:
        // two pairs give a=1&b=2.
        if (!joined.empty()) {
            joined += "&";
        }
        joined += UrlEncode(param.name) + "=" + UrlEncode(param.value);
    }
    return joined;
}

} // namespace jqv::webapi
