#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace jqv::rpc {

// Pairs the server's answers with the callbacks of the requests that caused them, by request id.
// The binder owns the waiting entries; its handler hands out the ids (1, 2, 3 ...) and refers to the
// entries weakly, so a request registered after the binder went gets 0 and is never called. Main
// thread only.
template <class Id, class Response> class RequestBinder {
public:
    using Callback = std::function<void(Id, Response)>;

    struct Entry {
        Id id;
        Callback callback;
    };
    using Entries = std::vector<Entry>;

    class Handler {
    public:
        explicit Handler(std::weak_ptr<Entries> pEntries) : m_pEntries(std::move(pEntries)) {}

        // The new request's id; 0 when the binder is gone.
        Id registerRequest(Callback callback)
        {
            const std::shared_ptr<Entries> pEntries = m_pEntries.lock();
            if (!pEntries) {
                return Id();
            }
            ++m_counter;
            pEntries->push_back(Entry{m_counter, std::move(callback)});
            return m_counter;
        }

    private:
        std::weak_ptr<Entries> m_pEntries;
        Id m_counter = Id();
    };

    RequestBinder() : m_handler(m_pEntries) {}
    RequestBinder(const RequestBinder&) = delete;
    RequestBinder& operator=(const RequestBinder&) = delete;

    Handler& handler() { return m_handler; }

    // Calls the callback of the id once and forgets it; false when no request of that id waits.
    bool dispatch(Id id, Response response)
    {
        const auto found = std::find_if(m_pEntries->begin(), m_pEntries->end(),
                                        [id](const Entry& entry) { return entry.id == id; });
        if (found == m_pEntries->end()) {
            return false;
        }
        Callback callback = std::move(found->callback);
        m_pEntries->erase(found);
        if (callback) {
            callback(id, std::forward<Response>(response));
        }
        return true;
    }

    // Forgets every waiting request without calling it.
    void clear() { m_pEntries->clear(); }
    std::size_t waitingCount() const { return m_pEntries->size(); }

private:
    std::shared_ptr<Entries> m_pEntries = std::make_shared<Entries>();
    Handler m_handler;
};

} // namespace jqv::rpc
