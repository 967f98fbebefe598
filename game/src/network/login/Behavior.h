#pragma once

#include "network/login/Context.h"

#include <memory>

namespace jqv::login {

class Executor;

// One step of the login run. It finishes by setting its flag; its exit step then tells the
// executor what comes next.
class Behavior : public std::enable_shared_from_this<Behavior> {
public:
    virtual ~Behavior() = default;

    virtual void onEnter(const std::shared_ptr<Context>& pContext) = 0;
    virtual void onExit(const std::shared_ptr<Context>& pContext) = 0;
    // A forced stop drops the behaviour without its exit step: it lets go of what it registered and
    // ignores whatever answer still reaches it.
    virtual void onDropped() { m_dropped = true; }

    void setExecutor(std::weak_ptr<Executor> pExecutor) { m_pExecutor = std::move(pExecutor); }
    bool isFinished() const { return m_finished; }
    void finish() { m_finished = true; }
    bool isDropped() const { return m_dropped; }

protected:
    std::shared_ptr<Executor> executor() const { return m_pExecutor.lock(); }
    // Shows a system pop-up whose closing finishes this behaviour, unless it has been dropped.
    void popUpAndFinish(int textKind, int buttonType);
    void popUpTextAndFinish(const std::string& text, int buttonType);
    // Hands over to the login proper: a lite login authenticates at once, a full one asks the host
    // entry first.
    void continueWithLogin(const Context& context);
    template <class Self> std::shared_ptr<Self> self()
    {
        return std::static_pointer_cast<Self>(shared_from_this());
    }

private:
    std::weak_ptr<Executor> m_pExecutor;
    bool m_finished = false;
    bool m_dropped = false;
};

} // namespace jqv::login
