/*
 * Runs a pop-up in which the player ticks item rarities and other options, and reports the ticked
 * set to a callback on closing. createOrOpen reuses the window if one exists, otherwise builds it;
 * both paths go through update, which fills the title and the two button groups, and then openUI.
 * Taps change only the check boxes. The close button, the backdrop and the back key all lead to
 * closeUI, whose motion ends in onCloseWindow, where the check boxes are read and the window is
 * hidden but kept for the next opening.
 */
#include "item_change/ItemAutoSelectOptionWindow.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "engine/base/WeakRef.h"
#include "gui/Anchor.h"
#include "gui/Button.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Image9Slice.h"
#include "gui/LabelTTF.h"
#include "gui/Rect.h"
#include "gui/ToggleButton.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "item/ItemText.h"
#include "item_change/ChangeWindowMotion.h"
#include "item_gui/ItemPopUp.h"
#include "sprite/Sprite.h"
#include "sprite/color/JQVColor.h"

#include <map>

namespace jqv {
namespace {

using ToggleButton = ItemAutoSelectOptionWindow::ItemAutoSelectOptionToggleButton;

constexpr std::uint32_t kSetAttributes =
    gui::kWindowAttribute_ShowFrontHud | gui::kWindowAttribute_FeaturePage;

// The texts are looked up once, on the first call, and kept from then on, so the text table has to
// be ready before any button is built.
const std::map<int, std::string>& flagTexts()
{
    static const std::map<int, std::string> s_texts = [] {
        const std::pair<int, const char*> kKeys[] = {
            {kAutoSelectRarity0, "rarity.n"},     {kAutoSelectRarity1, "rarity.n_plus"},
            {kAutoSelectRarity2, "rarity.r"},     {kAutoSelectRarity3, "rarity.r_plus"},
            {kAutoSelectRarity4, "rarity.sr"},    {kAutoSelectRarity5, "rarity.sr_plus"},
            {kAutoSelectRarity6, "rarity.sr_sp"}, {kAutoSelectRarity7, "rarity.sr_sp_plus"},
            {kAutoSelectRarity8, "rarity.ur"},    {kAutoSelectRarity9, "rarity.ur_plus"},
            {kAutoSelectMaterial, "material"}};
        std::map<int, std::string> texts;
        for (const auto& key : kKeys) {
            texts[key.first] = item::getLocalizedText(
                ItemAutoSelectOptionWindow::kTextTable,
                std::string("equipment_texts.itemlist_option_text.content.") + key.second);
        }
        return texts;
    }();
    return s_texts;
}

// Gives null both for a missing name and for a part of another type, so a single null check covers
// both layout mistakes.
template <class T> T* partOf(const gui::Component& root, const char* name)
{
    return dynamic_cast<T*>(root.findChildComponentByName(name));
}

// Shrinks the anchor rect to a point and centres the pivot vertically. anchorX picks the edge that
// sits there: 0 is the left edge, as for the pictures, and 1 the right edge, as for the label.
void placeLeftMiddle(gui::Component& component, float anchorX)
{
    component.setAnchorRect(gui::Rect(0.0F, 0.0F, 0.0F, 0.0F));
    component.setAnchorPoint(engine::Vec2(anchorX, 0.5F));
}

} // namespace

// An empty result can mean an unknown flag or an empty translation; ToggleButton::update checks
// the table itself to tell them apart.
std::string ItemAutoSelectOptionWindow::getFlagText(ItemAutoSelectOptionFlag flag)
{
    const auto found = flagTexts().find(flag);
    return found == flagTexts().end() ? std::string() : found->second;
}

std::string ItemAutoSelectOptionWindow::getTitlePath(OptionWindowType type)
{
    static const std::map<int, std::string> s_titles = {
        {kOptionWindowType_Setting, "gui/common_base/titlefont/setting_title_01.png"},
        {kOptionWindowType_Other, "gui/common_base/titlefont/setting_title_02.png"}};
    const auto found = s_titles.find(type);
    return found == s_titles.end() ? std::string() : found->second;
}

// Closing only hides the window, so the search can find one from an earlier use. update comes
// before openUI so that content and height are settled when the opening motion starts.
void ItemAutoSelectOptionWindow::createOrOpen(const CreateParam& param)
{
    if (const std::shared_ptr<ItemAutoSelectOptionWindow> pOpen =
            gui::WindowManager::searchWindow<ItemAutoSelectOptionWindow>()) {
        pOpen->update(param);
        pOpen->openUI();
        gui::WindowManager::bringToFront(pOpen);
        return;
    }
    gui::WindowManager::createWindow<ItemAutoSelectOptionWindow>(nullptr, param);
}

ItemAutoSelectOptionWindow* ItemAutoSelectOptionWindow::create(const CreateParam& param)
{
    auto* pWindow = new ItemAutoSelectOptionWindow();
    return engine::finishCreate(pWindow, pWindow->init(param));
}

bool ItemAutoSelectOptionWindow::init(const CreateParam& param)
{
    if (!MenuContentWindow::init(item::popup::getTargetRect())) {
        return false;
    }
    // Clears the opaque bit and adds the two bits of kSetAttributes, leaving whatever else the
    // base init has set.
    setAttributes((getAttributes() & ~static_cast<std::uint32_t>(gui::kWindowAttribute_Opaque)) |
                  kSetAttributes);
    if (!gui::WindowFactory::hasInstance()) {
        gui::WindowFactory::initialize();
    }
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    if (!m_pRoot) {
        log::push(log::Item, log::Error, "Failed to load view file. %s", kLayoutFile);
        return false;
    }
    addChildComponent(m_pRoot.get());
    if (!initComponent()) {
        log::push(log::Item, log::Error, "Failed to initialize ItemAutoSelectOptionWindow.");
        return false;
    }
    // Must be read before the first update, because update resizes this very group. With a base of
    // 100, content of 240 gives 340, and a later content of 120 gives 220; starting from the
    // current height would give 460 instead.
    m_baseHeight = m_pGroupBase->getContentSize().height;
    update(param);
    openUI();
    return true;
}

// Every part is required. The rest of the class uses these pointers without checking them, so a
// layout lacking one has to fail here. They are raw pointers into the tree held by m_pRoot.
bool ItemAutoSelectOptionWindow::initComponent()
{
    m_pGroupBase = partOf<gui::Group>(*m_pRoot, "groupBase");
    m_pBackground = partOf<gui::Image9Slice>(*m_pRoot, "image9BG");
    m_pTitle = partOf<gui::Image>(*m_pRoot, "imageTitle");
    m_pCloseButton = partOf<gui::Button>(*m_pRoot, "btnClose");
    m_pBackdropButton = partOf<gui::Button>(*m_pRoot, "btnBG");
    m_pContent = partOf<gui::Group>(*m_pRoot, "groupContent");
    m_pRarities = partOf<gui::Group>(*m_pRoot, "groupContentRarities");
    m_pOthers = partOf<gui::Group>(*m_pRoot, "groupContentOthers");
    m_pContentLine = partOf<gui::Image9Slice>(*m_pRoot, "image9ContentLine");
    return m_pGroupBase && m_pBackground && m_pTitle && m_pCloseButton && m_pBackdropButton && m_pContent &&
           m_pRarities && m_pOthers && m_pContentLine;
}

gui::Component* ItemAutoSelectOptionWindow::getPart(const std::string& name) const
{
    return m_pRoot ? m_pRoot->findChildComponentByName(name) : nullptr;
}

// Both buttons share one handler, so tapping the backdrop reports the ticked options just as the
// close button does; there is no cancelling path.
void ItemAutoSelectOptionWindow::onEnter()
{
    MenuContentWindow::onEnter();
    for (gui::Button* pButton : {m_pCloseButton, m_pBackdropButton}) {
        pButton->addEventHandler(this, static_cast<EventAction>(&ItemAutoSelectOptionWindow::onTapClose),
                                 gui::kEvent_TouchUpInside, nullptr);
    }
}

void ItemAutoSelectOptionWindow::onExit()
{
    // Removal names the same target, method and event as onEnter, so each entry and exit stay
    // balanced when the window comes and goes repeatedly.
    for (gui::Button* pButton : {m_pCloseButton, m_pBackdropButton}) {
        pButton->removeEventHandler(this, static_cast<EventAction>(&ItemAutoSelectOptionWindow::onTapClose),
                                    gui::kEvent_TouchUpInside);
    }
    MenuContentWindow::onExit();
}

void ItemAutoSelectOptionWindow::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    if (pInfo && pInfo->key == KeypadEventDispatcher::kKeyBack) {
        // Listeners hear of the back key before the closing motion starts. The base handler is
        // skipped for this key and gets all other input, including a null info.
        notifyEventHandlers(gui::kEvent_KeypadBack, nullptr);
        closeUI();
        return;
    }
    MenuContentWindow::onKeypadClicked(pInfo);
}

