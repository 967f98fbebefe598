/*
 * Creates one-by-one listeners and keeps the ids of the touches each has claimed, in a list
 * searched from the front.
 */
#include "engine/input/TouchListener.h"

#include <algorithm>

namespace engine {

TouchListener* TouchListener::create()
{
    return finishCreate(new TouchListener, true);
}

bool TouchListener::hasClaimed(int touchId) const
{
    return std::find(m_claimedTouches.begin(), m_claimedTouches.end(), touchId) != m_claimedTouches.end();
}

void TouchListener::claim(int touchId)
{
    // A repeated claim adds no second entry.
    if (!hasClaimed(touchId)) {
        m_claimedTouches.push_back(touchId);
    }
}

void TouchListener::unclaim(int touchId)
{
    // An id that was not claimed leaves the list as it is.
    m_claimedTouches.erase(std::remove(m_claimedTouches.begin(), m_claimedTouches.end(), touchId),
                           m_claimedTouches.end());
}

} // namespace engine
