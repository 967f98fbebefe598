/*
 * Runs HTTP exchanges through a libcurl multi handle on a single worker thread. perform() queues
 * an exchange under the mutex and wakes the worker, which moves the queue out, turns each entry
 * into a Transfer and drives them all together. A finished transfer becomes an HttpResponse and
 * its callback runs on the worker thread. The libcurl handles and the map of transfers belong to
 * the worker; only the queue and the stop flag are shared. Stopping joins the thread and drops
 * unfinished exchanges without calling them back.
 */
#include "engine/net/CurlTransport.h"

#include "engine/log/Log.h"

#include <curl/curl.h>

#include <atomic>
#include <map>
#include <memory>

namespace engine {
namespace net {
namespace {

void initialiseCurlOnce()
{
    // Global set-up belongs to the process, not to one transport, so further transports must not
    // repeat it.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// One exchange while libcurl carries it.
struct Transfer {
    HttpExchange exchange;
    Transport::Done done;
    CURL* easy = nullptr;
    std::vector<char> body;
    bool bodyTooLarge = false;
    int sends = 0;
    char error[CURL_ERROR_SIZE] = {};

    // The easy handle must have left the multi handle by now; the worker removes it before letting
    // go of a Transfer.
    ~Transfer()
    {
        if (easy) {
            curl_easy_cleanup(easy);
        }
    }
};

std::size_t collectBody(char* data, std::size_t size, std::size_t count, void* userData)
{
    auto* transfer = static_cast<Transfer*>(userData);
    const std::size_t bytes = size * count;
    // Checked before the chunk is stored, so the body never grows past the limit: with 8 of 10
    // bytes held, a chunk of 4 is refused and one of 2 still fits. Returning fewer bytes than
    // offered makes libcurl end the transfer with an error, and the flag tells responseOf() why.
    if (transfer->body.size() + bytes > transfer->exchange.maxResponseBytes) {
        transfer->bodyTooLarge = true;
        return 0;
    }
    transfer->body.insert(transfer->body.end(), data, data + bytes);
    return bytes;
}

// libcurl asks before every send of the request. A second ask is its own resend on a fresh connection
// after a reused one closed without an answer; the server may have read the first and acted on it, so
// the exchange fails instead and the caller decides whether to send again.
int allowOneSend(void* userData, char*, char*, int, int)
{
    auto* transfer = static_cast<Transfer*>(userData);
    return transfer->sends++ == 0 ? CURL_PREREQFUNC_OK : CURL_PREREQFUNC_ABORT;
}

// curl_easy_setopt is variadic and converts nothing, so the argument must have exactly the type
// the option expects: long here, curl_off_t in setSize().
bool setLong(CURL* easy, CURLoption option, long value)
{
    return curl_easy_setopt(easy, option, value) == CURLE_OK;
}

bool setSize(CURL* easy, CURLoption option, std::size_t value)
{
    return curl_easy_setopt(easy, option, static_cast<curl_off_t>(value)) == CURLE_OK;
}

bool setMethodAndBody(CURL* easy, const HttpExchange& exchange)
{
    // Any method other than Post goes out as a GET, without a body.
    if (exchange.method != HttpRequest::Method::Post) {
        return setLong(easy, CURLOPT_HTTPGET, 1L);
    }
    // The size has to be set before the copy, since libcurl otherwise measures the data as a C
    // string and would cut it at a zero byte. An empty body is passed as "" because data() may
    // then be null.
    return setLong(easy, CURLOPT_POST, 1L) &&
           setSize(easy, CURLOPT_POSTFIELDSIZE_LARGE, exchange.body.size()) &&
           curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS,
                            exchange.body.empty() ? "" : exchange.body.data()) == CURLE_OK;
}

// Stops at the first option that fails. libcurl keeps pointers to the Transfer and its error
// buffer, so the Transfer must stay at one address until the handle is cleaned up. The size option
// refuses a body whose announced length is too large; collectBody() covers lengths not announced.
// Signals are turned off because libcurl runs outside the main thread.
bool configure(Transfer& transfer)
{
    CURL* easy = transfer.easy;
    const HttpExchange& exchange = transfer.exchange;
    return curl_easy_setopt(easy, CURLOPT_URL, exchange.url.c_str()) == CURLE_OK &&
           curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK &&
           setLong(easy, CURLOPT_FOLLOWLOCATION, 0L) && setLong(easy, CURLOPT_SSL_VERIFYPEER, 1L) &&
           setLong(easy, CURLOPT_SSL_VERIFYHOST, 2L) && setLong(easy, CURLOPT_NOSIGNAL, 1L) &&
           setLong(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(exchange.connectTimeout.count())) &&
           setLong(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(exchange.totalTimeout.count())) &&
           setSize(easy, CURLOPT_MAXFILESIZE_LARGE, exchange.maxResponseBytes) &&
           curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, collectBody) == CURLE_OK &&
           curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer) == CURLE_OK &&
           curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.error) == CURLE_OK &&
           curl_easy_setopt(easy, CURLOPT_PREREQFUNCTION, allowOneSend) == CURLE_OK &&
           curl_easy_setopt(easy, CURLOPT_PREREQDATA, &transfer) == CURLE_OK &&
           setMethodAndBody(easy, exchange);
}

// libcurl does not fill the buffer for every error, hence the general text as a fallback.
std::string errorText(const Transfer& transfer, CURLcode code)
{
    return transfer.error[0] != '\0' ? std::string(transfer.error) : std::string(curl_easy_strerror(code));
}