void ItemAutoSelectOptionWindow::update(const CreateParam& param)
{
    updateTitle(param.type);
    // Replaced on each update, so a reused window answers its latest opener.
    m_callback = param.callback;
    // The rarities form a single choice: lock is true and a tap handler clears the others. The
    // second group passes false and no handler, so its boxes toggle independently.
    updateContent(param.rarities, param.current, m_rarityButtons, *m_pRarities, true,
                  [this](const ItemAutoSelectOptionFlag& flag) { onTapRarities(flag); });
    updateContent(param.others, param.current, m_otherButtons, *m_pOthers, false, nullptr);
    m_pContentLine->setVisible(!param.rarities.empty() && !param.others.empty());
    m_pContent->setAlign(gui::Group::kAlignVertical);
    // Runs after both groups have their final visibility and layout, and before the content height
    // is read for the frame below.
    m_pContent->setupAlign();
    m_pGroupBase->setContentSize(engine::Size(m_pGroupBase->getContentSize().width,
                                              m_baseHeight + m_pContent->getContentSize().height));
    m_pBackground->setContentSize(m_pGroupBase->getContentSize());
}

void ItemAutoSelectOptionWindow::updateTitle(OptionWindowType type)
{
    const std::string path = getTitlePath(type);
    // An unknown type keeps the present title, and an unchanged path avoids creating the same
    // sprite again.
    if (path.empty() || m_pTitle->getResourcePath() == path) {
        return;
    }
    m_pTitle->setSprite(Sprite::create(path));
}

