#pragma once

#include "corelib/exception/Exceptions.h"
#include "corelib/task/Scheduler.h"
#include "corelib/task/Task.h"

#include <deque>
#include <string>
#include <vector>

namespace tavol {
namespace testing {

// Records its steps and answers them from scripted return codes (1 when the
// script runs out).
class RecordingTask : public Task {
public:
    void onPreStart() override { record("preStart"); }
    int onStart() override { return next("start", startResults); }
    int onExecute() override
    {
        if (throwOnExecute) {
            record("execute!");
            throw NullPointerException();
        }
        return next("execute", executeResults);
    }
    int onEnd() override { return next("end", endResults); }
    void onHandleMessage(const SmartPtr<Message>& message) override
    {
        record("message" + std::to_string(message->getType()));
        messages.push_back(message);
    }

    std::vector<std::string> calls;
    std::vector<long long> stepTimes;
    std::vector<SmartPtr<Message>> messages;
    std::deque<int> startResults;
    std::deque<int> executeResults;
    std::deque<int> endResults;
    bool throwOnExecute = false;

private:
    void record(const std::string& call)
    {
        calls.push_back(call);
        if (getScheduler() != nullptr) {
            stepTimes.push_back(getScheduler()->getTimer()->getTime());
        }
    }

    int next(const std::string& call, std::deque<int>& results)
    {
        record(call);
        if (results.empty()) {
            return 1;
        }
        const int result = results.front();
        results.pop_front();
        return result;
    }
};

} // namespace testing
} // namespace tavol
