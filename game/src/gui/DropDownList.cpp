/*
 * Runs a pop-up list of text entries, shown two to a scroller row inside a window that is passed
 * in or loaded from a layout file. Edits to the entries and changes of visibility only queue a
 * rebuild through `needsLayout`; `updateDropDownComponents` later refills the row data, which the
 * scroller turns into views through `createView`. A choice comes from a row, the enter button or
 * the back key, runs the matching entry's callback and closes the list. The focused text and
 * optional icon path decide which entry is marked and which one the enter button confirms. The
 * scroller is bound on enter and released on exit.
 */
#include "gui/DropDownList.h"

#include "base/debug/AssertLog.h"
#include "base/object/CCMakeShared.h"
#include "gui/Button.h"
#include "gui/EventArgs.h"
#include "gui/GUIType.h"
#include "gui/Gui.h"
#include "gui/Image.h"
#include "gui/Image9Slice.h"
#include "gui/Scroller.h"
#include "gui/SolidColorRectangle.h"
#include "gui/ToggleButton.h"
#include "gui/WindowFactory.h"
#include "gui/port/HudMetricsPort.h"

#include "engine/actions/FadeTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Spawn.h"

#include <algorithm>
#include <array>
#include <utility>

namespace jqv::gui {

namespace {

// All actions of the shadow stop; it scales to (1, y scale) and fades over twice the time.
void actionStart(Component* pComponent, float duration, float scaleY, std::uint8_t opacity)
{
    if (!pComponent) {
        return;
    }
    // Scroll events can follow each other faster than the actions finish, so the old ones go
    // first; otherwise two of them would pull scale and opacity towards different ends. With a
    // duration of 0.1 the scale ends after 0.1 s and the fade after 0.2 s.
    pComponent->stopAllActions();
    pComponent->runAction(engine::Spawn::create(
        {engine::ScaleTo::create(duration, 1.0f, scaleY), engine::FadeTo::create(duration * 2.0f, opacity)}));
}

void showShadow(Component* pShadow, float duration)
{
    actionStart(pShadow, duration, 1.0f, 255);
}

void hideShadow(Component* pShadow, float duration)
{
    actionStart(pShadow, duration, 0.0f, 0);
}

} // namespace

DropDownList::DropDownList() = default;

DropDownList::~DropDownList() = default;

DropDownList* DropDownList::create()
{
    auto* pList = new DropDownList();
    return engine::finishCreate(pList, pList->init());
}

DropDownList* DropDownList::create(const std::string& path)
{
    auto* pList = new DropDownList();
    return engine::finishCreate(pList, pList->initWithFile(path));
}

DropDownList* DropDownList::create(Component* pWindow)
{
    auto* pList = new DropDownList();
    return engine::finishCreate(pList, pList->initWithWindow(pWindow));
}

int DropDownList::getGUIType() const
{
    return kGUI_DropDownList;
}

bool DropDownList::init()
{
    // A null window is valid: the list still initialises, and the methods that use the scroller,
    // shadows or background skip their work when these are null.
    return initWithWindow(nullptr);
}

bool DropDownList::initWithFile(const std::string& path)
{
    Component* pWindow = WindowFactory::getInstance()->createWindowFromFile(path);
    if (!pWindow || !initWithWindow(pWindow)) {
        return false;
    }
    // Stored last because `initWithWindow` clears the path.
    m_layoutPath = path;
    return true;
}

bool DropDownList::initWithWindow(Component* pWindow)
{
    m_layoutPath.clear();
    m_pRowData = std::make_shared<RowData>();
    if (!Component::init()) {
        return false;
    }
    // Already queues the first rebuild. That runs after this method has returned, so it sees the
    // pointers looked up below.
    resetTextAll();
    clearButtonRefs();
    if (pWindow && pWindow->hasChildComponents()) {
        attachEnterButton(*pWindow->getChildComponents());
        m_pScroller = pWindow->findChildComponentByName<Scroller>("scrollerList");
        m_pTopShadow = pWindow->findChildComponentByName<Image9Slice>("imageTopShadow");
        m_pBottomShadow = pWindow->findChildComponentByName<Image9Slice>("imageBottomShadow");
        m_pBackground = pWindow->findChildComponentByName<SolidColorRectangle>("solidColorRectBackground");
        needsLayout();
    }
    if (pWindow) {
        addChildComponent(pWindow);
    }
    return true;
}

void DropDownList::onEnter()
{
    Component::onEnter();
    // Undone in `onExit`, so the scroller holds callbacks into this list only between the two
    // calls.
    bindScroller();
}

void DropDownList::onExit()
{
    unbindScroller();
    removeKeypadHandler();
    Component::onExit();
}

void DropDownList::setVisible(bool visible)
{
    Component::setVisible(visible);
    // The scroller's own visibility is not set here; the queued rebuild copies it from the list.
    needsLayout();
}

void DropDownList::needsLayout()
{
    // Any number of changes before the rebuild runs share one: adding ten entries in a row
    // schedules a single call. `updateDropDownComponents` clears the flag.
    if (m_layoutPending) {
        return;
    }
    scheduleOnce([this](float) { updateDropDownComponents(); }, 0.0f, kUpdateKey);
    m_layoutPending = true;
}

void DropDownList::addTextBack(const std::string& text, const std::string& iconPath, Callback callback)
{
    addText(false, text, iconPath, std::move(callback));
}

void DropDownList::addTextFront(const std::string& text, const std::string& iconPath, Callback callback)
{
    addText(true, text, iconPath, std::move(callback));
}

void DropDownList::addText(bool front, const std::string& text, const std::string& iconPath,
                           Callback callback)
{
    // A missing callback is logged, but the entry is added all the same; choosing it then just
    // closes the list.
    if (!callback) {
        debug::logAssertFailure(kNullCallback);
    }
    RecordInfo entry{text, iconPath, std::move(callback)};
    if (front) {
        m_entries.insert(m_entries.begin(), std::move(entry));
    } else {
        m_entries.push_back(std::move(entry));
    }
    // The first text added takes the focus and keeps it when others are put in front: adding "A"
    // and then "B" at the front gives the order B, A with the focus on A.
    if (!m_focusText) {
        m_focusText = text;
    }
    needsLayout();
}

void DropDownList::removeText(const std::string& text)
{
    // Only the first entry with this text goes; later duplicates stay.
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [&text](const RecordInfo& entry) { return entry.text == text; });
    if (found != m_entries.end()) {
        // Compared before the erase, which invalidates `found`.
        if (m_focusText && *m_focusText == found->text) {
            m_focusText.reset();
        }
        m_entries.erase(found);
    }
    if (m_focusText && !m_entries.empty()) {
        m_focusText = m_entries.front().text;
    }
    needsLayout();
}

