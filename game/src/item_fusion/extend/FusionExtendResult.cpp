#include "item_fusion/extend/FusionExtendResult.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "gui/Anchor.h"
#include "gui/Button.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Image9Slice.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "item/ItemOne.h"
#include "item/ItemPrefixName.h"
#include "item_fusion/FusionResultOpening.h"
#include "item_fusion/extend/FusionExtendFrameLevelCapStep.h"
#include "item_fusion/extend/FusionExtendFramePowerRelease.h"
#include "item_fusion/extend/FusionExtendIcon.h"
#include "item_fusion/extend/FusionExtendParam.h"
#include "item_gui/ItemPopUp.h"

#include <cstdint>
#include <string>

namespace jqv {
namespace {

constexpr float kFrameColumnSide = 10.0F;
constexpr const char* kOpenKey = "FusionExtendResult.open";
constexpr const char* kUpdateKey = "FusionExtendResult.update";
constexpr const char* kIntervalKey = "FusionExtendResult.interval";

} // namespace

FusionExtendResult::CreateParam::CreateParam(const engine::Rect& rect, const FusionItemOne& before,
                                             const FusionItemOne& after, std::function<void()> closeCallback)
    : CreateParam(rect, before, after, std::move(closeCallback), false)
{
}

FusionExtendResult::CreateParam::CreateParam(const engine::Rect& rect, const FusionItemOne& before,
                                             const FusionItemOne& after, std::function<void()> closeCallback,
                                             bool showsOptionFrame)
    : rect(rect), beforeItem(before), afterItem(after), closeCallback(std::move(closeCallback)),
      showsOptionFrame(showsOptionFrame)
{
}

FusionExtendResult::CreateParam::CreateParam(const engine::Rect& rect, const ItemOne& before,
                                             const ItemOne& after, std::function<void()> closeCallback,
                                             bool showsOptionFrame)
    : CreateParam(rect, FusionItemOne(before), FusionItemOne(after), std::move(closeCallback),
                  showsOptionFrame)
{
}

FusionExtendResult* FusionExtendResult::create(const std::shared_ptr<CreateParam>& pParam)
{
    if (!pParam) {
        return nullptr;
    }
    auto* pWindow = new FusionExtendResult();
    return engine::finishCreate(pWindow, pWindow->init(*pParam));
}

FusionExtendResult::FusionExtendResult() = default;

FusionExtendResult::~FusionExtendResult()
{
    // The widgets may outlive the window in running actions; they must not call back into it.
    if (m_pIcon) {
        m_pIcon->clearEndCallback();
    }
    if (m_pLevelCapFrame) {
        m_pLevelCapFrame->clearEndCallback();
    }
    if (m_pOptionFrame) {
        m_pOptionFrame->clearEndCallback();
    }
}

bool FusionExtendResult::init(const CreateParam& param)
{
    if (!MenuContentWindow::init(param.rect)) {
        return false;
    }
    setAttributes((getAttributes() & ~static_cast<std::uint32_t>(gui::kWindowAttribute_Opaque)) |
                  gui::kWindowAttribute_ShowFrontHud | gui::kWindowAttribute_MenuContent |
                  gui::kWindowAttribute_FeaturePage);
    m_pLayout = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    if (!m_pLayout || !initComponent()) {
        log::push(log::Fusion, log::Error, "FusionExtendResult: cannot build %s", kLayoutFile);
        return false;
    }
    addChildComponent(m_pLayout.get());
    m_pIcon = FusionExtendIcon::create(
        m_pGroupItemIcon, [this] { onIconLevelCapUpActionEnd(); }, param.beforeItem, param.afterItem);
    if (!m_pIcon) {
        log::push(log::Fusion, log::Error, "FusionExtendResult: cannot build the item icon");
        return false;
    }
    m_pStatusLines = FusionExtendParam::create(this);
    if (!m_pStatusLines) {
        log::push(log::Fusion, log::Error, "FusionExtendResult: %s misses a status line", kLayoutFile);
        return false;
    }
    setItemInfo(param.beforeItem, param.afterItem, param.showsOptionFrame);
    m_closeCallback = param.closeCallback;
    m_pBtnOK->setVisible(false);
    m_pImageLineStatus->setVisible(false);
    m_pImageLineSkill->setVisible(false);
    m_pLayout->applyToTransformFromAnchorRecursive();
    m_targetSize = m_pGroupRoot->getContentSize();
    openUI();
    return true;
}

bool FusionExtendResult::initComponent()
{
    const gui::Component& l = *m_pLayout;
    m_pGroupItemIcon = l.findChildComponentByName<gui::Group>("groupItemIcon");
    m_pGroupRoot = l.findChildComponentByName<gui::Group>("groupRoot");
    m_pGroupStatus = l.findChildComponentByName<gui::Group>("groupStatus");
    m_pGroupFrame = l.findChildComponentByName<gui::Group>("groupFrame");
    m_pImageLineStatus = l.findChildComponentByName<gui::Image>("imageLineStatus");
    m_pImageLineSkill = l.findChildComponentByName<gui::Image>("imageLineSkill");
    m_pImage9BG = l.findChildComponentByName<gui::Image9Slice>("image9BG");
    m_pBtnOK = l.findChildComponentByName<gui::Button>("btnOK");
    m_pBtnSkip = l.findChildComponentByName<gui::Button>("btnSkip");
    return m_pGroupItemIcon && m_pGroupRoot && m_pGroupStatus && m_pGroupFrame && m_pImageLineStatus &&
           m_pImageLineSkill && m_pImage9BG && m_pBtnOK && m_pBtnSkip;
}

void FusionExtendResult::setItemInfo(const FusionItemOne& before, const FusionItemOne& after,
                                     bool showsOptionFrame)
{
    m_pFrameColumn = gui::Group::create();
    m_pFrameColumn->setAlign(gui::Group::kAlignVertical);
    m_pFrameColumn->setGap(kFrameColumnGap);
    m_pFrameColumn->setAnchor(static_cast<int>(gui::Anchor::kTop) |
                              static_cast<int>(gui::Anchor::kHorizontalCenter));
    m_pFrameColumn->setAnchorPoint(engine::Vec2(0.5F, 1.0F));
    m_pFrameColumn->setContentSize(engine::Size(kFrameColumnSide, kFrameColumnSide));
    m_pGroupFrame->addChildComponent(m_pFrameColumn);
    m_pGroupFrame->setVisible(false);
    // A frame that cannot be made is left out; the other frame and the status lines still show.
    if (before.getLevelCap() != after.getLevelCap()) {
        m_pLevelCapFrame =
            FusionExtendFrameLevelCapStep::create({m_pFrameColumn, before.getLevelCap(), after.getLevelCap(),
                                                   [this] { onFrameLevelCapStepUpActionEnd(); }});
        if (!m_pLevelCapFrame) {
            log::push(log::Fusion, log::Warning, "FusionExtendResult: the level cap frame is left out");
        }
    }
    if (showsOptionFrame) {
        const std::string name = item::createPrefixName(after.getCoreDetails(), {});
        if (!name.empty()) {
            m_pOptionFrame = FusionExtendFramePowerRelease::create(
                {m_pFrameColumn, name, [this] { onFramePowerReleaseUpActionEnd(); }});
            if (!m_pOptionFrame) {
                log::push(log::Fusion, log::Warning, "FusionExtendResult: the option frame is left out");
            }
        }
    }
    m_pStatusLines->setupInfo(before.getStatus(), after.getStatus());
    m_pGroupStatus->setupAlign();
    m_pGroupStatus->setVisible(false);
}

void FusionExtendResult::onEnter()
{
    MenuContentWindow::onEnter();
    m_pBtnOK->addEventHandler(this, static_cast<EventAction>(&FusionExtendResult::onTapClose),
                              gui::kEvent_TouchUpInside, nullptr);
    m_pBtnSkip->addEventHandler(this, static_cast<EventAction>(&FusionExtendResult::onTapSkip),
                                gui::kEvent_TouchUpInside, nullptr);
    schedule([this](float dt) { updateResult(dt); }, kUpdateInterval, kUpdateKey);
    m_targetSize = m_pGroupRoot->getContentSize();
}

void FusionExtendResult::onExit()
{
    m_pBtnOK->removeEventHandler(this, static_cast<EventAction>(&FusionExtendResult::onTapClose),
                                 gui::kEvent_TouchUpInside);
    m_pBtnSkip->removeEventHandler(this, static_cast<EventAction>(&FusionExtendResult::onTapSkip),
                                   gui::kEvent_TouchUpInside);
    unschedule(kUpdateKey);
    unschedule(kIntervalKey);
    unschedule(kOpenKey);
    fusion_result::setMainMenuTouch(true);
    MenuContentWindow::onExit();
}

void FusionExtendResult::openUI()
{
    m_opening = true;
    setVisible(true);
    fusion_result::openPanel(*this, *m_pGroupRoot, kOpenSeconds, kOpenKey, kOpenSound,
                             [this] { callbackPopUpOpen(); });
}

void FusionExtendResult::callbackPopUpOpen()
{
    m_opening = false;
    changeStateView(kStateIcon, 0.0F, true);
}

void FusionExtendResult::changeStateView(StateView view, float delay, bool go)
{
    if (m_resizing || view <= m_stage) {
        return;
    }
    if (delay != 0.0F && !m_skip) {
        m_waiting = true;
        scheduleOnce([this](float) { onIntervalBgAnimation(); }, delay, kIntervalKey);
    }
    engine::Size size = m_pImage9BG->getContentSize();
    m_stage = view;
    m_easing = 1.0F;
    const float lineGap = m_pGroupStatus->getAnchorRect().top - m_pImageLineStatus->getAnchorRect().top;
    switch (view) {
    case kStateNone:
    case kStateIcon:
        break;
    case kStateStatus:
        if (m_pStatusLines->getParamLineCount() == 0) {
            changeStateView(kStateLevelCap, 0.0F, go);
            return;
        }
        size.height +=
            m_pStatusLines->getParamLabelHeight() * static_cast<float>(m_pStatusLines->getParamLineCount()) +
            lineGap;
        m_targetSize = size;
        break;
    case kStateLevelCap:
        if (!m_pLevelCapFrame) {
            changeStateView(kStateOption, 0.0F, go);
            return;
        }
        layoutFrameArea(size);
        break;
    case kStateOption:
        if (!m_pOptionFrame) {
            changeStateView(kStateFinished, 0.0F, go);
            return;
        }
        layoutFrameArea(size);
        break;
    case kStateFinished:
        fusion_result::setMainMenuTouch(true);
        size.height += kEndAreaHeight;
        m_targetSize = size;
        break;
    }
    if (go) {
        changeView();
    }
}

void FusionExtendResult::layoutFrameArea(engine::Size& size)
{
    if (m_framesLaidOut) {
        return;
    }
    m_framesLaidOut = true;
    const float gap = m_pGroupStatus->getAnchorRect().top - m_pImageLineStatus->getAnchorRect().top;
    if (m_pStatusLines->getParamLineCount() > 0) {
        gui::Rect rect = m_pImageLineSkill->getAnchorRect();
        rect.top = m_pGroupStatus->getAnchorRect().top + m_pGroupStatus->getContentSize().height + gap;
        m_pImageLineSkill->setAnchorRect(rect);
    } else {
        m_pImageLineSkill->setAnchorRect(m_pImageLineStatus->getAnchorRect());
    }
    const float lineHeight = m_pImageLineSkill->getContentSize().height;
    gui::Rect rect = m_pGroupFrame->getAnchorRect();
    rect.top = m_pImageLineSkill->getAnchorRect().top + lineHeight + gap;
    m_pGroupFrame->setAnchorRect(rect);
    const int frames = (m_pLevelCapFrame ? 1 : 0) + (m_pOptionFrame ? 1 : 0);
    size.height += lineHeight + 2.0F * gap + kFrameHeight * static_cast<float>(frames) +
                   (frames == 2 ? kBothFramesExtra : 0.0F);
    m_targetSize = size;
}

void FusionExtendResult::onIntervalBgAnimation()
{
    setupLineVisible();
    m_waiting = false;
}

void FusionExtendResult::setupLineVisible()
{
    if (m_stage == kStateStatus) {
        m_pImageLineStatus->setVisible(true);
    } else if (m_stage == kStateLevelCap || m_stage == kStateOption) {
        m_pImageLineStatus->setVisible(true);
        m_pImageLineSkill->setVisible(hasFrame());
    }
}

void FusionExtendResult::snapToTarget()
{
    m_pImage9BG->setContentSize(m_targetSize);
    m_pGroupRoot->setContentSize(m_targetSize);
    m_resizing = false;
}

void FusionExtendResult::updateResult(float /*dt*/)
{
    if (m_skip) {
        snapToTarget();
        setupLineVisible();
    }
    if (m_waiting) {
        return;
    }
    const engine::Size current = m_pGroupRoot->getContentSize();
    if (current.height == m_targetSize.height && !m_skip) {
        return;
    }
    m_easing *= kEasing;
    const float t = (1.0F - m_easing) * (1.0F - m_easing);
    const engine::Size next(current.width * (1.0F - t) + m_targetSize.width * t,
                            current.height * (1.0F - t) + m_targetSize.height * t);
    m_pImage9BG->setContentSize(next);
    m_pGroupRoot->setContentSize(next);
    if (next.height == m_targetSize.height) {
        m_resizing = false;
        changeView();
    } else {
        m_resizing = true;
    }
}

void FusionExtendResult::changeView()
{
    setupLineVisible();
    switch (m_stage) {
    case kStateNone:
        break;
    case kStateIcon:
        if (m_skip) {
            m_pIcon->actionSkip();
        } else if (!m_iconStarted) {
            m_iconStarted = true;
            m_pIcon->actionStart();
        }
        break;
    case kStateStatus:
        m_pGroupStatus->setVisible(true);
        if (hasFrame()) {
            changeStateView(kStateLevelCap, kFramesDelay, false);
        } else {
            changeStateView(kStateFinished, 0.0F, false);
        }
        break;
    case kStateLevelCap:
        m_pGroupFrame->setVisible(true);
        m_pGroupFrame->applyToTransformFromAnchorRecursive();
        if (m_skip) {
            m_pLevelCapFrame->actionSkilp();
        } else {
            m_pLevelCapFrame->actionStart();
        }
        break;
    case kStateOption:
        m_pGroupFrame->setVisible(true);
        m_pGroupFrame->applyToTransformFromAnchorRecursive();
        if (m_skip) {
            m_pOptionFrame->actionSkilp();
        } else {
            m_pOptionFrame->actionStart();
        }
        break;
    case kStateFinished:
        m_pBtnOK->setVisible(true);
        m_waiting = false;
        break;
    }
}

void FusionExtendResult::onIconLevelCapUpActionEnd()
{
    changeStateView(kStateStatus, 0.0F, false);
}

void FusionExtendResult::onFrameLevelCapStepUpActionEnd()
{
    if (m_stage == kStateLevelCap) {
        changeStateView(kStateOption, 0.0F, !m_skip);
    }
}

void FusionExtendResult::onFramePowerReleaseUpActionEnd()
{
    if (m_stage == kStateOption) {
        changeStateView(kStateFinished, kOkDelay, false);
    }
}

void FusionExtendResult::onTapSkip(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    if (m_opening) {
        m_skip = false;
        return;
    }
    m_skip = true;
    snapToTarget();
    setupLineVisible();
    if (m_waiting) {
        // A pause already under way ends now: nothing waits once skipped.
        unschedule(kIntervalKey);
        onIntervalBgAnimation();
    }
    switch (m_stage) {
    case kStateIcon:
        m_pIcon->actionSkip();
        break;
    case kStateStatus:
        m_pGroupStatus->setVisible(true);
        changeStateView(kStateLevelCap, 0.0F, false);
        break;
    case kStateLevelCap:
    case kStateOption:
        changeView();
        break;
    case kStateNone:
    case kStateFinished:
        break;
    }
}

void FusionExtendResult::onTapClose(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    closeUI();
}

void FusionExtendResult::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    if (pInfo && pInfo->key == KeypadEventDispatcher::kKeyBack) {
        notifyEventHandlers(gui::kEvent_KeypadBack, nullptr);
        if (m_stage == kStateFinished) {
            closeUI();
        } else {
            onTapSkip(nullptr, nullptr);
        }
        return;
    }
    MenuContentWindow::onKeypadClicked(pInfo);
}

void FusionExtendResult::closeUI()
{
    if (m_closing) {
        return;
    }
    m_closing = true;
    const std::shared_ptr<FusionExtendResult> pSelf = cc_make_shared(this);
    if (!item::popup::runClose(*m_pGroupRoot, [pSelf] { pSelf->callbackPopUpClose(); })) {
        // Without the closing action the end step runs at once, so the window never hangs.
        callbackPopUpClose();
    }
}

void FusionExtendResult::callbackPopUpClose()
{
    if (m_closeCallback) {
        m_closeCallback();
    }
    gui::WindowManager::closeWindow(cc_make_shared<gui::Window>(this));
}

} // namespace jqv
