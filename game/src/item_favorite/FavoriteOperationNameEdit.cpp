/*
 * Shows a pop-up for editing a name and passes the resulting text to a callback once the pop-up
 * has finished closing. createOrOpen reuses a window that already exists or has the manager create
 * one; either way setInfo runs before openUI. During editing, the input's delegate leads to
 * editingReturn, which shortens names that are too long. The close button and the back key both
 * end in closeUI, so both deliver the text and neither acts as a cancel.
 */
#include "item_favorite/FavoriteOperationNameEdit.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "engine/base/WeakRef.h"
#include "gui/Button.h"
#include "gui/GUIEvent.h"
#include "gui/TextInput.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "item_favorite/FavoriteName.h"
#include "item_favorite/FavoritePopUp.h"

namespace jqv {
namespace {

constexpr std::uint32_t kSetAttributes = gui::kWindowAttribute_MenuContent |
                                         gui::kWindowAttribute_FeaturePage |
                                         gui::kWindowAttribute_ShowFrontHud;

gui::Component* buildLayout(const std::string& path)
{
    if (!gui::WindowFactory::hasInstance()) {
        gui::WindowFactory::initialize();
    }
    return gui::WindowFactory::getInstance()->createWindowFromFile(path, true);
}

} // namespace

void FavoriteOperationNameEdit::createOrOpen(const engine::Rect& rect, const std::string& name,
                                             const ResultCallback& callback)
{
    // For an existing window the rect is ignored, and the new callback replaces one that has not
    // been delivered yet.
    if (const auto pOpen = gui::WindowManager::searchWindow<FavoriteOperationNameEdit>()) {
        pOpen->setInfo(name, callback);
        pOpen->openUI();
        gui::WindowManager::bringToFront(pOpen);
        return;
    }
    gui::WindowManager::createWindow<FavoriteOperationNameEdit>(nullptr, rect, name, callback);
}

FavoriteOperationNameEdit* FavoriteOperationNameEdit::create(const engine::Rect& rect,
                                                             const std::string& name,
                                                             const ResultCallback& callback)
{
    auto* pWindow = new FavoriteOperationNameEdit();
    return engine::finishCreate(pWindow, pWindow->init(rect, name, callback));
}

FavoriteOperationNameEdit::~FavoriteOperationNameEdit()
{
    // The delegate's lambda holds a plain this pointer, so the text input must be detached from it
    // before the window goes away. The handlers are removed for the same reason.
    setHandlers(false);
    if (m_pTextInput) {
        m_pTextInput->setDelegate(nullptr);
    }
}

bool FavoriteOperationNameEdit::init(const engine::Rect& rect, const std::string& name,
                                     const ResultCallback& callback)
{
    if (!MenuContentWindow::init(rect)) {
        return false;
    }
    setAttributes((getAttributes() & ~static_cast<std::uint32_t>(gui::kWindowAttribute_Opaque)) |
                  kSetAttributes);
    m_pRoot = buildLayout(kLayoutFile);
    if (!m_pRoot) {
        log::push(log::Item, log::Error, "Failed to load [page window] file. %s", kLayoutFile);
        return false;
    }
    m_pCloseButton = m_pRoot->findChildComponentByName<gui::Button>("btnClose");
    m_pBase = m_pRoot->findChildComponentByName<gui::Component>("groupBase");
    m_pEditButton = m_pRoot->findChildComponentByName<gui::Button>("btnEdit");
    m_pTextInput = m_pRoot->findChildComponentByName<gui::TextInput>("textInputName");
    m_pDelegate = NameInputDelegate::create([this](gui::TextInput* pSender) { editingReturn(pSender); });
    // All five are required, because setInfo, openUI and the edit button's handler use them
    // without further checks.
    if (!m_pCloseButton || !m_pBase || !m_pEditButton || !m_pTextInput || !m_pDelegate) {
        return false;
    }
    m_pTextInput->setDelegate(m_pDelegate.get());
    setInfo(name, callback);
    addChildComponent(m_pRoot.get());
    openUI();
    return true;
}

// The name goes into the input as given; the length limit is applied only in editingReturn.
void FavoriteOperationNameEdit::setInfo(const std::string& name, const ResultCallback& callback)
{
    m_pTextInput->setText(name);
    m_callback = callback;
}

void FavoriteOperationNameEdit::openUI()
{
    setVisible(true);
    favorite::popup::open(*m_pBase);
    m_pRoot->setVisible(true);
}

// The name is not delivered here. m_callback stays set until the closing ends and
// callbackPopupCloseEnd runs.
void FavoriteOperationNameEdit::closeUI()
{
    favorite::popup::close(*m_pBase,
                           engine::weakCallback(this, &FavoriteOperationNameEdit::callbackPopupCloseEnd));
}

void FavoriteOperationNameEdit::callbackPopupCloseEnd()
{
    // The window steps back before the callback runs, so it does not change the window order again
    // after the callback has opened something.
    gui::WindowManager::bringToBack(cc_make_shared(this));
    if (m_callback) {
        // The callback is moved out and the member cleared before the call. Each setInfo thus
        // leads to at most one delivery, and a callback that reopens this window can store a new
        // one without it being wiped afterwards. The explicit null is needed because a moved-from
        // function object is not guaranteed to be empty.
        const ResultCallback callback = std::move(m_callback);
        m_callback = nullptr;
        callback(m_pTextInput->getText());
    }
}

void FavoriteOperationNameEdit::editingReturn(gui::TextInput* pSender)
{
    if (pSender == nullptr) {
        return;
    }
    const std::string& text = pSender->getText();
    const std::string limited = favorite::limitName(text, s_nameLimit);
    // Writes back only when the limit changed the length: if 12 bytes come back as 10, the text is
    // replaced; if 10 stay 10, the input is not touched.
    if (limited.size() != text.size()) {
        pSender->setText(limited);
    }
}

void FavoriteOperationNameEdit::onEnter()
{
    MenuContentWindow::onEnter();
    setHandlers(true);
}

void FavoriteOperationNameEdit::onExit()
{
    setHandlers(false);
    MenuContentWindow::onExit();
}

// Removing before adding keeps one registration per button even if this is called twice with true;
// otherwise a single tap could run the action twice. Missing buttons are skipped, so the
// destructor can call this after a failed init.
void FavoriteOperationNameEdit::setHandlers(bool armed)
{
    const auto close = static_cast<EventAction>(&FavoriteOperationNameEdit::onSelectCloseButton);
    const auto edit = static_cast<EventAction>(&FavoriteOperationNameEdit::onSelectEditButton);
    for (const auto& [pButton, action] :
         {std::make_pair(m_pCloseButton, close), std::make_pair(m_pEditButton, edit)}) {
        if (pButton == nullptr) {
            continue;
        }
        pButton->removeEventHandler(this, action, gui::kEvent_TouchUpInside);
        if (armed) {
            pButton->addEventHandler(this, action, gui::kEvent_TouchUpInside, nullptr);
        }
    }
}

void FavoriteOperationNameEdit::onSelectCloseButton(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    closeUI();
}

void FavoriteOperationNameEdit::onSelectEditButton(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    m_pTextInput->open();
}

void FavoriteOperationNameEdit::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    if (pInfo && pInfo->key == KeypadEventDispatcher::kKeyBack) {
        // Handlers of the back event are told first, then the key follows the close button's path.
        // The return keeps the base class from handling the same key; other keys and a null info
        // go on to it.
        notifyEventHandlers(gui::kEvent_KeypadBack, nullptr);
        onSelectCloseButton(nullptr, nullptr);
        return;
    }
    MenuContentWindow::onKeypadClicked(pInfo);
}

} // namespace jqv
