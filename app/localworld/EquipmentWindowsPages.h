#pragma once

#include "localworld/Files.h"

namespace vardel::localworld {

// The equipment screen's job, auxiliary and shape pages and the job's experience gauge: their layouts
// and the pictures they show, each with its words.
Files equipmentPages();

} // namespace vardel::localworld
