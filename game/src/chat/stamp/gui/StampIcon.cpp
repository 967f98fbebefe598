/*
 * Builds a stamp button from a layout file and fills it from a stamp record. The layout is loaded
 * on the first successful init; a later init on the same icon skips that step and just swaps the
 * pictures, the id and the enabled state. Loading has to come before setupView, because it sets
 * the two button faces and the size the picture is scaled against.
 */
#include "chat/stamp/gui/StampIcon.h"

#include "base/logging/Log.h"
#include "gui/Button.h"
#include "gui/Gui.h"
#include "gui/Image.h"
#include "gui/WindowFactory.h"
#include "sprite/Sprite.h"

#include <algorithm>

namespace jqv::stamp {

StampIcon* StampIcon::create(const StampInfo& info)
{
    auto* pIcon = new StampIcon();
    return engine::finishCreate(pIcon, pIcon->init(info));
}

bool StampIcon::init(const StampInfo& info)
{
    if (!m_pRoot && (!gui::Component::init() || !loadLayout())) {
        return false;
    }
    setupView(m_pNormal, info);
    setupView(m_pHighlighted, info);
    m_stampId = info.id;
    m_pButton->setEnabled(info.availability);
    m_pButton->setTouchEnabled(info.availability);
    return true;
}

bool StampIcon::loadLayout()
{
    gui::Component* pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutPath);
    if (!pRoot) {
        log::push(log::Chat, log::Error, "Failed to load [stamp icon] file. %s", kLayoutPath);
        return false;
    }
    auto* pButton = pRoot->findChildComponentByName<gui::Button>("buttonIcon");
    if (!pButton || !pButton->getNormalComponent() || !pButton->getHighlightedComponent()) {
        log::push(log::Chat, log::Error, "Failed to get component [stamp icon].");
        return false;
    }
    // Members are set after all checks have passed, so a failed load leaves m_pRoot null.
    m_pRoot = pRoot;
    addChildComponent(pRoot);
    m_iconSize = pRoot->getContentSize();
    setContentSize(m_iconSize);
    setAnchorPoint(pRoot->getAnchorPoint());
    m_pButton = pButton;
    m_pNormal = pButton->getNormalComponent();
    m_pHighlighted = pButton->getHighlightedComponent();
    return true;
}

void StampIcon::setupView(gui::Component* pFace, const StampInfo& info)
{
    auto* pImage = pFace ? pFace->findChildComponentByName<gui::Image>("imageIcon") : nullptr;
    if (!pImage) {
        return;
    }
    // Cleared first, so a stamp without an image does not keep the former picture.
    pImage->setSprite(nullptr);
    Sprite* pSprite = Sprite::create(generateStampImageFilePath(info.id));
    if (!pSprite) {
        return;
    }
    pImage->setSprite(pSprite);
    const float scale =
        gui::CalcAdjustedScale(gui::kAdjustNodeSizeAspectFit, pSprite->getContentSize(), m_iconSize);
    // A fit scale of 1.5 is used as it is, while 0.5 is raised to 1: pictures grow but do not
    // shrink.
    pImage->setScale(std::max(scale, 1.0f));
}

} // namespace jqv::stamp
