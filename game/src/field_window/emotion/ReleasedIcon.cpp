/*
 * Fills a button layout with the icon and name of one released emotion, giving the normal and the
 * highlighted face the same content so that it stays the same while the button is pressed.
 */
#include "field_window/emotion/ReleasedIcon.h"

#include "base/logging/Log.h"
#include "gui/Button.h"
#include "gui/Gui.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "sprite/Sprite.h"

#include <algorithm>

namespace jqv::emotion {

ReleasedIcon* ReleasedIcon::create()
{
    auto* pIcon = new ReleasedIcon();
    // Only the base component is set up here; the layout waits for init(info).
    return engine::finishCreate(pIcon, pIcon->gui::Component::init());
}

bool ReleasedIcon::init(const EmotionInfo& info)
{
    if (!info.released) {
        return false;
    }
    gui::Component* pRoot = loadLayoutOnce(kLayoutPath, "emotion icon");
    if (!pRoot) {
        return false;
    }
    m_pButton = pRoot->findChildComponentByName<gui::Button>("buttonIcon");
    // Both faces must exist, because setupFace uses the pointer it gets unchecked.
    if (!m_pButton || !m_pButton->getNormalComponent() || !m_pButton->getHighlightedComponent()) {
        log::push(log::Emotion, log::Error, "Failed to get component [emotion icon].");
        return false;
    }
    setupFace(m_pButton->getNormalComponent(), info);
    setupFace(m_pButton->getHighlightedComponent(), info);
    return true;
}

void ReleasedIcon::setupFace(gui::Component* pFace, const EmotionInfo& info)
{
    if (auto* pImage = pFace->findChildComponentByName<gui::Image>("imageIcon")) {
        pImage->setSprite(Sprite::create(generateEmotionIconFilePath(info.iconID)));
    }
    auto* pLabel = pFace->findChildComponentByName<gui::Label>("labelName");
    if (!pLabel) {
        return;
    }
    pLabel->setText(info.name);
    if (const auto* pBackground = pFace->findChildComponentByName<gui::Image>("imageNameBackground")) {
        const float scale = gui::CalcAdjustedScale(gui::kAdjustNodeSizeAspectFit, pLabel->getContentSize(),
                                                   pBackground->getContentSize());
        // Shrinks a long name to fit but does not enlarge a short one: a factor of 0.5 is used as
        // it is, while 1.6 becomes 1.
        pLabel->setScale(std::min(scale, 1.0f));
    }
}

} // namespace jqv::emotion
