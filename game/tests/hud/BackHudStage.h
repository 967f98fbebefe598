#pragma once

#include "../gui/NumberSheets.h"

#include "base/object/CCMakeShared.h"
#include "gui/Window.h"
#include "hud/DefaultBackHUD.h"
#include "hud/FieldChannelName.h"
#include "hud/HUDLayoutManager.h"
#include "hud/LayoutLayerBackHUD.h"
#include "hud/port/BackHudFeaturesPort.h"
#include "hud/port/OwnCharacterPort.h"

#include "engine/math/Color4B.h"
#include "engine/math/Rect.h"
#include "game/testing/port/ScopedPort.h"
#include "testing/files/SourcePath.h"

#include <boost/signals2/signal.hpp>

#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// The own character as a test sets it: flags, walking, the field, the PvP record, the home page's
// status, look, profile and gifts, the front HUD's payment points and PvP job, and the listeners the
// HUD registers, which the test raises.
class BackHudOwnCharacter : public jqv::OwnCharacterPort {
public:
    bool isEventFlag(int flag) const override { return flags.count(flag) != 0; }
    unsigned getPaymentPoint() const override { return paid; }
    unsigned getFreePaymentPoint() const override { return free; }
    void addPaymentPointListener(const void* pOwner, const std::function<void()>& listener) override
    {
        paymentListeners[pOwner] = listener;
    }
    void removePaymentPointListener(const void* pOwner) override { paymentListeners.erase(pOwner); }
    bool hasSelfCharacter() const override { return onField; }
    bool isSelfMoving() const override { return moving; }
    std::string getFieldName() const override { return fieldName; }
    int getChNumber() const override { return channel; }
    bool hasPvPInfo() const override { return pvp; }
    int getPvPJobID() const override { return pvpJobID; }
    int getPvPBattlePoint() const override { return battlePoint; }
    int getPvPWinningStreakCount() const override { return streak; }
    jqv::HudPlayerParam getPlayerParam() const override { return param; }
    std::string getName() const override { return "Aria"; }
    GmClProto::t_GmBasicStatus getCharacterStatus() const override { return status; }
    jqv::ShapeInfo getShapeInfo() const override { return shape; }
    std::string getProfile() const override { return profile; }
    jqv::GiftUpdateInfo getGiftUpdateInfo() const override { return gifts; }
    void addEventListener(int eventType, const void* pOwner, const Listener& listener) override
    {
        listeners[{eventType, pOwner}] = listener;
    }
    void removeEventListener(int eventType, const void* pOwner) override
    {
        listeners.erase({eventType, pOwner});
    }

    void raise(int eventType, engine::Ref* pObject = nullptr)
    {
        const auto copy = listeners;
        for (const auto& entry : copy) {
            if (entry.first.first == eventType) {
                entry.second(pObject);
            }
        }
    }

    std::set<int> flags;
    unsigned paid = 0;
    unsigned free = 0;
    bool onField = true;
    bool moving = false;
    std::string fieldName = "Port";
    int channel = 3;
    bool pvp = false;
    int pvpJobID = 0;
    int battlePoint = 0;
    int streak = 0;
    jqv::HudPlayerParam param;
    GmClProto::t_GmBasicStatus status;
    jqv::ShapeInfo shape;
    std::string profile;
    jqv::GiftUpdateInfo gifts{0, 0};
    std::map<std::pair<int, const void*>, Listener> listeners;
    std::map<const void*, std::function<void()>> paymentListeners;
};

// A quest progress caption that is active and keeps the lines it was given.
class ActiveQuestTelop : public jqv::QuestProgressTelopPart {
public:
    static ActiveQuestTelop* create()
    {
        auto* pTelop = new ActiveQuestTelop();
        return engine::finishCreate(pTelop, pTelop->init());
    }

    bool isActive() const override { return true; }
    void updateMessage(const std::vector<std::string>& shown) override { lines = shown; }

    std::vector<std::string> lines;
};

