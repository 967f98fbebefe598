/*
 * Gives community tests a package with text tables, HUD pop-ups to read back, and the connection
 * to the local web and game servers. Tables gather in a map while the fixtures are constructed;
 * startCommunity() then writes them into the package, starts the HUD and loads the texts, so a
 * table added after it has no effect. NotifyFixture is the first base because the connection is
 * built over its harness.
 */
#pragma once

#include "../hud/NotifyFixture.h"
#include "CommunityConnection.h"

#include "gui/Label.h"
#include "system/localize/LocalizeText.h"

#include <map>
#include <string>
#include <vector>

namespace communitytest {

constexpr const char* kCommunityTexts =
    R"({"login_state":{"login_now":"Online","logput_onehour":"Within the hour",
    "logput_hour":"%llu hours ago","logput_day":"%llu days ago","logput_three_dat":"Long absent"}})";
constexpr const char* kBlackListTexts = R"({"blacklist":{"append_result":{"unnkown":"Add: unknown",
    "error_gm":"Add: a GM","error_already":"Add: already","error_limit":"Add: at most %d","error_other":"Add: other"},
    "delete_result":{"unnkown":"Remove: unknown","error_other":"Remove: other"}}})";
constexpr const char* kQuestTexts = R"({"gps":{"result":{"unknown":"Fix: unknown","failure":"Fix: failed",
    "timeout":"Fix: timed out","cancel":"Fix: cancelled","disabled":"Fix: disabled","mocklocation":"Fix: mock"},
    "allowLocationService_ng":"Location refused","location_server_setting_request_error":"Setting: not sent",
    "location_server_setting_receive_error":"Setting: unusable"}})";

// The HUD's notices over the harness and the community's text tables, with the community's
// connection to the local servers.
class CommunityFixture : public NotifyFixture, public CommunityConnection {
protected:
    CommunityFixture() : CommunityConnection(harness())
    {
        addTable("community_texts", kCommunityTexts);
        addTable("blacklist_texts", kBlackListTexts);
        addTable("quest_texts", kQuestTexts);
    }

    ~CommunityFixture() override { jqv::LocalizeText::terminate(); }

    // A second table of the same name replaces the first, which is how a derived fixture's
    // constructor swaps in its own texts.
    void addTable(const std::string& name, const std::string& json) { m_tables[name] = json; }

    // The package with the tables, then the HUD's notices.
    void startCommunity()
    {
        // The list holds the package paths with "./" in front, so "quest_texts" is stored as
        // json_resource/quest_texts.json and loaded as ./json_resource/quest_texts.json.
        std::vector<std::string> tables;
        for (const auto& [name, text] : m_tables) {
            package().file("json_resource/" + name + ".json", text);
            tables.push_back("./json_resource/" + name + ".json");
        }
        start();
        jqv::LocalizeText::initialize(tables);
    }

    // The pop-ups' texts on the HUD's notify layer, oldest first.
    static std::vector<std::string> notices()
    {
        std::vector<std::string> texts;
        // Without a layer there are no notices. A pop-up with no LabelMsg still adds an entry, so
        // the number of texts equals the number of pop-ups.
        jqv::gui::Component* pLayer = NotifyWindow::getAddTargetLayer(NotifyWindow::kNotifyWindowType_Normal);
        if (!pLayer) {
            return texts;
        }
        for (engine::Node* pChild : pLayer->getChildren()) {
            auto* pPopUp = dynamic_cast<jqv::gui::Component*>(pChild);
            auto* pLabel = pPopUp ? pPopUp->findChildComponentByName<jqv::gui::Label>("LabelMsg") : nullptr;
            texts.push_back(pLabel ? pLabel->getText() : std::string("<no label>"));
        }
        return texts;
    }

    static void clearNotices()
    {
        NotifyWindow::clearSelectLayerWindow(NotifyWindow::kNotifyWindowType_Normal);
    }

    std::map<std::string, std::string> m_tables;
};

} // namespace communitytest
