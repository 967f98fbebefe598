#pragma once

#include "entrance/PatchStatus.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/ColorLayer.h"

#include <cstdint>

namespace jqv {

// The panel of the patch download: a transparent layer holding the status, fed from the patcher
// every frame, that opens and closes with a squash and stretch.
class PatchProgress : public engine::ColorLayer {
public:
    static constexpr float kWidth = 600.0f;
    static constexpr float kHeight = 100.0f;

    static PatchProgress* create();

    bool init() override;
    void open(float delay);
    void close(float delay);
    bool isOpened() const { return m_opened; }
    // The layer's own colour stays transparent whatever the fades ask.
    void setOpacity(std::uint8_t opacity) override;
    PatchStatus* getStatus() const { return m_pStatus.get(); }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

protected:
    PatchProgress() = default;
    ~PatchProgress() override = default;

private:
    engine::RefPtr<PatchStatus> m_pStatus;
    bool m_opened = false;
};

} // namespace jqv
