#pragma once

#include "../hud/NotifyFixture.h"

#include "character/OwnManager.h"
#include "gui/Button.h"
#include "gui/Label.h"
#include "hud/task/FieldEffectController.h"
#include "hud/task/TutorialMessageTask.h"
#include "quest/tutorial/TutorialManager.h"
#include "system/localize/LocalizeText.h"
#include "tutorial/overlay/TutorialArrow.h"
#include "tutorial/overlay/TutorialHUD.h"
#include "tutorial/player/TutorialPlayerSet.h"

#include "game/testing/login/LoggedInGame.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"

#include <string>
#include <utility>
#include <vector>

// The tutorial's real pieces over the HUD's pop-ups: the arrow and caption pictures and the
// covers in the package, the tutorial text tables, the own character's flags set locally, the field
// presentation queue, and both tutorial layers on the scene (the UI one above the field one).
class TutorialFixture : public NotifyFixture {
protected:
    using Ids = GmClProto::ClientGmClProtoProcedureBinaryGenerator;

    static constexpr const char* kTables[][2] = {
        {"equip_tutorial_texts",
         R"({"equip_tutorial_texts":{"tutorial_battle_1":"Use EP","tutorial_battle_2":"Change weapons",)"
         R"("tutorial_finish_1":"Equipped!","tutorial_finish_2":"Now fight"}})"},
        {"fusion_tutorial_texts",
         R"({"fusion_tutorial_texts":{"tutorial_1":"Base","tutorial_2":"Materials","tutorial_3":"Then grow",)"
         R"("tutorial_4":"Estimate","tutorial_5":"Grown"}})"},
        {"deviceChange_tutorial_texts",
         R"({"deviceChangeTexts":{"tutorial_1_1":"Code found","tutorial_2_1":"Wrong code","tutorial_2_3":"Right code"}})"},
        {"popUp_tutorial_texts",
         R"({"popUp_tutorial_texts":{"tutorial_1_2":"Friends open","tutorial_2_1":"Menu open","tutorial_2_2":"Equipment open",)"
         R"("tutorial_7_1":"Quests open","tutorial_8_1":"Eight","tutorial_9_1":"Nine","tutorial_10_1":"Ten",)"
         R"("tutorial_11_1":"Eleven","tutorial_11_2":"Twelve"}})"},
    };

    TutorialFixture()
    {
        package()
            .file("gui/tutorial/tutorial_parts01.png", png(40, 60, engine::Color4B(250, 120, 30, 255)))
            .file("gui/tutorial/tutorial_parts02.png", png(40, 60, engine::Color4B(250, 200, 30, 255)));
        for (int font = 1; font <= 11; ++font) {
            const std::string number = (font < 10 ? "0" : "") + std::to_string(font);
            package().file("gui/tutorial/tutorial_font" + number + ".png",
                           png(80, 30, engine::Color4B(255, 255, 255, 255)));
        }
        for (const char* cover : {"gui/HUD/field_menu_cover.png", "gui/HUD/field_shop_cover.png"}) {
            package().file(cover, png(40, 40, engine::Color4B(60, 60, 60, 255)));
        }
        std::vector<std::string> tables;
        for (const auto& table : kTables) {
            package().file(std::string("json_resource/") + table[0] + ".json", table[1]);
            tables.push_back(std::string("./json_resource/") + table[0] + ".json");
        }
        start();
        jqv::LocalizeText::initialize(tables);
        jqv::OwnManager::initialize();
        jqv::FieldEffectController::initialize();
        jqv::FieldEffectController::setStateFlg(jqv::FieldEffectController::kState_Running);
        jqv::TutorialManager::setPartsFactory(&jqv::TutorialPlayerSet::makeParts);
        jqv::TutorialManager::initialize();
        addLayers();
    }

    ~TutorialFixture() override
    {
        jqv::TutorialManager::terminate();
        jqv::TutorialManager::setPartsFactory(nullptr);
        jqv::FieldEffectController::setStateFlg(jqv::FieldEffectController::kState_Stopped);
        jqv::FieldEffectController::terminate();
        jqv::OwnManager::terminate();
        jqv::LocalizeText::terminate();
    }

    // New layers in place of the old ones, as a scene change makes them.
    void addLayers()
    {
        m_pField = dynamic_cast<jqv::TutorialHUD*>(jqv::TutorialManager::createTutorialLayer(false));
        m_pUI = dynamic_cast<jqv::TutorialHUD*>(jqv::TutorialManager::createUITutorialLayer());
        ASSERT_NE(nullptr, m_pField);
        ASSERT_NE(nullptr, m_pUI);
        scene().addChild(m_pField, 3);
        scene().addChild(m_pUI, 4);
    }

