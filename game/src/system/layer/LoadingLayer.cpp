/*
 * Shows one shared loading window that fades in and out under a root node. preload reads the
 * layout names and message texts from the localized tables and builds each window ahead of time;
 * show hangs a prepared window under the root, and hide fades it out and takes it off again.
 * Because show only looks in those tables, linkToRender or preload has to run first, or the show
 * fails. m_showCount decides which show starts the fade-in and which hide starts the fade-out.
 */
#include "system/layer/LoadingLayer.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "system/localize/LocalizeText.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Hide.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Node.h"
#include "engine/text/TextLabel.h"

namespace jqv::loading {
namespace {

const char* const kTextTable = "loading_settings";
const char* const kMessageElementName = "message";

const LoadingLayer::WindowType kWindowTypes[] = {LoadingLayer::WindowType::kNormal};
const LoadingLayer::MessageType kMessageTypes[] = {
    LoadingLayer::MessageType::kDataLoading,
    LoadingLayer::MessageType::kGiftGetting,
    LoadingLayer::MessageType::kGiftSelling,
};

std::string settingText(const std::string& key)
{
    return LocalizeText::get(kTextTable, key).string_value();
}

// Searches depth first: a child is tested before its own descendants, and they before its next
// sibling. The name of pNode itself is not tested, and pNode must not be null.
engine::Node* findElementByName(engine::Node* pNode, const std::string& name)
{
    for (engine::Node* pChild : pNode->getChildren()) {
        if (pChild->getName() == name) {
            return pChild;
        }
        if (engine::Node* pFound = findElementByName(pChild, name)) {
            return pFound;
        }
    }
    return nullptr;
}

} // namespace

std::unique_ptr<LoadingLayer> LoadingLayer::s_pInstance;
LoadingLayer::WindowFactory LoadingLayer::s_windowFactory;

LoadingLayer::LoadingLayer() : m_pRootComponent(cc_make_shared(engine::Node::create()))
{
    // Opacity has to cascade, since the fades run on the root while the visible content is in the
    // window below it.
    m_pRootComponent->setCascadeOpacityEnabled(true);
    m_pRootComponent->setVisible(false);
}

void LoadingLayer::initialize()
{
    s_pInstance.reset(new LoadingLayer());
}

void LoadingLayer::terminate()
{
    if (s_pInstance) {
        // The root leaves the scene tree before the layer goes, so that no window stays behind
        // under the parent.
        s_pInstance->m_pRootComponent->removeFromParent(true);
    }
    s_pInstance.reset();
}

LoadingLayer* LoadingLayer::getInstance()
{
    if (!s_pInstance) {
        initialize();
    }
    return s_pInstance.get();
}

void LoadingLayer::setWindowFactory(WindowFactory factory)
{
    s_windowFactory = std::move(factory);
}

const char* LoadingLayer::getWindowTypeName(WindowType type)
{
    switch (type) {
    case WindowType::kNormal:
        return "normal";
    }
    return "";
}

const char* LoadingLayer::getMessageTypeName(MessageType type)
{
    switch (type) {
    case MessageType::kDataLoading:
        return "data_loading";
    case MessageType::kGiftGetting:
        return "gift_getting";
    case MessageType::kGiftSelling:
        return "gift_selling";
    }
    return "";
}

void LoadingLayer::linkToRender(engine::Node* pParent)
{
    // With a null parent the root stays where it is, but the tables are still rebuilt.
    if (pParent) {
        m_pRootComponent->removeFromParent(true);
        m_pRootComponent->setContentSize(pParent->getContentSize());
        pParent->addChild(m_pRootComponent.get());
    }
    preload();
}

void LoadingLayer::preload()
{
    // Both tables are emptied first because emplace leaves an existing entry untouched, so a
    // reload would otherwise keep the old values.
    m_windows.clear();
    m_messages.clear();
    for (WindowType type : kWindowTypes) {
        loadWindow(type);
    }
    for (MessageType type : kMessageTypes) {
        loadMessage(type);
    }
}

void LoadingLayer::loadWindow(WindowType type)
{
    // For kNormal this reads the key path "window.normal". An empty setting leaves the type
    // without a window, and setupWindow then answers false for it.
    const std::string layoutFile = settingText(std::string("window.") + getWindowTypeName(type));
    if (layoutFile.empty()) {
        return;
    }
    std::shared_ptr<engine::Node> pWindow =
        cc_make_shared(s_windowFactory ? s_windowFactory(layoutFile) : nullptr);
    if (!pWindow) {
        log::push(log::System, log::Error, "[ loading layer ][ ERROR ] failed to load window lua file. %s",
                  layoutFile.c_str());
        return;
    }
    pWindow->setTag(kWindowTag);
    WindowOne entry;
    entry.pWindow = pWindow;
    // Null when no element has that name or when it is not a text label; the window is then still
    // shown, with its text left as the layout has it.
    entry.pMessageLabel =
        dynamic_cast<engine::TextLabel*>(findElementByName(pWindow.get(), kMessageElementName));
    if (entry.pMessageLabel) {
        // Recorded once at load time, because showMessage later moves the label away from this
        // place.
        entry.messageOrigin = entry.pMessageLabel->getPosition();
    }
    m_windows.emplace(type, std::move(entry));
}

void LoadingLayer::loadMessage(MessageType type)
{
    // For kGiftGetting the two keys become "message.gift_getting.text" and
    // "message.gift_getting.text_end".
    const std::string key = std::string("message.") + getMessageTypeName(type);
    // Shared ownership lets a running message cycle keep its texts after preload has cleared
    // m_messages.
    auto pMessage = std::make_shared<MessageOne>();
    pMessage->text = settingText(key + ".text");
    pMessage->textEnd = settingText(key + ".text_end");
    m_messages.emplace(type, std::move(pMessage));
}

void LoadingLayer::show(WindowType windowType, MessageType messageType)
{
    ++m_showCount;
    // Only the first show picks the window and message; a nested one with other types just raises
    // the count.
    if (m_showCount != 1) {
        return;
    }
    if (setupWindow(windowType, messageType)) {
        runShowAction();
    } else {
        // Back to zero, so that isShowing stays false and the next show tries the setup again.
        m_showCount = 0;
        log::push(log::System, log::Error, "[ loading layer ][ ERROR ] show failed.");
    }
}

void LoadingLayer::hide()
{
    hide(false);
}

void LoadingLayer::forceHide()
{
    hide(true);
}

void LoadingLayer::hide(bool force)
{
    // A surplus hide ends here, which also keeps the unsigned count from wrapping below zero.
    if (m_showCount == 0) {
        return;
    }
    // After three shows, two hides take the count from 3 to 1 and the third starts the fade-out. A
    // forced hide goes from 3 straight to 0.
    if (m_showCount == 1 || force) {
        runHideAction();
        m_showCount = 0;
    } else {
        --m_showCount;
    }
}

bool LoadingLayer::setupWindow(WindowType windowType, MessageType messageType)
{
    const auto found = m_windows.find(windowType);
    if (found == m_windows.end()) {
        return false;
    }
    // A show during the fade-out finds the previous window still attached, so it is removed before
    // one is added under the same tag.
    m_pRootComponent->removeChildByTag(kWindowTag, true);
    m_pRootComponent->addChild(found->second.pWindow.get(), 0, kWindowTag);
    showMessage(found->second, messageType);
    return true;
}

// The shift is taken from the layout's own place and the old cycle is stopped, so that a window
// shown again looks the same as the first time.
void LoadingLayer::showMessage(const WindowOne& window, MessageType messageType)
{
    engine::TextLabel* pLabel = window.pMessageLabel;
    const auto message = m_messages.find(messageType);
    if (!pLabel || message == m_messages.end()) {
        return;
    }
    pLabel->stopAllActions();
    pLabel->setString(message->second->text);
    pLabel->setPosition(window.messageOrigin);
    if (message->second->textEnd.empty()) {
        return;
    }
    // The width is read after setString and so belongs to the text without endings: with an origin
    // x of 200 and a width of 80 the label goes to 160 and stays there while the text grows.
    pLabel->setPositionX(window.messageOrigin.x - pLabel->getContentSize().width / 2.0f);
    runMessageCycle(pLabel, message->second);
}

void LoadingLayer::runMessageCycle(engine::TextLabel* pLabel, const std::shared_ptr<MessageOne>& pMessage)
{
    // With the text "Wait" and the ending "." the label shows "Wait", "Wait.", "Wait.." and
    // "Wait..." for half a second each, then starts over after two seconds.
    auto setText = [pLabel, pMessage]() { pLabel->setString(pMessage->text); };
    auto appendEnd = [pLabel, pMessage]() { pLabel->setString(pLabel->getString() + pMessage->textEnd); };
    pLabel->runAction(engine::RepeatForever::create(engine::Sequence::create({
        engine::Call::create(setText),
        engine::Delay::create(kMessageStepSeconds),
        engine::Call::create(appendEnd),
        engine::Delay::create(kMessageStepSeconds),
        engine::Call::create(appendEnd),
        engine::Delay::create(kMessageStepSeconds),
        engine::Call::create(appendEnd),
        engine::Delay::create(kMessageStepSeconds),
    })));
}

void LoadingLayer::runShowAction()
{
    // Stops a fade-out in progress, whose last steps would otherwise hide the root and remove the
    // window just set up.
    m_pRootComponent->stopAllActions();
    m_pRootComponent->setOpacity(0);
    m_pRootComponent->setVisible(true);
    m_pRootComponent->runAction(engine::FadeTo::create(kFadeSeconds, 255));
}

void LoadingLayer::runHideAction()
{
    engine::Node* pRoot = m_pRootComponent.get();
    pRoot->stopAllActions();
    // The window is removed last so that it stays visible while fading. hide sets the count to
    // zero right away, so isShowing is already false during this sequence.
    pRoot->runAction(engine::Sequence::create({
        engine::FadeTo::create(kFadeSeconds, 0),
        engine::Hide::create(),
        engine::Call::create([pRoot]() { pRoot->removeChildByTag(kWindowTag, true); }),
    }));
}

} // namespace jqv::loading