// Buttons are pooled and never removed from the group. With 5 buttons and 3 offered flags, the
// first 3 are relabelled and shown while the last 2 stay hidden; with 2 buttons and 3 flags, the
// third is created. Positions follow the order of the offered flags.
void ItemAutoSelectOptionWindow::updateContent(const std::vector<ItemAutoSelectOptionFlag>& offered,
                                               Flags current, Buttons& buttons, gui::Group& group, bool lock,
                                               const ToggleButton::Callback& handler)
{
    for (const auto& pButton : buttons) {
        pButton->clear();
    }
    group.setVisible(!offered.empty());
    for (std::size_t at = 0; at < offered.size(); ++at) {
        if (at < buttons.size()) {
            // The null callback here does no harm: ToggleButton::update ignores that field, so the
            // button keeps the handler it was created with.
            buttons[at]->update({offered[at], nullptr});
            continue;
        }
        engine::RefPtr<ToggleButton> pButton(ToggleButton::create({offered[at], handler}));
        if (!pButton) {
            continue;
        }
        group.addChildComponent(pButton.get());
        buttons.push_back(pButton);
    }
    for (const auto& pButton : buttons) {
        const Flags flag(pButton->getFlag());
        // A flag counts as set only if it is contained in the current set as a whole; a partial
        // overlap leaves the box unticked.
        pButton->setCheckSelected((current & flag) == flag, lock);
    }
    group.setupAlign();
}

