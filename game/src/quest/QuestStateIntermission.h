#pragma once

#include "base/utility/MultiID.h"
#include "quest/QuestStateBase.h"

#include <string>
#include <vector>

namespace jqv {

class QuestInfoStateIntermission;

// The pause after the quest's play (state 5). Its deadline is its own: `count` seconds from now,
// at the latest 4 seconds before the server's limit; each tap brings the end one second nearer.
class QuestStateIntermission : public QuestStateBase {
public:
    // The quest's id and its success and failure end telops.
    struct QuestTelops {
        int questID = 0;
        MultiID success;
        MultiID failure;
    };

    static QuestStateIntermission* create(const QuestInfoStateIntermission* info, const QuestTelops& quest);

    void initFrom(const QuestInfoStateIntermission* info, const QuestTelops& quest);
    int getState() const override { return 5; }
    std::int64_t getRestTime() const override;
    bool isTimeOut() const override;

    const std::vector<std::string>& getProgress() const { return m_progress; }
    const MultiID& getSoundID() const { return m_soundID; }
    int getReason() const { return m_reason; }
    bool isReasonSuccess() const { return m_reason == 1 || m_reason == 3; }
    const MultiID& getTelopID() const { return isReasonSuccess() ? m_successTelopID : m_failureTelopID; }
    int getUserAddTimeCnt() const { return m_skipCount; }
    void addUserAddTimeCnt() { ++m_skipCount; }

private:
    QuestStateIntermission() = default;
    ~QuestStateIntermission() override = default;

    MultiID chooseSound(int questID) const;

    int m_skipCount = 0;
    int m_reason = 0;
    std::vector<std::string> m_progress;
    MultiID m_soundID;
    MultiID m_successTelopID;
    MultiID m_failureTelopID;
};

} // namespace jqv
