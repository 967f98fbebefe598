/*
 * Picks one icon for a set of state bits and shows it in a single image child. Each call clears
 * the old picture first, then shows the first matching setting, if there is one.
 */
#include "character/widget/PlayerStateIcon.h"

#include "character/PlayerStateIconSetting.h"
#include "character/widget/IconImage.h"
#include "gui/Image.h"

namespace jqv {

namespace {

constexpr unsigned int kFlagMask = 0xFF;
constexpr unsigned int kStateBits = 32;

const playerstate::icon::setting::ImageSetting* findShownSetting(unsigned int stateBits)
{
    for (const auto& image : playerstate::icon::setting::getSetting().images) {
        // Only the low eight bits of the flag give the bit position. With position 5, state bits
        // 0x20 match: 0x20 >> 5 & 1 is 1. Positions from 32 up are skipped, as a shift that wide
        // is undefined.
        const unsigned int flag = image.state.flag & kFlagMask;
        if (image.enabled && flag < kStateBits && (stateBits >> flag & 1U) != 0) {
            return &image;
        }
    }
    return nullptr;
}

} // namespace

PlayerStateIcon* PlayerStateIcon::create()
{
    auto* pWidget = new PlayerStateIcon();
    return engine::finishCreate(pWidget, pWidget->init());
}

bool PlayerStateIcon::init()
{
    if (!gui::Component::init()) {
        return false;
    }
    m_pImage = gui::Image::create();
    if (!m_pImage) {
        return false;
    }
    addChildComponent(m_pImage.get());
    return true;
}

void PlayerStateIcon::setPlayerState(unsigned int stateBits)
{
    const playerstate::icon::setting::ImageSetting* pShown = findShownSetting(stateBits);
    clearIconImage(*m_pImage);
    if (pShown) {
        showIconImage(*this, *m_pImage, pShown->image);
    }
}

} // namespace jqv
