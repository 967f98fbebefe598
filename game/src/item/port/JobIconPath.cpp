/*
 * Builds the icon path with the job number zero-padded to three digits: job 7 ends in
 * jobicon007.png.
 */
#include "item/port/JobIconPath.h"

#include <cstdio>

namespace jqv::job::gui {

std::string generatePathFromJobID(int job)
{
    if (job == -1) {
        return {};
    }
    char path[64];
    std::snprintf(path, sizeof path, "gui/common_base/icon/icon_job/jobicon%03d.png", job);
    return path;
}

} // namespace jqv::job::gui