    static void stand(int flag)
    {
        jqv::OwnManager::getInstance()->locallyOnFlag(static_cast<jqv::e_EventFlagsType>(flag));
    }
    static void fall(int flag)
    {
        jqv::OwnManager::getInstance()->locallyFallFlag(static_cast<jqv::e_EventFlagsType>(flag));
    }

    // Frames with the presentation queue running, as the field scene runs it.
    void frames(int count = 1)
    {
        for (int i = 0; i < count; ++i) {
            harness().step();
            jqv::FieldEffectController::update(1.0F / 60);
        }
    }

    // The text of the tutorial message on screen, or empty.
    static std::string message()
    {
        auto pTask = std::dynamic_pointer_cast<jqv::TutorialMessageTask>(
            jqv::FieldEffectController::getExecutiveTask());
        return pTask && pTask->getPopUp() ? pTask->getText() : std::string();
    }

    // Touches the message on screen away and lets the queue move on.
    void dismissMessage()
    {
        auto pTask = std::dynamic_pointer_cast<jqv::TutorialMessageTask>(
            jqv::FieldEffectController::getExecutiveTask());
        ASSERT_NE(nullptr, pTask);
        NotifyWindow::ClosePopUpMessage(pTask->getPopUp(), true);
        frames(30);
    }

    // Every message in the order shown, dismissing each.
    std::vector<std::string> messages()
    {
        std::vector<std::string> shown;
        frames(3);
        while (!message().empty()) {
            shown.push_back(message());
            dismissMessage();
        }
        return shown;
    }

    // The newest pop-up of the layer's type and its text.
    static jqv::gui::Component* popUp(NotifyWindow::NotifyWindowType type)
    {
        jqv::gui::Component* pLayer = NotifyWindow::getAddTargetLayer(type);
        if (!pLayer || pLayer->getChildren().empty()) {
            return nullptr;
        }
        return dynamic_cast<jqv::gui::Component*>(pLayer->getChildren().back());
    }
    static std::string popUpText(NotifyWindow::NotifyWindowType type)
    {
        jqv::gui::Component* pPopUp = popUp(type);
        auto* pLabel = pPopUp ? pPopUp->findChildComponentByName<jqv::gui::Label>("LabelMsg") : nullptr;
        return pLabel ? pLabel->getText() : std::string();
    }

    // The live arrow of the tag on the layer, or null.
    static jqv::TutorialArrow* arrow(jqv::TutorialHUD* pLayer, int tag)
    {
        for (engine::Node* pChild : pLayer->getChildren()) {
            auto* pArrow = dynamic_cast<jqv::TutorialArrow*>(pChild);
            if (pArrow && pArrow->getTag() == tag && !pArrow->isClosing()) {
                return pArrow;
            }
        }
        return nullptr;
    }
    static int arrowCount(jqv::TutorialHUD* pLayer, int tag)
    {
        int count = 0;
        for (engine::Node* pChild : pLayer->getChildren()) {
            count += dynamic_cast<jqv::TutorialArrow*>(pChild) && pChild->getTag() == tag ? 1 : 0;
        }
        return count;
    }

    // A node placed at (x, y) of the scene with the size given.
    engine::Node* target(float x, float y, float width = 100, float height = 60)
    {
        engine::Node* pNode = engine::Node::create();
        pNode->setAnchorPoint(engine::Vec2());
        pNode->setPosition(x, y);
        pNode->setContentSize(engine::Size(width, height));
        scene().addChild(pNode);
        return pNode;
    }

    jqv::TutorialHUD* m_pField = nullptr;
    jqv::TutorialHUD* m_pUI = nullptr;
};

// The same with the game server on a scripted peer, so that the flags the tutorial sends are read back.
class TutorialServerFixture : public TutorialFixture {
protected:
    void SetUp() override { m_server.login(); }

    // The flag changes the server received, in order, once a mark's answer has come behind every one sent.
    std::vector<std::pair<unsigned, bool>> flagsSent()
    {
        EXPECT_TRUE(m_server.awaitDispatch());
        std::vector<std::pair<unsigned, bool>> sent;
        for (testkit::GameProcedureReader reader : m_server.sent(Ids::FUNCTION_ID_C_GMCL_CHANGE_EVENT_FLAG)) {
            const unsigned flag = reader.u32();
            sent.emplace_back(flag, reader.boolean());
        }
        return sent;
    }

    testkit::LoggedInGame m_server{harness()};
};
