/*
 * Creates index carriers, passing constant success because no init step exists.
 */
#include "item_job_gui/JobBoardIndex.h"

namespace jqv {

JobBoardIndex* JobBoardIndex::create(int index)
{
    return engine::finishCreate(new JobBoardIndex(index), true);
}

} // namespace jqv
