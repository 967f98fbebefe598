#pragma once

#include "../gui/NumberSheets.h"
#include "other/OtherWindowsFixture.h"

#include "hud/DefaultBackHUD.h"
#include "hud/FieldChannelName.h"
#include "hud/HUDLayoutManager.h"
#include "hud/LayoutLayerBackHUD.h"
#include "hud/port/BackHudFeaturesPort.h"
#include "hud/port/OwnCharacterPort.h"
#include "quest/QuestManager.h"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

// The own character as a test sets it: flags, walking, the field, the PvP record, the home page's
// status, look, profile and gifts, and the
// listeners the HUD registers, which the test raises.
class BackHudOwnCharacter : public jqv::OwnCharacterPort {
public:
    bool isEventFlag(int flag) const override { return flags.count(flag) != 0; }
    bool hasSelfCharacter() const override { return onField; }
    bool isSelfMoving() const override { return moving; }
    std::string getFieldName() const override { return fieldName; }
    int getChNumber() const override { return channel; }
    bool hasPvPInfo() const override { return pvp; }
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
    bool onField = true;
    bool moving = false;
    std::string fieldName = "Port";
    int channel = 3;
    bool pvp = false;
    int battlePoint = 0;
    int streak = 0;
    jqv::HudPlayerParam param;
    GmClProto::t_GmBasicStatus status;
    jqv::ShapeInfo shape;
    std::string profile;
    jqv::GiftUpdateInfo gifts{0, 0};
    std::map<std::pair<int, const void*>, Listener> listeners;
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

// The chat, story and field features the back HUD reaches: a test chooses whether the chat box can
// be made and whether the caption is active, and reads which lists were opened.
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
    bool openEmotionList(const engine::Rect&) override
    {
        opened.emplace_back("emotion");
        return true;
    }
    bool openStampList(const engine::Rect&) override
    {
        opened.emplace_back("stamp");
        return true;
    }

    bool chatBoxMissing = false;
    bool activeTelop = false;
    ActiveQuestTelop* pTelop = nullptr;
    std::vector<std::string> opened;
};

// The back HUD over the fixture footer and channel name, in its layout layer of the HUD root, with
// the window stack, the host entry, the local web server, the quest model and a scripted own
// character and features.
class BackHudFixture : public OtherWindowsFixture {
protected:
    BackHudFixture() { jqv::QuestManager::getInstance().initialize(); }

    ~BackHudFixture() override
    {
        jqv::LayoutLayerBackHUD::getInstance().terminate();
        jqv::QuestManager::getInstance().terminate();
    }

    // The package with the footer given, then the HUD; false when the back HUD cannot be made.
    bool startHud(const std::string& footer = fixtureText("field_hud_footer"),
                  const std::string& hostEntry = kHostEntry)
    {
        numbersheets::addSheets(package());
        package()
            .file(jqv::DefaultBackHUD::kLayoutFile, footer)
            .file("gui/HUD/chat_frame.png", png(30, 30, engine::Color4B(200, 200, 200, 255)))
            .file(jqv::FieldChannelName::kLayoutFile, fixtureText("field_channel_name"))
            .file("gui/HUD/field_channel_button.png", png(240, 80, engine::Color4B(0, 0, 0, 0)));
        startWindows(hostEntry);
        auto pLayerWindow = jqv::cc_make_shared<jqv::gui::Component>(jqv::gui::Window::create());
        pLayerWindow->setAnchor(15);
        jqv::HUDLayoutManager::add(pLayerWindow, jqv::HUDLayoutManager::kLayerType_BackHUD);
        jqv::LayoutLayerBackHUD& layer = jqv::LayoutLayerBackHUD::getInstance();
        layer.render(pLayerWindow);
        layer.addDefault();
        return jqv::DefaultBackHUD::isInitialize();
    }

    // The footer's text with one part renamed, so that the back HUD cannot find it.
    static std::string footerWithout(const std::string& part)
    {
        std::string text = fixtureText("field_hud_footer");
        const std::string quoted = "\"" + part + "\"";
        const std::size_t at = text.find(quoted);
        return at == std::string::npos ? text : text.replace(at, quoted.size(), "\"" + part + "_gone\"");
    }

    static jqv::DefaultBackHUD& hud() { return *jqv::DefaultBackHUD::getInstance(); }

    BackHudOwnCharacter* m_pOwn = new BackHudOwnCharacter();
    testkit::ScopedPort<jqv::OwnCharacterPort> m_ownPort{std::unique_ptr<jqv::OwnCharacterPort>(m_pOwn)};
    BackHudFeatures* m_pFeatures = new BackHudFeatures();
    testkit::ScopedPort<jqv::BackHudFeaturesPort> m_featuresPort{
        std::unique_ptr<jqv::BackHudFeaturesPort>(m_pFeatures)};
};