void DropDownList::resetTextAll()
{
    m_entries.clear();
    m_focusText.reset();
    m_focusIconPath.reset();
    needsLayout();
}

void DropDownList::setFocusText(const std::string& text, const std::string& iconPath)
{
    // The text alone decides when it is unique, and the icon path is then ignored. With duplicates
    // the icon path must match too: for ("Name", "a.png") and ("Name", "b.png"), asking for "Name"
    // with "b.png" focuses the second. The pointers stay valid because the entries are not changed
    // here.
    std::vector<const RecordInfo*> matches;
    for (const RecordInfo& entry : m_entries) {
        if (entry.text == text) {
            matches.push_back(&entry);
        }
    }
    if (matches.size() == 1) {
        m_focusText = matches.front()->text;
        // With no icon path stored, later comparisons go by text alone.
        m_focusIconPath.reset();
        needsLayout();
        return;
    }
    const auto found = std::find_if(matches.begin(), matches.end(), [&iconPath](const RecordInfo* pEntry) {
        return pEntry->iconPath == iconPath;
    });
    if (found != matches.end()) {
        m_focusText = (*found)->text;
        m_focusIconPath = iconPath;
        needsLayout();
        return;
    }
    m_focusText.reset();
    m_focusIconPath.reset();
}

void DropDownList::open(const std::string& text)
{
    setVisible(true);
    // Can follow `setVisible` because the rebuild queued there has not run yet and will pick up
    // this focus.
    setFocusText(text, "");
    // Opening a list that is already open replaces its back key handler instead of adding a second
    // one.
    removeKeypadHandler();
    if (std::shared_ptr<KeypadEventDispatcher> pDispatcher = KeypadEventDispatcher::getInstance()) {
        m_pKeypadOwner = cc_make_shared<Component>(this);
        pDispatcher->add(m_pKeypadOwner,
                         [this](KeypadEventDispatcher::EventInfo* pInfo) { return onBackKeyClick(pInfo); });
    }
}

void DropDownList::close()
{
    setVisible(false);
    removeKeypadHandler();
}

