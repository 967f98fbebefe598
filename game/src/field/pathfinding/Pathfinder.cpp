/*
 * Prepares the state shared by one search, discarding entries queued before.
 */
#include "field/pathfinding/Pathfinder.h"

namespace jqv::pathfinding {

void Pathfinder::reset(std::uint32_t searchID, const std::shared_ptr<Node>& pGoal)
{
    m_searchID = searchID;
    m_pGoal = pGoal;
    m_openList.clear();
}

} // namespace jqv::pathfinding
