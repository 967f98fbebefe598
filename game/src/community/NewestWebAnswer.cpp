/*
 * Decides whether an arriving web answer is still the one its screen waits for, by serial and then
 * by deadline.
 */
#include "community/NewestWebAnswer.h"

#include "base/logging/Channel.h"
#include "community_model/CommunityLimits.h"

#include <utility>

namespace jqv {

NewestWebAnswer::NewestWebAnswer(std::string missedText)
    : m_deadline(std::in_place, log::Community, std::move(missedText), community::kAnswerDeadlineSeconds)
{
}

bool NewestWebAnswer::take(unsigned int serial)
{
    // The serial goes first, so an older answer cannot end the newest request's wait through
    // answered().
    if (serial != m_serial) {
        return false;
    }
    return !m_deadline || m_deadline->answered();
}

} // namespace jqv