// The member is emptied by the move before the dispatcher is called, so a repeated call, as from
// `close` and then `onExit`, finds no owner and does nothing.
void DropDownList::removeKeypadHandler()
{
    // The handler's owner holds the list: it goes before the list can.
    std::shared_ptr<Component> pOwner = std::move(m_pKeypadOwner);
    if (pOwner) {
        if (std::shared_ptr<KeypadEventDispatcher> pDispatcher = KeypadEventDispatcher::getInstance()) {
            pDispatcher->remove(pOwner);
        }
    }
}

void DropDownList::onButtonSelect(const std::string& text, const std::string& iconPath)
{
    m_focusText = text;
    // Unlike the first text added, a chosen entry is remembered with its icon path, so duplicates
    // of the text stay apart.
    m_focusIconPath = iconPath;
    const auto found = std::find_if(m_entries.begin(), m_entries.end(), [&](const RecordInfo& entry) {
        return entry.text == text && entry.iconPath == iconPath;
    });
    // An entry added without a callback runs nothing.
    if (found != m_entries.end() && found->callback) {
        // Copied because the callback may add or remove entries, which would invalidate `found`
        // and destroy the function while it runs.
        const Callback callback = found->callback;
        callback(text);
    }
    close();
}

void DropDownList::onEnterButtonChanged(Component* /*pComponent*/, EventArgs* pArgs)
{
    // The button is subscribed to all events, so the others are dropped here. The back key calls
    // with null arguments and skips this test.
    if (pArgs && pArgs->eventType != m_triggerEvent) {
        return;
    }
    // A copy, since the callback may change the focus while it still reads its argument.
    const std::string text = m_focusText.value_or("");
    const auto found = std::find_if(m_entries.begin(), m_entries.end(), [&](const RecordInfo& entry) {
        // Without a stored icon path the first entry with the focused text is taken.
        return entry.text == text && (!m_focusIconPath || entry.iconPath == *m_focusIconPath);
    });
    if (found != m_entries.end() && found->callback) {
        const Callback callback = found->callback;
        callback(text);
    }
    close();
}

bool DropDownList::onBackKeyClick(const KeypadEventDispatcher::EventInfo* pInfo)
{
    if (!pInfo || pInfo->key != KeypadEventDispatcher::kKeyBack) {
        return false;
    }
    // The back key acts like the enter button: it confirms the focused entry rather than only
    // closing the list.
    onEnterButtonChanged(nullptr, nullptr);
    return true;
}

// Looks through one whole level before going deeper. A match ends the search of that level and
// what lies below it, while branches beside it higher up are still searched.
void DropDownList::attachEnterButton(const ComponentList& components)
{
    for (const auto& pComponent : components) {
        if (pComponent->getTag() == kTagEnterButton) {
            pComponent->addEventHandlers(this, static_cast<EventAction>(&DropDownList::onEnterButtonChanged),
                                         kEvent_All, nullptr);
            return;
        }
    }
    for (const auto& pComponent : components) {
        if (pComponent->hasChildComponents()) {
            attachEnterButton(*pComponent->getChildComponents());
        }
    }
}

// Searches the list's own children, so it finds nothing on the first initialisation, when the
// window has not been added yet.
void DropDownList::clearButtonRefs()
{
    if (auto* pButton = findChildComponentByTag<Button>(kTagEnterButton)) {
        pButton->removeEventHandlers(this, static_cast<EventAction>(&DropDownList::onEnterButtonChanged),
                                     kEvent_All);
    }
}

void DropDownList::clearScroller()
{
    if (!m_pScroller) {
        return;
    }
    m_pScroller->invalidateContainer();
    m_pScroller->setVisible(false);
    m_pScroller->update(0.0f);
    m_pScroller->updateLayout();
    m_pScroller->applyToTransformFromAnchorRecursive();
}

// Changes the width only; the height is kept. The width becomes the visible menu width, except
// when `second` is set without `first`, where the current width is divided by the fitting scale:
// 600 at a scale of 0.75 gives 800.
void DropDownList::adjustBackgroundSize(bool first, bool second)
{
    if (!m_pBackground) {
        return;
    }
    HudMetricsPort& hud = FeaturePorts::get<HudMetricsPort>();
    const engine::Size visible = hud.menuVisibleSize();
    engine::Size size = m_pBackground->getContentSize();
    size.width = visible.width;
    if (second && !first) {
        engine::Size target = hud.renderSize();
        // Takes off the height the menu area lacks against the design size: with a design height
        // of 960, a visible height of 900 and a render height of 1000, the target is 940 high.
        target.height -= GetDefaultDesignSize().height - visible.height;
        const float scale = CalcAdjustedScale(kAdjustNodeSizeAspectFit, visible, target);
        // Without a HUD to measure there is no scale to undo.
        if (scale > 0.0f) {
            size.width = m_pBackground->getContentSize().width * (1.0f / scale);
        } else {
            size.width = m_pBackground->getContentSize().width;
        }
    }
    m_pBackground->setContentSize(size);
}

