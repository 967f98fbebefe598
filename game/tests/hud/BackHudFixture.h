#pragma once

#include "BackHudStage.h"
#include "other/OtherWindowsFixture.h"

#include "hud/DefaultBackHUD.h"
#include "hud/LayoutLayerBackHUD.h"
#include "quest/QuestManager.h"

#include <string>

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
        BackHudStage::addFiles(
            package(),
            [](int width, int height, const engine::Color4B& color) { return png(width, height, color); },
            footer);
        startWindows(hostEntry);
        return m_stage.build();
    }

    // The footer's text with one part renamed, so that the back HUD cannot find it.
    static std::string footerWithout(const std::string& part)
    {
        std::string text = fixtureText("field_hud_footer");
        const std::string quoted = "\"" + part + "\"";
        const std::size_t at = text.find(quoted);
        return at == std::string::npos ? text : text.replace(at, quoted.size(), "\"" + part + "_gone\"");
    }

    static jqv::DefaultBackHUD& hud() { return BackHudStage::hud(); }

    BackHudStage m_stage;
    BackHudOwnCharacter* m_pOwn = m_stage.m_pOwn;
    BackHudFeatures* m_pFeatures = m_stage.m_pFeatures;
};
