#pragma once

#include "entrance/PatchDownloadMidget.h"
#include "entrance/PatchGauge.h"
#include "gui/Image.h"
#include "gui/LabelEdge.h"
#include "gui/Window.h"
#include "resource/patch/RunningState.h"

#include "engine/base/RefPtr.h"

#include <string>

namespace jqv {

// The patch's state as a picture, the downloaded file count, the bar and the two characters that
// cheer when the patch completes.
class PatchStatus : public gui::Window {
public:
    // No running state has it, so the first state always changes the picture.
    static constexpr int kStateNone = -1;
    static constexpr float kPictureY = 45.0f;
    static constexpr float kDownloadingPictureY = 75.0f;

    static PatchStatus* create();

    bool init() override;
    void setStatus(patcher::RunningState state);
    void setDownloadingCount(int count);
    void setDownloadProgress(float progress);

    // The picture of a running state, "" for none.
    static std::string pictureOf(int state);

    gui::Image* getStatusPicture() const { return m_pPicture.get(); }
    gui::LabelEdge* getCounterLabel() const { return m_pCounter.get(); }
    PatchGauge* getGauge() const { return m_pGauge.get(); }
    PatchDownloadMidget* getLeftMidget() const { return m_pLeft.get(); }
    PatchDownloadMidget* getRightMidget() const { return m_pRight.get(); }
    int getCurrentState() const { return m_state; }

protected:
    PatchStatus() = default;
    ~PatchStatus() override = default;

private:
    void switchToNextPatchStatus(patcher::RunningState state);
    void dismissPicture();
    void showPicture(patcher::RunningState state);

    engine::RefPtr<gui::Image> m_pPicture;
    engine::RefPtr<gui::LabelEdge> m_pCounter;
    engine::RefPtr<PatchGauge> m_pGauge;
    engine::RefPtr<PatchDownloadMidget> m_pLeft;
    engine::RefPtr<PatchDownloadMidget> m_pRight;
    int m_state = kStateNone;
};

} // namespace jqv