ToggleButton* DropDownList::createSortToggleButton(Component* pComponent)
{
    if (!pComponent) {
        return nullptr;
    }
    ToggleButton* pButton = ToggleButton::create();
    pButton->setContentSize(pComponent->getContentSize());
    pButton->setAnchor(Anchor::kBottom);
    pButton->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    pButton->setEnabledContentSize(pComponent->isEnabledContentSize());
    using State = ToggleButton::StateFlags;
    // The same three low bits, 1, 2 and 4, come twice: alone with the off image and joined with 8
    // (9, 10, 12) with the on image. Bit 2 is set in 2 and 10 only, so those two get the selected
    // scale.
    const std::array<std::pair<unsigned, bool>, 6> states{
        {{1, false}, {2, false}, {4, false}, {9, true}, {10, true}, {12, true}}};
    for (const auto& [bits, selected] : states) {
        Image* pImage = Image::create(selected ? kSortOn : kSortOff);
        if (!pImage) {
            // A state whose image can't be made is left without a component; the others are still
            // filled.
            continue;
        }
        pImage->setAnchor(Anchor::kHorizontalCenter);
        pImage->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
        // The highlighted looks are pressed in.
        pImage->setScale((bits & 2U) != 0 ? GetDefaultSelectedScale() : 1.0f);
        pButton->setComponent(State(static_cast<std::uint32_t>(bits)), pImage);
    }
    pComponent->addChildComponent(pButton);
    pComponent->setVisible(true);
    return pButton;
}

void DropDownList::updateDropDownComponents()
{
    // Cleared first, so a change made during the rebuild can queue another one.
    m_layoutPending = false;
    ++m_rebuildCount;
    // Emptied in place, not replaced: the scroller was given this same object in `bindScroller`.
    m_pRowData->data.clear();
    std::uint32_t focusRow = 0;
    for (std::size_t index = 0; index < m_entries.size(); ++index) {
        const RecordInfo& entry = m_entries[index];
        auto pInfo = std::make_shared<DropDownListRecord::Info>();
        pInfo->iconPath = entry.iconPath;
        pInfo->text = entry.text;
        // When no icon path is stored, every entry with the focused text is marked.
        pInfo->selected = m_focusText && *m_focusText == entry.text &&
                          (!m_focusIconPath || *m_focusIconPath == entry.iconPath);
        pInfo->callback = [this](const std::string& text, const std::string& iconPath) {
            onButtonSelect(text, iconPath);
        };
        if (pInfo->selected) {
            // Two entries share a row, so index 3 lies in row 1. With several marked entries the
            // last one sets the row, and with none it stays 0.
            focusRow = static_cast<std::uint32_t>(index / 2);
        }
        // Each even index opens a row: five entries make rows of 2, 2 and 1.
        if (index % 2 == 0) {
            m_pRowData->data.emplace_back();
        }
        m_pRowData->data.back().push_back(std::move(pInfo));
    }
    if (m_pScroller) {
        // The new rows must be laid out before the scrollable height is read for the bottom shadow
        // below.
        m_pScroller->invalidateContainer();
        m_pScroller->setFocusIndex(focusRow, 0.0f);
        m_pScroller->update(0.0f);
        m_pScroller->updateLayout();
        m_pScroller->applyToTransformFromAnchorRecursive();
        m_pScroller->setVisible(isVisible());
    }
    // Treats the focused row as the top of the view. The top shadow shows unless that is row 0,
    // and the bottom one while content is left below: with 500 of content and a view of 200, a top
    // of 100 shows it (500 > 300) and a top of 300 does not.
    const float focusTop = static_cast<float>(focusRow) * kRowHeight;
    setShadow(m_pTopShadow, focusTop > 0.0f);
    if (m_pScroller) {
        setShadow(m_pBottomShadow,
                  m_pScroller->getScrollableSize().height > focusTop + m_pScroller->getContentSize().height);
    }
}

// Sets at once the same end values that `showShadow` and `hideShadow` animate to.
void DropDownList::setShadow(Image9Slice* pShadow, bool shown)
{
    if (!pShadow) {
        return;
    }
    pShadow->setScaleY(shown ? 1.0f : 0.0f);
    pShadow->setOpacity(shown ? 255 : 0);
}