// Turns the group into a radio choice. If rarity 2 is ticked and rarity 4 is tapped, 4 becomes
// ticked and untouchable while 2 is cleared and can be tapped again.
void ItemAutoSelectOptionWindow::onTapRarities(const ItemAutoSelectOptionFlag& flag)
{
    for (const auto& pButton : m_rarityButtons) {
        pButton->setCheckSelected(pButton->getFlag() == flag, true);
    }
}

void ItemAutoSelectOptionWindow::openUI()
{
    item::popup::runOpen(*m_pGroupBase);
    // Needed for a reused window, which onCloseWindow left hidden.
    setVisible(true);
    m_pRoot->setVisible(true);
}

// Nothing is reported yet; the ticks are read when the motion has ended. The callback is bound
// weakly because the window may be gone by then.
void ItemAutoSelectOptionWindow::closeUI()
{
    item::change::runPopUpClose(*m_pGroupBase,
                                engine::weakCallback(this, &ItemAutoSelectOptionWindow::onCloseWindow));
}

void ItemAutoSelectOptionWindow::onCloseWindow()
{
    Flags chosen;
    for (const Buttons* pButtons : {&m_rarityButtons, &m_otherButtons}) {
        for (const auto& pButton : *pButtons) {
            if (pButton->isCheckSelected()) {
                chosen.set(pButton->getFlag());
            }
        }
    }
    // The set may be empty when nothing is ticked. The callback runs before the window is hidden,
    // so whatever it does to this window's visibility is overridden by the lines below.
    if (m_callback) {
        m_callback(CloseParam{chosen});
    }
    setVisible(false);
    gui::WindowManager::bringToBack(cc_make_shared<gui::Window>(this));
}

void ItemAutoSelectOptionWindow::onTapClose(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    closeUI();
}

ToggleButton* ToggleButton::create(const CreateParam& param)
{
    auto* pButton = new ItemAutoSelectOptionToggleButton();
    return engine::finishCreate(pButton, pButton->init(param));
}

ToggleButton::~ItemAutoSelectOptionToggleButton() = default;

bool ToggleButton::init(const CreateParam& param)
{
    if (!gui::Component::init()) {
        return false;
    }
    m_callback = param.callback;
    // Order matters here: update stores the flag and text while the label does not exist yet,
    // initLabelText builds the label from that text, and initToggleButton then needs the label's
    // width.
    update(param);
    if (!initLabelText() || !initToggleButton()) {
        return false;
    }
    setAnchorPoint(engine::Vec2(0.0F, 1.0F));
    setAnchor(static_cast<int>(gui::Anchor::kLeft));
    setContentSize(m_pCheckBox->getContentSize());
    return true;
}

// Used both for the first setup and for recycling a pooled button. It leaves the callback and the
// tick alone.
void ToggleButton::update(const CreateParam& param)
{
    const std::string text = getFlagText(param.flag);
    // A flag found in the table sets the text even if its translation is empty; an unknown flag
    // keeps the earlier text, though m_flag changes either way.
    if (!text.empty() || flagTexts().count(param.flag) != 0) {
        m_text = text;
    }
    m_flag = param.flag;
    if (m_pLabel) {
        m_pLabel->setText(m_text);
    }
    // Undoes the hiding done by clear.
    setVisible(true);
}

bool ToggleButton::initLabelText()
{
    m_pLabel = gui::LabelTTF::create(m_text, kFont, kFontSize);
    if (!m_pLabel) {
        return false;
    }
    m_pLabel->setFontFillColor(JQVColor::getColor("black"));
    m_pLabel->setAnchor(static_cast<int>(gui::Anchor::kRight) |
                        static_cast<int>(gui::Anchor::kVerticalCenter));
    placeLeftMiddle(*m_pLabel, 1.0F);
    addChildComponent(m_pLabel.get());
    return true;
}

