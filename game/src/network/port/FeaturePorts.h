#pragma once

// The registry moved to the floor, where the areas below the network layer reach it too.
#include "common/port/FeaturePorts.h"
