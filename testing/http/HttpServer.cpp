#include "testing/http/HttpServer.h"

#include "testing/http/SelfSignedCertificate.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/stream_traits.hpp>
#include <boost/beast/http.hpp>

#include <algorithm>
#include <strings.h>
#include <thread>

namespace testkit {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using tcp = asio::ip::tcp;
using boost::system::error_code;

// Headers and the first bytes of the body, for an answer that breaks off.
std::string truncatedAnswer(const HttpAnswer& answer)
{
    std::string text = "HTTP/1.1 " + std::to_string(answer.status) + " " +
                       std::string(http::obsolete_reason(static_cast<http::status>(answer.status))) + "\r\n";
    for (const auto& header : answer.headers) {
        text += header.first + ": " + header.second + "\r\n";
    }
    text += "Content-Length: " + std::to_string(answer.body.size()) + "\r\nConnection: close\r\n\r\n";
    text += answer.body.substr(0, *answer.dropAfterBodyBytes);
    return text;
}

class Connection {
public:
    virtual ~Connection() = default;
    virtual void close() = 0;
    // Answers the request that was held.
    virtual void answerHeld() = 0;
};

using Respond = std::function<HttpAnswer(const HttpRecordedRequest&)>;
// True when the connection is kept unanswered for later, its request's path being held.
using Hold = std::function<bool(const std::string& path, const std::shared_ptr<Connection>& connection)>;

template <class Stream>
class Session : public Connection, public std::enable_shared_from_this<Session<Stream>> {
public:
    template <class... StreamArguments>
    Session(Respond respond, Hold hold, StreamArguments&&... streamArguments)
        : m_stream(std::forward<StreamArguments>(streamArguments)...), m_timer(m_stream.get_executor()),
          m_respond(std::move(respond)), m_hold(std::move(hold))
    {
    }

    void start()
    {
        if constexpr (std::is_same_v<Stream, tcp::socket>) {
            readRequest();
        } else {
            auto self = this->shared_from_this();
            m_stream.async_handshake(asio::ssl::stream_base::server, [self](error_code error) {
                if (!error) {
                    self->readRequest();
                }
            });
        }
    }

    void close() override
    {
        error_code ignored;
        m_timer.cancel();
        auto& socket = boost::beast::get_lowest_layer(m_stream);
        socket.shutdown(tcp::socket::shutdown_both, ignored);
        socket.close(ignored);
    }

    void answerHeld() override { answer(); }

private:
    void readRequest()
    {
        m_request = {};
        http::async_read(m_stream, m_buffer, m_request,
                         [self = this->shared_from_this()](error_code error, std::size_t) {
                             if (!error) {
                                 self->handleRequest();
                             }
                         });
    }

    void handleRequest()
    {
        HttpRecordedRequest recorded;
        recorded.method = std::string(m_request.method_string());
        recorded.target = std::string(m_request.target());
        for (const auto& field : m_request) {
            recorded.headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
        }
        recorded.body = m_request.body();
        m_keepAlive = m_request.keep_alive();
        m_answer = m_respond(recorded);
        if (!m_hold(recorded.path(), this->shared_from_this())) {
            answer();
        }
    }

    void answer()
    {
        if (m_answer.delay.count() <= 0) {
            writeAnswer();
            return;
        }
        m_timer.expires_after(m_answer.delay);
        m_timer.async_wait([self = this->shared_from_this()](error_code error) {
            if (!error) {
                self->writeAnswer();
            }
        });
    }

    void writeAnswer()
    {
        if (m_answer.closeWithoutAnswer) {
            close();
            return;
        }
        if (m_answer.dropAfterBodyBytes) {
            m_raw = truncatedAnswer(m_answer);
            asio::async_write(m_stream, asio::buffer(m_raw),
                              [self = this->shared_from_this()](error_code, std::size_t) { self->close(); });
            return;
        }
        m_response = {};
        m_response.version(11);
        m_response.result(static_cast<unsigned>(m_answer.status));
        for (const auto& header : m_answer.headers) {
            m_response.set(header.first, header.second);
        }
        m_response.body() = m_answer.body;
        m_response.keep_alive(m_keepAlive);
        m_response.prepare_payload();
        http::async_write(m_stream, m_response,
                          [self = this->shared_from_this()](error_code error, std::size_t) {
                              if (error || !self->m_keepAlive) {
                                  self->close();
                              } else {
                                  self->readRequest();
                              }
                          });
    }

