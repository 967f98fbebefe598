/*
 * Builds a JobBoardIndex and returns what engine::finishCreate makes of it.
 */
#include "item/job/gui/JobBoardIndex.h"

namespace jqv {

JobBoardIndex* JobBoardIndex::create(int index)
{
    return engine::finishCreate(new JobBoardIndex(index), true);
}

} // namespace jqv
