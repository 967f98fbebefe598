#pragma once

// The registry sits in the floor, so that every area reaches its own ports through it.
#include "system/port/FeaturePorts.h"