    Stream m_stream;
    asio::steady_timer m_timer;
    Respond m_respond;
    Hold m_hold;
    boost::beast::flat_buffer m_buffer;
    http::request<http::string_body> m_request;
    http::response<http::string_body> m_response;
    HttpAnswer m_answer;
    std::string m_raw;
    bool m_keepAlive = false;
};

using PlainSession = Session<tcp::socket>;
using TlsSession = Session<asio::ssl::stream<tcp::socket>>;

} // namespace

class HttpServer::Impl {
public:
    Impl(HttpServer& server, Security security)
        : m_server(server), m_acceptor(m_context, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0))
    {
        if (security == Security::Tls) {
            configureTls();
        }
        accept();
        m_thread = std::thread([this] { m_context.run(); });
    }

    ~Impl() { stop(); }

    std::uint16_t port() const { return m_acceptor.local_endpoint().port(); }

    // Once the thread has ended nothing else touches the sockets, so they close from here.
    void stop()
    {
        if (!m_thread.joinable()) {
            return;
        }
        m_context.stop();
        m_thread.join();
        error_code ignored;
        m_acceptor.close(ignored);
        for (const auto& weak : m_connections) {
            if (auto connection = weak.lock()) {
                connection->close();
            }
        }
        m_connections.clear();
        m_held.clear();
    }

    // Any thread: answers, on the server's thread, the held requests whose paths are held no more.
    void answerReleased()
    {
        asio::post(m_context, [this] {
            std::vector<HeldRequest> held;
            held.swap(m_held);
            for (HeldRequest& request : held) {
                if (m_server.isHeld(request.first)) {
                    m_held.push_back(std::move(request));
                } else {
                    request.second->answerHeld();
                }
            }
        });
    }

private:
    void configureTls()
    {
        m_tls = std::make_unique<asio::ssl::context>(asio::ssl::context::tls_server);
        const SelfSignedCertificate certificate("127.0.0.1");
        m_tls->use_certificate(asio::buffer(certificate.certificatePem()), asio::ssl::context::pem);
        m_tls->use_private_key(asio::buffer(certificate.privateKeyPem()), asio::ssl::context::pem);
    }

    void accept()
    {
        m_acceptor.async_accept([this](error_code error, tcp::socket socket) {
            if (error) {
                return;
            }
            if (m_tls) {
                startSession(std::make_shared<TlsSession>(respond(), hold(), std::move(socket), *m_tls));
            } else {
                startSession(std::make_shared<PlainSession>(respond(), hold(), std::move(socket)));
            }
            accept();
        });
    }

    Respond respond()
    {
        return [this](const HttpRecordedRequest& request) {
            m_server.record(request);
            return m_server.answerFor(request);
        };
    }

    // Runs on the server's thread, as do the sessions.
    Hold hold()
    {
        return [this](const std::string& path, const std::shared_ptr<Connection>& connection) {
            if (!m_server.isHeld(path)) {
                return false;
            }
            m_held.emplace_back(path, connection);
            return true;
        };
    }

    template <class SessionType> void startSession(std::shared_ptr<SessionType> session)
    {
        m_connections.erase(
            std::remove_if(m_connections.begin(), m_connections.end(),
                           [](const std::weak_ptr<Connection>& connection) { return connection.expired(); }),
            m_connections.end());
        m_connections.push_back(session);
        session->start();
    }

    HttpServer& m_server;
    asio::io_context m_context;
    tcp::acceptor m_acceptor;
    std::unique_ptr<asio::ssl::context> m_tls;
    std::vector<std::weak_ptr<Connection>> m_connections;
    // The connections whose requests wait for their paths' release, with those paths; server's thread.
    using HeldRequest = std::pair<std::string, std::shared_ptr<Connection>>;
    std::vector<HeldRequest> m_held;
    std::thread m_thread;
};

