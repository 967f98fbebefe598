#pragma once

#include "corelib/memory/Containers.h"
#include "corelib/message/Message.h"
#include "corelib/object/RefObject.h"
#include "corelib/object/SmartPtr.h"

#include <atomic>

namespace tavol {

class Scheduler;

// A unit of work stepped by its scheduler through pre-start, start, execute
// and end, by the return codes of its operations.
class Task : public RefObject {
public:
    static constexpr int INVALID_ID = -1;

    enum TaskState {
        STATE_CREATED = 0,
        STATE_STARTING = 1,
        STATE_EXECUTING = 2,
        STATE_ENDING = 3,
        STATE_FINISHED = 4,
    };

    Task();

    virtual void onPreStart() = 0;
    // 1 goes on to execute, 2 to end; anything else is called again.
    virtual int onStart() = 0;
    // 1 or 2 ends the task; anything else is called again.
    virtual int onExecute() = 0;
    // 1 or 2 finishes the task; anything else is called again.
    virtual int onEnd() = 0;
    virtual void onHandleMessage(const SmartPtr<Message>& message) = 0;

    int getId() const { return m_id; }
    int getTaskState() const { return m_state; }
    void setTaskState(int state) { m_state = state; }
    unsigned int getInterval() const { return m_interval; }
    unsigned long long getNextTime() const { return m_nextTime; }
    Scheduler* getScheduler() const { return m_pScheduler; }
    bool isFinished() const { return m_state == STATE_FINISHED; }

protected:
    ~Task() override;

private:
    friend class Scheduler;

    // The step of the current state.
    void step();

    Scheduler* m_pScheduler = nullptr;
    int m_id = INVALID_ID;
    // Read by search from any thread while the pumping thread steps the task.
    std::atomic<int> m_state{STATE_ENDING};
    unsigned int m_interval = 0;
    unsigned long long m_nextTime = 0;
    tavol::vector<SmartPtr<Message>> m_inbox;
};

} // namespace tavol
