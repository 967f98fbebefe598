/*
 * Holds what the tutorial topics share: the test whether a topic is over, the lookup of arrows by
 * tag, and thin wrappers for messages, flags and the mask. The layers are fetched anew through
 * m_pLayers at each use and may be null, so the helpers here check them first. The object behind
 * m_pLayers is not owned and must outlive the topic.
 */
#include "tutorial/player/TutorialPlayerBase.h"

#include "base/object/CCMakeShared.h"
#include "base/utility/MultiID.h"
#include "character/OwnManager.h"
#include "gui/Button.h"
#include "hud/NotifyWindow.h"
#include "hud/task/FieldEffectController.h"
#include "hud/task/TutorialMessageTask.h"
#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"
#include "system/localize/LocalizeText.h"
#include "tutorial/overlay/TutorialArrow.h"
#include "tutorial/overlay/TutorialHUD.h"
#include "tutorial/overlay/TutorialHUDLayers.h"
#include "tutorial/overlay/TutorialNewHint.h"

namespace jqv {

namespace {

constexpr float kWindowSide = 450.0F;

// Gives 0 while there is no OwnManager, the same value m_ownerCUID starts with, so a topic asked
// before that does not reset itself.
std::uint64_t loginCUID()
{
    return OwnManager::isInitialized() ? OwnManager::getInstance()->getLoginCUID() : 0;
}

} // namespace

TutorialPlayerBase::TutorialPlayerBase(std::vector<int> flags, const TutorialHUDLayers* pLayers)
    : m_flags(std::move(flags)), m_pLayers(pLayers)
{
}

bool TutorialPlayerBase::isTutorialOver()
{
    const std::uint64_t owner = loginCUID();
    // A change of character is noticed only in this call, so state cleared by resetState stays as
    // it was until the topic is asked again.
    if (owner != m_ownerCUID) {
        m_ownerCUID = owner;
        m_over = false;
        resetState();
    }
    if (m_over) {
        return true;
    }
    // One missing flag is enough to go on. An empty list passes the loop and makes the topic over
    // at the first call.
    for (const int flag : m_flags) {
        if (!isFlagStand(flag)) {
            return false;
        }
    }
    // From here on the flags are not read again for this character, so a flag that falls later
    // does not reopen the topic.
    m_over = true;
    return true;
}

TutorialArrow* TutorialPlayerBase::getTutorialArrow(TutorialHUD* pLayer, int tag)
{
    return pLayer ? dynamic_cast<TutorialArrow*>(pLayer->getChildByTag(tag)) : nullptr;
}

TutorialArrow* TutorialPlayerBase::getLiveTutorialArrow(TutorialHUD* pLayer, int tag)
{
    if (!pLayer) {
        return nullptr;
    }
    // Looks through the children itself because a closing arrow can still be on the layer beside a
    // new one with the same tag, and a lookup by tag alone could return the closing one.
    for (engine::Node* pChild : pLayer->getChildren()) {
        auto* pArrow = dynamic_cast<TutorialArrow*>(pChild);
        if (pArrow && pArrow->getTag() == tag && !pArrow->isClosing()) {
            return pArrow;
        }
    }
    return nullptr;
}

TutorialNewHint* TutorialPlayerBase::getTutorialNewHint(TutorialHUD* pLayer, int tag)
{
    return pLayer ? dynamic_cast<TutorialNewHint*>(pLayer->getChildByTag(tag)) : nullptr;
}

bool TutorialPlayerBase::isFlagStand(int flag)
{
    // A negative flag, or a missing OwnManager, counts as not standing, so a topic that lists a
    // negative flag is never over.
    return flag >= 0 && OwnManager::isInitialized() &&
           OwnManager::getInstance()->isEventFlagStand(static_cast<e_EventFlagsType>(flag));
}

void TutorialPlayerBase::sendFlag(int flag, bool value)
{
    if (GmClContract* pContract = NetworkManager::getGmCl()) {
        pContract->C_GMCL_CHANGE_EVENT_FLAG(flag, value);
    }
}

std::string TutorialPlayerBase::localText(const std::string& table, const std::string& key)
{
    return LocalizeText::get(table, key).string_value();
}

void TutorialPlayerBase::showWindow(const std::string& text)
{
    NotifyWindow::Parameter parameter;
    parameter.windowType = NotifyWindow::kNotifyWindowType_System;
    parameter.buttonType = NotifyWindow::kButtonType_OK;
    parameter.size = engine::Size(kWindowSide, kWindowSide);
    NotifyWindow::PopUpMessage(text, parameter, nullptr);
}

void TutorialPlayerBase::queueMessage(const std::string& text, std::function<void()> onEnd)
{
    FieldEffectController::addTask(
        cc_make_shared(TutorialMessageTask::create(text, MultiID(0), std::move(onEnd))));
}

engine::Vec2 TutorialPlayerBase::worldPositionOf(const engine::Node& node)
{
    // Converts the node's local origin (0, 0), so callers add half a size themselves when they
    // want the centre.
    return node.convertToWorldSpace(engine::Vec2());
}

engine::Vec2 TutorialPlayerBase::ancestorScale(const engine::Node& node)
{
    // With a parent at 0.5 and a grandparent at 0.8 the result is 0.4; a node without a parent
    // gives 1.
    engine::Vec2 scale(1.0F, 1.0F);
    for (const engine::Node* pAncestor = node.getParent(); pAncestor; pAncestor = pAncestor->getParent()) {
        scale.x *= pAncestor->getScaleX();
        scale.y *= pAncestor->getScaleY();
    }
    return scale;
}

engine::Size TutorialPlayerBase::normalSizeOf(const engine::Node& node)
{
    const auto* pButton = dynamic_cast<const gui::Button*>(&node);
    const gui::Component* pNormal = pButton ? pButton->getNormalComponent() : nullptr;
    return pNormal ? pNormal->getContentSize() : node.getContentSize();
}

TutorialHUD* TutorialPlayerBase::fieldLayer() const
{
    return m_pLayers ? m_pLayers->getFieldLayer() : nullptr;
}

TutorialHUD* TutorialPlayerBase::uiLayer() const
{
    return m_pLayers ? m_pLayers->getUILayer() : nullptr;
}

void TutorialPlayerBase::maskOff() const
{
    if (TutorialHUD* pLayer = uiLayer()) {
        pLayer->setMaskInfo(false, engine::Rect(), 0);
    }
}

void TutorialPlayerBase::maskOn(const engine::Rect& hole) const
{
    if (TutorialHUD* pLayer = uiLayer()) {
        pLayer->setMaskInfo(true, hole, kMaskAlpha);
    }
}

void TutorialPlayerBase::setMaskRect(const engine::Rect& hole) const
{
    if (TutorialHUD* pLayer = uiLayer()) {
        pLayer->setMaskRect(hole);
    }
}

// Tags are plain consecutive numbers, so a range covers the arrows of one topic. A keep value
// outside the range, such as 1018 for 1013 to 1015, spares none of them.
void TutorialPlayerBase::closeAllBut(int first, int last, int keep) const
{
    TutorialHUD* pField = fieldLayer();
    TutorialHUD* pUI = uiLayer();
    if (!pField || !pUI) {
        return;
    }
    for (int tag = first; tag <= last; ++tag) {
        if (tag == keep) {
            continue;
        }
        if (TutorialArrow* pArrow = getLiveTutorialArrow(pField, tag)) {
            // The UI layer is searched only when the field layer has no live arrow with this tag,
            // so one call closes at most one arrow per tag.
            pArrow->close();
        } else if (TutorialArrow* pUIArrow = getLiveTutorialArrow(pUI, tag)) {
            pUIArrow->close();
        }
    }
}

} // namespace jqv