HttpResponse responseOf(Transfer& transfer, CURLcode code)
{
    // Any HTTP answer counts as success here, a 404 or 500 included; the caller reads the status.
    if (code == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
        return HttpResponse(true, status, std::move(transfer.body));
    }
    // The specific causes come before the general case, since libcurl reports them only as a
    // failed write or an aborted callback. What was received of an oversized body is dropped.
    if (transfer.bodyTooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        return HttpResponse(false, HttpResponse::kStatusNoAnswer, {},
                            "response body larger than " +
                                std::to_string(transfer.exchange.maxResponseBytes) + " bytes");
    }
    // allowOneSend() counts the refused second ask too, so 2 means that a resend was stopped.
    if (transfer.sends > 1) {
        return HttpResponse(false, HttpResponse::kStatusNoAnswer, {},
                            "the connection closed after the request was sent; it is not sent again");
    }
    const long status =
        code == CURLE_OPERATION_TIMEDOUT ? HttpResponse::kStatusClientTimeout : HttpResponse::kStatusNoAnswer;
    return HttpResponse(false, status, std::move(transfer.body), errorText(transfer, code));
}

} // namespace

// Owns the thread, the multi handle and the running transfers. Apart from the wake-up call, the
// multi handle is used by that thread alone until it has been joined.
class CurlTransport::Worker {
public:
    explicit Worker(CurlTransport& owner) : m_owner(owner), m_multi(curl_multi_init())
    {
        m_thread = std::thread([this] { run(); });
    }

    ~Worker()
    {
        // The flag is set before the wake-up, so the loop sees it as soon as poll returns. Only
        // after the join may this thread touch the transfers; each handle then leaves the multi
        // handle before it is cleaned up, and the multi handle goes last.
        m_stopping = true;
        curl_multi_wakeup(m_multi);
        m_thread.join();
        for (auto& entry : m_transfers) {
            curl_multi_remove_handle(m_multi, entry.first);
        }
        m_transfers.clear();
        curl_multi_cleanup(m_multi);
    }

    void wake() { curl_multi_wakeup(m_multi); }

private:
    void run()
    {
        while (!m_stopping) {
            startPending();
            int running = 0;
            curl_multi_perform(m_multi, &running);
            finishDone();
            if (!m_stopping) {
                // Sleeps until there is socket activity, a wake-up or one second has passed. A
                // wake-up sent before the poll begins is not lost: it makes the next poll return
                // at once.
                curl_multi_poll(m_multi, nullptr, 0, 1000, nullptr);
            }
        }
    }

    void startPending()
    {
        // Swapping the queue out keeps the lock short, so perform() does not wait while handles
        // are set up.
        std::deque<Pending> pending;
        {
            std::lock_guard<std::mutex> lock(m_owner.m_mutex);
            pending.swap(m_owner.m_pending);
        }
        for (auto& next : pending) {
            start(std::move(next));
        }
    }

    void start(Pending pending)
    {
        auto transfer = std::make_unique<Transfer>();
        transfer->exchange = std::move(pending.exchange);
        transfer->done = std::move(pending.done);
        transfer->easy = curl_easy_init();
        if (!transfer->easy || !configure(*transfer) ||
            curl_multi_add_handle(m_multi, transfer->easy) != CURLM_OK) {
            log("HttpClient: could not start a request to %s",
                urlWithoutQuery(transfer->exchange.url).c_str());
            // The callback still has to run, or the caller would wait for an answer that never
            // comes.
            transfer->done(
                HttpResponse(false, HttpResponse::kStatusNoAnswer, {}, "could not start the request"));
            return;
        }
        CURL* easy = transfer->easy;
        m_transfers.emplace(easy, std::move(transfer));
    }

    void finishDone()
    {
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(m_multi, &queued)) {
            if (message->msg != CURLMSG_DONE) {
                continue;
            }
            // The message is invalid once its handle is removed, so handle and result are read
            // first.
            CURL* easy = message->easy_handle;
            const CURLcode code = message->data.result;
            curl_multi_remove_handle(m_multi, easy);
            const auto found = m_transfers.find(easy);
            if (found == m_transfers.end()) {
                continue;
            }
            // Taken out of the map before the callback, yet alive until the end of this pass,
            // because responseOf() still queries the easy handle.
            std::unique_ptr<Transfer> transfer = std::move(found->second);
            m_transfers.erase(found);
            transfer->done(responseOf(*transfer, code));
        }
    }

    CurlTransport& m_owner;
    CURLM* m_multi;
    std::atomic<bool> m_stopping{false};
    std::map<CURL*, std::unique_ptr<Transfer>> m_transfers;
    std::thread m_thread;
};

CurlTransport::CurlTransport()
{
    initialiseCurlOnce();
}

CurlTransport::~CurlTransport()
{
    stop();
}

void CurlTransport::perform(HttpExchange exchange, Done done)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // After stop() an exchange is dropped and its callback does not run.
    if (m_stopped) {
        return;
    }
    m_pending.push_back(Pending{std::move(exchange), std::move(done)});
    // A new worker may ask for m_mutex at once; it waits until this call returns and then finds
    // the exchange queued.
    if (!m_pWorker) {
        m_pWorker = std::make_unique<Worker>(*this);
    }
    m_pWorker->wake();
}

void CurlTransport::stop()
{
    std::unique_ptr<Worker> worker;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopped = true;
        m_pending.clear();
        worker = std::move(m_pWorker);
    }
    // Joined outside the lock: the worker takes m_mutex in startPending(), so waiting for it with
    // the mutex held could deadlock. A second stop() finds no worker and does nothing.
    worker.reset();
}

} // namespace net
} // namespace engine
