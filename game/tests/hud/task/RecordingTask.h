/*
 * Gives queue tests a task whose hooks leave a readable trace. A test builds one with make(),
 * hands it to the queue and compares the journal with the order of hooks it expects. The four
 * hooks all go through record(), which writes the entry first and may then move the task to its
 * end state.
 */
#pragma once

#include "hud/task/FieldEffectTask.h"

#include "base/object/CCMakeShared.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace jqv::testing {

// A presentation that writes "<hook> <label>" into a shared journal for each hook the queue runs;
// it can end itself inside begin or stop.
class RecordingTask : public FieldEffectTask {
public:
    enum EndsIn { kEndsNever, kEndsInBegin, kEndsInStop };

    // The journal is kept by reference, so it must outlive the task and any queue that still holds
    // it.
    static std::shared_ptr<RecordingTask> make(std::vector<std::string>& journal, TaskPriority priority,
                                               std::string label, EndsIn endsIn = kEndsNever)
    {
        return cc_adopt_shared(new RecordingTask(journal, priority, std::move(label), endsIn));
    }

    const std::string& getLabel() const { return m_label; }
    std::function<void()> endCallbackForTest() { return makeEndCallback(); }

protected:
    bool begin() override { return record("begin", kEndsInBegin); }
    bool stop() override { return record("stop", kEndsInStop); }
    bool resume() override { return record("resume", kEndsNever); }
    bool end() override { return record("end", kEndsNever); }

private:
    RecordingTask(std::vector<std::string>& journal, TaskPriority priority, std::string label, EndsIn endsIn)
        : FieldEffectTask(priority), m_journal(journal), m_label(std::move(label)), m_endsIn(endsIn)
    {
    }

    bool record(const char* hook, EndsIn endingHook)
    {
        m_journal.push_back(std::string(hook) + " " + m_label);
        // The second condition matters for resume and end, which pass kEndsNever: a default task
        // also holds kEndsNever, so equality alone would end it there.
        if (m_endsIn == endingHook && endingHook != kEndsNever) {
            changeState(kTaskState_End);
        }
        return true;
    }

    std::vector<std::string>& m_journal;
    std::string m_label;
    EndsIn m_endsIn;
};

} // namespace jqv::testing
