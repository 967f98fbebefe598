#pragma once

// The registry sits in the floor, so that every area reaches its own ports through it.
#include "base/port/FeaturePorts.h"
