/*
 * Mirrors the play phase, from the server's start time to its end time. initFrom() fills the whole
 * state, while updateProgress() replaces only the progress texts, so the deadline and the
 * displayed and sent flags survive an update.
 */
#include "quest/QuestStateProgress.h"

#include "network/quest/QuestInfoStateProgressStart.h"
#include "network/quest/QuestInfoStateProgressUpdate.h"
#include "quest/QuestStrings.h"

#include <algorithm>

namespace jqv {

QuestStateProgress* QuestStateProgress::create(const QuestInfoStateProgressStart* info,
                                               const MultiID& beginTelop)
{
    auto* pState = new QuestStateProgress();
    pState->initFrom(info, beginTelop);
    return engine::finishCreate(pState, true);
}

void QuestStateProgress::initFrom(const QuestInfoStateProgressStart* info, const MultiID& beginTelop)
{
    m_progress = quest::toStrings(info->progress);
    m_purpose = quest::toStrings(info->purpose);
    m_title = info->title;
    m_imageID = info->image_id;
    m_soundID = MultiID(100, 1, 0);
    m_telopID = beginTelop;
    m_startTime = info->start_time;
    // The end time becomes the base class's deadline, which drives the rest time, the time-out and
    // getPlayTime().
    init(info->end_time);
}

void QuestStateProgress::updateProgress(const QuestInfoStateProgressUpdate* info)
{
    m_progress = quest::toStrings(info->progress);
}

std::int64_t QuestStateProgress::getPlayTime() const
{
    // The full length of play, not what is left: a start of 1000 and an end of 1300 give 300.
    // Widening before subtracting keeps an end before the start negative.
    return static_cast<std::int64_t>(getDeadline()) - static_cast<std::int64_t>(m_startTime);
}

std::int64_t QuestStateProgress::getElapsedTime() const
{
    // Not capped at the play time, so it keeps growing after the deadline.
    return std::max<std::int64_t>(0, now() - static_cast<std::int64_t>(m_startTime));
}

} // namespace jqv
