#pragma once

#include "base/utility/MultiID.h"
#include "quest/QuestStateBase.h"

#include <string>
#include <vector>

namespace jqv {

class QuestInfoStateProgressStart;
class QuestInfoStateProgressUpdate;

// The quest is being played (state 3) until the server's end time.
class QuestStateProgress : public QuestStateBase {
public:
    // The quest's begin telop id at the time the state arrives.
    static QuestStateProgress* create(const QuestInfoStateProgressStart* info, const MultiID& beginTelop);

    void initFrom(const QuestInfoStateProgressStart* info, const MultiID& beginTelop);
    void updateProgress(const QuestInfoStateProgressUpdate* info);
    int getState() const override { return 3; }

    const std::vector<std::string>& getProgress() const { return m_progress; }
    const std::vector<std::string>& getPurpose() const { return m_purpose; }
    const std::string& getTitle() const { return m_title; }
    int getImageID() const { return m_imageID; }
    const MultiID& getSoundID() const { return m_soundID; }
    const MultiID& getTelopID() const { return m_telopID; }
    std::int64_t getPlayTime() const;
    // Server seconds since the start, 0 before it.
    std::int64_t getElapsedTime() const;

private:
    QuestStateProgress() = default;
    ~QuestStateProgress() override = default;

    int m_imageID = 0;
    std::string m_title;
    std::vector<std::string> m_purpose;
    std::vector<std::string> m_progress;
    MultiID m_telopID;
    MultiID m_soundID;
    unsigned int m_startTime = 0;
};

} // namespace jqv