void DropDownList::bindScroller()
{
    if (!m_pScroller) {
        return;
    }
    m_pScroller->setDataContainer(m_pRowData);
    m_pScroller->setTouchEnabled(true);
    // The index counts rows, not entries. The function captures this list by plain pointer, so
    // `unbindScroller` has to clear it.
    m_pScroller->setCreateRenderComponentFunc(
        [this](Scroller::ComponentPtr& pRecycled, Scroller::DataContainerPtr& /*pData*/,
               std::uint32_t index) { return createView(pRecycled, index); });
    m_pScroller->setCalculateContentSizeFunc(
        [](const engine::Vec2& position, Scroller::DataContainerPtr& /*pData*/, std::uint32_t /*index*/) {
            return engine::Rect(position.x, position.y, kRowWidth, kRowHeight);
        });
    // Hidden until a rebuild or the end of a scroll gives it the list's visibility.
    m_pScroller->setVisible(false);
    m_pScroller->addEventHandlers(this, static_cast<EventAction>(&DropDownList::onScrollerEvent),
                                  kEvent_StartScrollOperation | kEvent_ScrollEnd | kEvent_ScrollStopTop |
                                      kEvent_ScrollStopBottom | kEvent_ScrollOverTop |
                                      kEvent_ScrollOverBottom,
                                  nullptr);
}

// Takes back everything `bindScroller` set, including the row data, though the list keeps its own
// reference to that data for the next enter.
void DropDownList::unbindScroller()
{
    if (!m_pScroller) {
        return;
    }
    m_pScroller->setDataContainer(std::shared_ptr<ScrollDataContainer>());
    m_pScroller->setCreateRenderComponentFunc(nullptr);
    m_pScroller->setCalculateContentSizeFunc(nullptr);
    m_pScroller->setVisible(false);
    m_pScroller->removeEventHandlers(this, static_cast<EventAction>(&DropDownList::onScrollerEvent),
                                     kEvent_All);
}

std::shared_ptr<Component> DropDownList::createView(const std::shared_ptr<Component>& pRecycled,
                                                    std::uint32_t index)
{
    // Null for a row past the end, as may be asked for after the data has shrunk.
    if (index >= m_pRowData->data.size()) {
        return nullptr;
    }
    // A recycled view is refilled in place if it is a row of this kind; a null or different one
    // leads to a new row.
    if (auto* pRow = dynamic_cast<DropDownListRecordGroup*>(pRecycled.get())) {
        pRow->updateInfo(m_pRowData->data[index]);
        return pRecycled;
    }
    return cc_make_shared<Component>(DropDownListRecordGroup::create(m_pRowData->data[index]));
}

void DropDownList::onScrollerEvent(Component* /*pComponent*/, EventArgs* pArgs)
{
    if (!pArgs) {
        return;
    }
    switch (pArgs->eventType) {
    case kEvent_StartScrollOperation:
        showShadow(m_pTopShadow, 0.1f);
        showShadow(m_pBottomShadow, 0.1f);
        break;
    case kEvent_ScrollEnd: {
        // Nothing can scroll when the view is at least as high as the content: 300 against 240
        // hides both shadows, 300 against 480 shows both.
        const bool fits = m_pScroller->getContentSize().height >= m_pScroller->getScrollableSize().height;
        actionStart(m_pTopShadow, 0.1f, fits ? 0.0f : 1.0f, fits ? 0 : 255);
        actionStart(m_pBottomShadow, 0.1f, fits ? 0.0f : 1.0f, fits ? 0 : 255);
        m_pScroller->setVisible(isVisible());
        break;
    }
    // At either end the shadow on that side goes and the opposite one appears, replacing whatever
    // an earlier event started.
    case kEvent_ScrollStopTop:
        hideShadow(m_pTopShadow, 0.2f);
        showShadow(m_pBottomShadow, 0.1f);
        break;
    case kEvent_ScrollStopBottom:
        showShadow(m_pTopShadow, 0.1f);
        hideShadow(m_pBottomShadow, 0.2f);
        break;
    // Pulling past an end only hides that side's shadow, in a quarter of the time used for
    // stopping there.
    case kEvent_ScrollOverTop:
        hideShadow(m_pTopShadow, 0.05f);
        break;
    case kEvent_ScrollOverBottom:
        hideShadow(m_pBottomShadow, 0.05f);
        break;
    default:
        break;
    }
}

} // namespace jqv::gui
