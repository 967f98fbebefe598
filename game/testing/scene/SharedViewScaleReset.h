#pragma once

#include "scene/ReleaseScene/ReleaseScene_GameField.h"

namespace testkit {

// The camera zoom the field scenes share, which a process keeps for its life; within the scope it starts
// and ends uncomputed, so that each test's first field scene computes it from the window as a new
// process's first field scene does. Main thread.
class SharedViewScaleReset {
public:
    SharedViewScaleReset() { forget(); }
    SharedViewScaleReset(const SharedViewScaleReset&) = delete;
    SharedViewScaleReset& operator=(const SharedViewScaleReset&) = delete;
    ~SharedViewScaleReset() { forget(); }

    static void forget() { jqv::ReleaseScene_GameField::s_viewScale = -1.0f; }
};

} // namespace testkit
