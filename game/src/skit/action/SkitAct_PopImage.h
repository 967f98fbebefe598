#pragma once

#include "skit/ISkitAction.h"

#include <memory>
#include <string>

namespace jqv {

class SkitNode;

// The picture actions' base: reads file name, image id, x, y, no fade and flip mode and loads the
// node; a node that never loads leaves the action done without a picture.
class SkitAct_PopImage : public ISkitAction {
public:
    // A negative time is stored as 0.
    static void setImgaeFadeInTime(float seconds);
    static float getImageFadeInTime() { return s_imageFadeInDuration; }

    bool initialize(SkitEventPlayer* pPlayer, const std::string& arguments) override;
    // Loads nothing here.
    bool execute(SkitEventPlayer* pPlayer) override;
    virtual bool loadImage(const std::string& fileName);

    bool isLoaded() const { return m_loaded; }

protected:
    // Pictures mirror in the right half of the player with flip mode 0 or below.
    bool isMirrored(const SkitEventPlayer* pPlayer) const;
    // The node in the images group with the image id as z-order and tag, at (x, y).
    void addToImages(SkitEventPlayer* pPlayer, SkitNode* pNode) const;
    // No fade 0: ended false until the fade-in or the node's exit ends it.
    void fadeIn(SkitNode* pNode, bool fromZero);

    int getX() const { return m_x; }
    int getY() const { return m_y; }
    int getFlipMode() const { return m_flipMode; }
    bool isNoFade() const { return m_noFade != 0; }

    static float s_imageFadeInDuration;

private:
    bool m_loaded = false;
    int m_imageId = -1;
    int m_x = 0;
    int m_y = 0;
    int m_noFade = 0;
    int m_flipMode = 0;
};

} // namespace jqv
