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
        std::shared_ptr<Behavior> behavior;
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

    bool hasBehavior() const { return m_current.behavior || m_next.behavior; }
    const std::shared_ptr<Context>& getContext() const { return m_context; }
    const Behavior* getCurrentBehavior() const { return m_current.behavior.get(); }

private:
    Executor() = default;

    bool start(std::shared_ptr<Behavior> behavior, const char* typeName, const Context& context);
    bool changeBehavior(std::shared_ptr<Behavior> behavior, const char* typeName);
    void schedule();
    void unschedule();

    std::shared_ptr<Context> m_context;
    Holder m_current;
    Holder m_next;
    bool m_scheduled = false;
};

} // namespace jqv::login
