/*
 * Builds a Yes/No panel from a layout file, hangs it on a parent and forwards each tap to a member
 * function of a target. After create, the handlers are set with setTouchCallBackFunc; until then
 * taps do nothing. The panel holds counted references to parent, layout and target, while the
 * button and background pointers are borrowed from the layout and rely on it staying held.
 */
#include "item_fusion/FusionConfirmRarity.h"

#include "base/logging/Log.h"
#include "gui/Button.h"
#include "gui/GUIEvent.h"
#include "gui/Image9Slice.h"
#include "gui/WindowFactory.h"
#include "item_gui/ItemPopUp.h"

namespace jqv {
namespace {

constexpr std::uint8_t kGrey = 127;

} // namespace

FusionConfirmRarity* FusionConfirmRarity::create(gui::Component* pParent, const engine::Size& size)
{
    auto* pPanel = new FusionConfirmRarity();
    return engine::finishCreate(pPanel, pPanel->init(pParent, size));
}

// The buttons' handlers point at this object, and the parent may keep the layout longer than the
// panel lives, so they must be removed here. The layout member is released only after this body,
// so the buttons are still valid; they are null when init failed.
FusionConfirmRarity::~FusionConfirmRarity()
{
    if (m_pYes) {
        m_pYes->removeEventHandlers(this, nullptr, gui::kEvent_TouchUpInside);
    }
    if (m_pNo) {
        m_pNo->removeEventHandlers(this, nullptr, gui::kEvent_TouchUpInside);
    }
}

bool FusionConfirmRarity::init(gui::Component* pParent, const engine::Size& size)
{
    m_pLayout = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    if (!pParent || !m_pLayout) {
        log::push(log::Fusion, log::Error, "FusionConfirmRarity: cannot build %s", kLayoutFile);
        return false;
    }
    m_pLayout->setContentSize(size);
    m_pLayout->applyToTransformFromAnchorRecursive();
    m_pYes = m_pLayout->findChildComponentByName<gui::Button>("btnYes");
    m_pNo = m_pLayout->findChildComponentByName<gui::Button>("btnNo");
    m_pBackground = m_pLayout->findChildComponentByName<gui::Image9Slice>("imageBG");
    if (!m_pYes || !m_pNo || !m_pBackground) {
        log::push(log::Fusion, log::Error, "FusionConfirmRarity: a part of %s is missing", kLayoutFile);
        // Cleared so that the destructor does not remove handlers that were never added.
        m_pYes = nullptr;
        m_pNo = nullptr;
        return false;
    }
    m_pYes->addEventHandler(this, static_cast<gui::Component::EventAction>(&FusionConfirmRarity::onYes),
                            gui::kEvent_TouchUpInside, nullptr);
    m_pNo->addEventHandler(this, static_cast<gui::Component::EventAction>(&FusionConfirmRarity::onNo),
                           gui::kEvent_TouchUpInside, nullptr);
    // Attached last, so a failed init leaves the parent untouched.
    m_pParent = pParent;
    m_pParent->addChildComponent(m_pLayout.get());
    return true;
}

// A method of a derived class has to be cast to Handler, and the later call is valid only if
// pTarget really is an object of that class.
void FusionConfirmRarity::setTouchCallBackFunc(engine::Ref* pTarget, Handler onYes, Handler onNo)
{
    m_pTarget = pTarget;
    m_onYes = onYes;
    m_onNo = onNo;
}

void FusionConfirmRarity::openUI()
{
    item::popup::runOpen(*m_pBackground);
}

// The layout stays held by m_pLayout after leaving the parent, so the borrowed button pointers
// remain usable.
void FusionConfirmRarity::removeComponent()
{
    if (m_pParent) {
        m_pParent->removeChildComponent(m_pLayout.get());
    }
}

void FusionConfirmRarity::onYes(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    if (!m_pTarget || !m_onYes) {
        return;
    }
    // Locked before the target is called, so a second tap cannot confirm twice; nothing in this
    // class unlocks it again. No has no such lock and calls its handler on every tap.
    m_pYes->setTouchEnabled(false);
    m_pYes->setColor(kGrey, kGrey, kGrey);
    (m_pTarget.get()->*m_onYes)();
}

void FusionConfirmRarity::onNo(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    if (m_pTarget && m_onNo) {
        (m_pTarget.get()->*m_onNo)();
    }
}

} // namespace jqv
