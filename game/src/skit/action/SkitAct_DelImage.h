#pragma once

#include "skit/ISkitAction.h"

#include <memory>
#include <string>

namespace jqv {

// DEL_IMAGE: removes the newest picture with the image id that is not already fading out, at once
// or after a fade-out.
class SkitAct_DelImage : public ISkitAction {
public:
    static constexpr int kFadeOutActionTag = 8462951;

    static std::unique_ptr<ISkitAction> create(SkitEventPlayer* pPlayer, const std::string& arguments)
    {
        return createInitialized<SkitAct_DelImage>(pPlayer, arguments);
    }
    // A negative time is stored as 0.
    static void setImgaeFadeOutTime(float seconds);
    static float getImageFadeOutTime() { return s_imageFadeOutDuration; }

    bool initialize(SkitEventPlayer* pPlayer, const std::string& arguments) override;
    bool execute(SkitEventPlayer* pPlayer) override;
    void reset() override;

private:
    static float s_imageFadeOutDuration;

    int m_imageId = -1;
    int m_immediately = 0;
};

} // namespace jqv
