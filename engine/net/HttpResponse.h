#pragma once

#include <string>
#include <vector>

namespace engine {
namespace net {

class HttpRequest;

// The answer to one request. Succeeded means an HTTP answer arrived, whatever its status; a
// failed exchange has status 0, or 408 when the client's time-out ran out.
class HttpResponse {
public:
    static constexpr long kStatusNoAnswer = 0;
    static constexpr long kStatusClientTimeout = 408;

    HttpResponse() = default;
    HttpResponse(bool succeeded, long responseCode, std::vector<char> data, std::string error = std::string())
        : m_succeeded(succeeded), m_responseCode(responseCode), m_data(std::move(data)),
          m_error(std::move(error))
    {
    }

    bool succeeded() const { return m_succeeded; }
    long responseCode() const { return m_responseCode; }
    // May hold any bytes, zero bytes too.
    const std::vector<char>& data() const { return m_data; }
    std::string dataString() const { return std::string(m_data.begin(), m_data.end()); }
    // Why a failed exchange failed; empty on success.
    const std::string& errorText() const { return m_error; }

    // The request answered; set by the client while the completion runs.
    HttpRequest* request() const { return m_pRequest; }
    void setRequest(HttpRequest* request) { m_pRequest = request; }

private:
    bool m_succeeded = false;
    long m_responseCode = kStatusNoAnswer;
    std::vector<char> m_data;
    std::string m_error;
    HttpRequest* m_pRequest = nullptr;
};

} // namespace net
} // namespace engine
