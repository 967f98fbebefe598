#pragma once

#include "../hud/NotifyFixture.h"
#include "CommunityConnection.h"

#include "gui/Label.h"
#include "system/localize/LocalizeText.h"

#include <map>
#include <string>
#include <vector>

namespace communitytest {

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

    void addTable(const std::string& name, const std::string& json) { m_tables[name] = json; }

    // The package with the tables, then the HUD's notices.
    void startCommunity()
    {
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
