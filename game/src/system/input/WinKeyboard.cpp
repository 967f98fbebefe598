/*
 * Answers every key query with false and keeps only the switch that allows updates, along with its
 * side effects on the stored keys.
 */
#include "system/input/WinKeyboard.h"

namespace jqv {

WinKeyboard& WinKeyboard::getInstance()
{
    static WinKeyboard instance;
    return instance;
}

bool WinKeyboard::isDown(unsigned) const
{
    return false;
}

bool WinKeyboard::isUp(unsigned) const
{
    return false;
}

bool WinKeyboard::isPressed(unsigned) const
{
    return false;
}

void WinKeyboard::UpdateKeys()
{
}

void WinKeyboard::setAllowUpdate(bool allow)
{
    // Only a change has an effect. From the initial true, another true does nothing, false clears
    // the keys, and the next true sets m_resumed.
    if (!m_allowUpdate && allow) {
        m_resumed = true;
    } else if (m_allowUpdate && !allow) {
        m_currentKeys.fill(false);
        m_previousKeys.fill(false);
    }
    m_allowUpdate = allow;
}

} // namespace jqv