bool ToggleButton::initToggleButton()
{
    m_pCheckBox = gui::ToggleButton::create();
    if (!m_pCheckBox) {
        return false;
    }
    using State = gui::ToggleButton::StateFlags;
    // The pressed look already uses the ticked picture, so the box responds before the tap is
    // complete.
    const std::pair<State, const char*> kLooks[] = {
        {State(gui::kComponentState_Normal), kOffPicture},
        {State(gui::kComponentState_Highlighted), kOnPicture},
        {State(gui::kComponentState_Normal | gui::kComponentState_Selected), kOnPicture},
        {State(gui::kComponentState_Highlighted | gui::kComponentState_Selected), kOnPicture}};
    engine::Size lookSize;
    for (const auto& look : kLooks) {
        gui::Image* pImage = gui::Image::create(look.second);
        if (pImage == nullptr) {
            // An empty image stands in for a picture that cannot be created, so the state still
            // receives a component.
            pImage = gui::Image::create();
        }
        pImage->setAnchor(static_cast<int>(gui::Anchor::kLeft) |
                          static_cast<int>(gui::Anchor::kVerticalCenter));
        placeLeftMiddle(*pImage, 0.0F);
        const engine::Size picture = pImage->getContentSize();
        // The size spans picture, gap and label, so the check box extends over its text as well. A
        // picture 40 wide and 40 high with a label 120 wide gives a width of 160 plus kLabelGap
        // and a height of 40.
        lookSize = engine::Size(picture.width + m_pLabel->getContentSize().width + kLabelGap, picture.height);
        pImage->setContentSize(lookSize);
        m_pCheckBox->setComponent(look.first, pImage);
    }
    m_pCheckBox->setAnchor(static_cast<int>(gui::Anchor::kLeft) |
                           static_cast<int>(gui::Anchor::kVerticalCenter));
    placeLeftMiddle(*m_pCheckBox, 0.0F);
    // Takes the size from the last pass of the loop, that of the ticked picture. init then copies
    // it to the whole button.
    m_pCheckBox->setContentSize(lookSize);
    m_pCheckBox->setSelected(false);
    addChildComponent(m_pCheckBox.get());
    return true;
}

void ToggleButton::onEnter()
{
    gui::Component::onEnter();
    // No null check is needed, since init fails when the check box cannot be made.
    m_pCheckBox->addEventHandler(this, static_cast<EventAction>(&ToggleButton::onTap),
                                 gui::kEvent_TouchUpInside, nullptr);
}

void ToggleButton::onExit()
{
    m_pCheckBox->removeEventHandler(this, static_cast<EventAction>(&ToggleButton::onTap),
                                    gui::kEvent_TouchUpInside);
    gui::Component::onExit();
}

// With lock, a ticked box stops taking touches, so the player cannot untick the chosen rarity and
// can only move the choice to another. Without lock, the touch state is left as it was.
void ToggleButton::setCheckSelected(bool selected, bool lock)
{
    if (!m_pCheckBox) {
        return;
    }
    m_pCheckBox->setSelected(selected);
    if (lock) {
        m_pCheckBox->setTouchEnabled(!selected);
    }
}

bool ToggleButton::isCheckSelected() const
{
    return m_pCheckBox && m_pCheckBox->isSelected();
}

// Prepares the button for reuse. Touch is enabled again because an earlier lock may have turned it
// off; flag, text and callback remain until update replaces the first two.
void ToggleButton::clear()
{
    setVisible(false);
    if (m_pCheckBox) {
        m_pCheckBox->setSelected(false);
        m_pCheckBox->setTouchEnabled(true);
    }
}

void ToggleButton::onTap(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    // Buttons of the second group have no callback. Their tick is simply picked up by
    // onCloseWindow.
    if (m_callback) {
        m_callback(m_flag);
    }
}

} // namespace jqv
