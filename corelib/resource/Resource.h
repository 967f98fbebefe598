#pragma once

#include "corelib/object/RefObject.h"

namespace tavol {

// A named, shareable resource; loaded once registered with the resource manager.
class Resource : public RefObject {
public:
    enum LoadState {
        LOAD_STATE_NONE = 0,
        LOAD_STATE_LOADED = 2,
    };

    Resource();
    ~Resource() override;

    int getLoadState() const { return m_loadState; }
    void setLoadState(int loadState) { m_loadState = loadState; }

private:
    int m_loadState = LOAD_STATE_NONE;
};

} // namespace tavol
