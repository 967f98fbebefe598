#pragma once

#include <memory>

namespace jqv::event::bunch {

class Bunch;

// One participant of a bunch. It refers to its bunch weakly, and notifies it when it is done and
// when it is destroyed, so a participant that goes away counts as done.
class Connection {
public:
    explicit Connection(const std::shared_ptr<Bunch>& pBunch);
    virtual ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void done();
    bool isDone() const { return m_done; }
    void resetCompletionState() { m_done = false; }
    // Forgets the bunch: later `done` calls and the destruction notify nobody.
    void unplug() { m_pBunch.reset(); }
    void notification();

private:
    std::weak_ptr<Bunch> m_pBunch;
    bool m_done = false;
};

} // namespace jqv::event::bunch
