/*
 * Runs a unit through a start hook, the stages and an end hook, each step receiving what the one
 * before returned. A null from any step ends the run: later stages and the end hook are skipped
 * and the caller gets null.
 */
#include "corelib/net/Channel.h"

namespace tavol {

Channel::Channel() = default;

Channel::~Channel() = default;

TransactionData* Channel::executeForward(TransactionData* unit)
{
    TransactionData* current = onStartForward(unit);
    for (auto stage = m_checkpoints.begin(); current != nullptr && stage != m_checkpoints.end(); ++stage) {
        current = (*stage)->transferForward(current);
    }
    return current != nullptr ? onEndForward(current) : nullptr;
}

TransactionData* Channel::executeBackward(TransactionData* unit)
{
    TransactionData* current = onStartBackward(unit);
    for (auto stage = m_checkpoints.rbegin(); current != nullptr && stage != m_checkpoints.rend(); ++stage) {
        current = (*stage)->transferBackward(current);
    }
    return current != nullptr ? onEndBackward(current) : nullptr;
}

unsigned int Channel::addCheckpoint(std::unique_ptr<ICheckpoint> checkpoint)
{
    // The stage must not be null. It learns its channel before it can run, as stages such as
    // Compressor look up their channel while working.
    checkpoint->setChannel(this);
    m_checkpoints.push_back(std::move(checkpoint));
    // The index of the new stage: 0 for the first, 1 for the second.
    return static_cast<unsigned int>(m_checkpoints.size() - 1);
}

ICheckpoint* Channel::firstCheckpoint() const
{
    return m_checkpoints.empty() ? nullptr : m_checkpoints.front().get();
}

ICheckpoint* Channel::lastCheckpoint() const
{
    return m_checkpoints.empty() ? nullptr : m_checkpoints.back().get();
}

} // namespace tavol