// The chat, story, field and share features the back HUD reaches: a test chooses whether the chat box
// can be made and whether the caption is active, and reads which lists and windows were opened.
class BackHudFeatures : public jqv::BackHudFeaturesPort {
public:
    jqv::ChatInputBoxPart* createChatInputBox() override
    {
        return chatBoxMissing ? nullptr : jqv::ChatInputBoxPart::create();
    }
    jqv::QuestProgressTelopPart* createQuestProgressTelop() override
    {
        if (!activeTelop) {
            return jqv::QuestProgressTelopPart::create();
        }
        pTelop = ActiveQuestTelop::create();
        return pTelop;
    }
    bool openEmotionList(const engine::Rect& rect) override
    {
        opened.emplace_back("emotion");
        rects.push_back(rect);
        return true;
    }
    bool openStampList(const engine::Rect& rect) override
    {
        opened.emplace_back("stamp");
        rects.push_back(rect);
        return true;
    }
    bool openShareMessageSelect(const engine::Rect& rect) override
    {
        opened.emplace_back("share");
        rects.push_back(rect);
        return true;
    }
    boost::signals2::connection connectShareRewardUpdate(const std::function<void()>& slot) override
    {
        return rewardUpdate.connect(slot);
    }

    bool chatBoxMissing = false;
    bool activeTelop = false;
    ActiveQuestTelop* pTelop = nullptr;
    // Raised by a test as the invitation rewards would be.
    boost::signals2::signal<void()> rewardUpdate;
    std::vector<std::string> opened;
    // The rectangle each list or window was opened in.
    std::vector<engine::Rect> rects;
};

// A real back HUD for any test program: the fixture footer and channel name with their pictures, the
// layout layer that holds the HUD, and the scripted own character and features it reaches.
class BackHudStage {
public:
    using Picture = std::function<std::string(int width, int height, const engine::Color4B& color)>;

    static std::string layoutText(const std::string& name)
    {
        std::ifstream in(testkit::sourcePath(VARDEL_HUD_LAYOUT_DIR) + "/" + name + ".lua");
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The footer given (the fixture's by default), the channel name and their pictures.
    static void addFiles(resourcetest::StorageContents& package, const Picture& picture,
                         const std::string& footer = layoutText("field_hud_footer"))
    {
        numbersheets::addSheets(package);
        package.file(jqv::DefaultBackHUD::kLayoutFile, footer)
            .file("gui/HUD/chat_frame.png", picture(30, 30, engine::Color4B(200, 200, 200, 255)))
            .file(jqv::FieldChannelName::kLayoutFile, layoutText("field_channel_name"))
            .file("gui/HUD/field_channel_button.png", picture(240, 80, engine::Color4B(0, 0, 0, 0)));
    }

    // The layer's window under `pParent`, or in the HUD root without one, then the back HUD in it;
    // false when the back HUD cannot be made.
    bool build(jqv::gui::Component* pParent = nullptr)
    {
        m_pLayerWindow = jqv::cc_make_shared<jqv::gui::Component>(jqv::gui::Window::create());
        m_pLayerWindow->setAnchor(15);
        if (pParent) {
            pParent->addChildComponent(m_pLayerWindow.get());
        } else {
            jqv::HUDLayoutManager::add(m_pLayerWindow, jqv::HUDLayoutManager::kLayerType_BackHUD);
        }
        jqv::LayoutLayerBackHUD& layer = jqv::LayoutLayerBackHUD::getInstance();
        layer.render(m_pLayerWindow);
        layer.addDefault();
        return jqv::DefaultBackHUD::isInitialize();
    }

    static jqv::DefaultBackHUD& hud() { return *jqv::DefaultBackHUD::getInstance(); }

    BackHudOwnCharacter* m_pOwn = new BackHudOwnCharacter();
    BackHudFeatures* m_pFeatures = new BackHudFeatures();

private:
    testkit::ScopedPort<jqv::OwnCharacterPort> m_ownPort{std::unique_ptr<jqv::OwnCharacterPort>(m_pOwn)};
    testkit::ScopedPort<jqv::BackHudFeaturesPort> m_featuresPort{
        std::unique_ptr<jqv::BackHudFeaturesPort>(m_pFeatures)};
    std::shared_ptr<jqv::gui::Component> m_pLayerWindow;
};