HttpAnswer HttpAnswer::json(const std::string& body)
{
    HttpAnswer answer;
    answer.body = body;
    answer.headers = {{"Content-Type", "application/json"}};
    return answer;
}

std::string formValue(const std::string& form, const std::string& name)
{
    const std::string key = name + "=";
    std::size_t start = form.rfind(key, 0) == 0 ? 0 : form.find("&" + key);
    if (start == std::string::npos) {
        return std::string();
    }
    start += start == 0 ? key.size() : key.size() + 1;
    return form.substr(start, form.find('&', start) - start);
}

std::string HttpRecordedRequest::path() const
{
    return target.substr(0, target.find('?'));
}

std::string HttpRecordedRequest::header(const std::string& name) const
{
    for (const auto& entry : headers) {
        if (::strcasecmp(entry.first.c_str(), name.c_str()) == 0) {
            return entry.second;
        }
    }
    return std::string();
}

HttpServer::HttpServer(Security security)
    : m_security(security), m_impl(std::make_unique<Impl>(*this, security))
{
    m_port = m_impl->port();
}

HttpServer::~HttpServer()
{
    stop();
}

std::string HttpServer::url(const std::string& target) const
{
    const char* scheme = m_security == Security::Tls ? "https" : "http";
    return std::string(scheme) + "://127.0.0.1:" + std::to_string(m_port) + target;
}

void HttpServer::answer(const std::string& path, const HttpAnswer& answer)
{
    answerWith(path, [answer](const HttpRecordedRequest&) { return answer; });
}

void HttpServer::answerWith(const std::string& path, Responder responder)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_routes[path] = std::move(responder);
}

void HttpServer::answerInTurn(const std::string& path, std::vector<HttpAnswer> answers)
{
    if (answers.empty()) {
        answers.emplace_back();
    }
    auto script = std::make_shared<std::vector<HttpAnswer>>(std::move(answers));
    auto next = std::make_shared<std::size_t>(0);
    // Responders run on the server's one thread, so the position needs no lock.
    answerWith(path, [script, next](const HttpRecordedRequest&) {
        HttpAnswer answer = (*script)[std::min(*next, script->size() - 1)];
        ++*next;
        return answer;
    });
}

HttpAnswer HttpServer::answerFor(const HttpRecordedRequest& request)
{
    Responder responder;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_routes.find(request.path());
        if (found != m_routes.end()) {
            responder = found->second;
        }
    }
    if (!responder) {
        HttpAnswer notFound;
        notFound.status = 404;
        return notFound;
    }
    return responder(request);
}

void HttpServer::hold(const std::string& prefix)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_heldPrefixes.insert(prefix);
}

void HttpServer::release(const std::string& prefix)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_heldPrefixes.erase(prefix);
    }
    m_impl->answerReleased();
}

bool HttpServer::isHeld(const std::string& path) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::any_of(m_heldPrefixes.begin(), m_heldPrefixes.end(),
                       [&path](const std::string& prefix) { return path.rfind(prefix, 0) == 0; });
}

void HttpServer::record(const HttpRecordedRequest& request)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_requests.push_back(request);
    }
    m_requestArrived.notify_all();
}

std::vector<HttpRecordedRequest> HttpServer::requests() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

std::vector<std::string> HttpServer::requestLines() const
{
    std::vector<std::string> lines;
    for (const HttpRecordedRequest& request : requests()) {
        lines.push_back(request.method + " " + request.target);
    }
    return lines;
}

std::size_t HttpServer::requestCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests.size();
}

bool HttpServer::waitForRequests(std::size_t count, std::chrono::milliseconds limit) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_requestArrived.wait_for(lock, limit, [&] { return m_requests.size() >= count; });
}

void HttpServer::stop()
{
    m_impl->stop();
}

} // namespace testkit
