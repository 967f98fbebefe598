#pragma once

#include "network/login/Behavior.h"
#include "network/login/Context.h"

#include <memory>
#include <string>
#include <typeinfo>

namespace jqv::login {

// Runs the behaviours of one login run, one at a time, stepping once per frame: a finished
// behaviour exits and its successor enters in the same step. Main thread only.
class Executor : public std::enable_shared_from_this<Executor> {
public:
    enum class State : int { Invalid = 0, Created = 1, Entered = 2, Ending = 3 };

    struct Holder {
        std::shared_ptr<Behavior> pBehavior;
        State state = State::Invalid;
    };

    static std::shared_ptr<Executor> create();
    ~Executor();

    template <class B> bool start(const Context& context)
    {
        return start(std::make_shared<B>(), typeid(B).name(), context);
    }
    template <class B> bool changeBehavior()
    {
        return changeBehavior(std::make_shared<B>(), typeid(B).name());
    }

    void update(float delta);
    void stop();
    void forceStop();
    void terminate();

    bool hasBehavior() const { return m_current.pBehavior || m_next.pBehavior; }
    const std::shared_ptr<Context>& getContext() const { return m_pContext; }
    const Behavior* getCurrentBehavior() const { return m_current.pBehavior.get(); }

private:
    Executor() = default;

    bool start(std::shared_ptr<Behavior> pBehavior, const char* typeName, const Context& context);
    bool changeBehavior(std::shared_ptr<Behavior> pBehavior, const char* typeName);
    void schedule();
    void unschedule();

    std::shared_ptr<Context> m_pContext;
    Holder m_current;
    Holder m_next;
    bool m_scheduled = false;
};

} // namespace jqv::login
