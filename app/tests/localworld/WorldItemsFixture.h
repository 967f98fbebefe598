#pragma once

#include "localworld/EquipmentWorld.h"
#include "localworld/FusionWorld.h"
#include "localworld/GiftWorld.h"
#include "localworld/OwnRecord.h"

#include "character/OwnManager.h"
#include "character/OwnManagerPort.h"
#include "item/ItemBox.h"
#include "item/ItemBoxManager.h"
#include "item/ItemOne.h"
#include "item/ItemSrcOne.h"
#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"
#include "startup/adapters/network/NetworkItem.h"

#include "engine/testing/Harness.h"
#include "game/testing/login/LoggedInGame.h"
#include "game/testing/port/ScopedPort.h"
#include "testing/peer/GameProcedureWriter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace localworldtest {

// The client's session with the local world's items: the own record, the equipment, the fusion and the
// gift box answer its requests on a scripted game server on loopback, and its item boxes and own record
// take the answers through the session's receivers. The character has logged in when a test starts.
class WorldItemsFixture : public ::testing::Test {
protected:
    static constexpr int kCharacter = 101;

    WorldItemsFixture()
    {
        jqv::ItemBoxManager::initialize();
        jqv::OwnManager::initialize();
    }

    ~WorldItemsFixture() override
    {
        jqv::OwnManager::terminate();
        jqv::ItemBoxManager::terminate();
    }

    void SetUp() override
    {
        m_game.peer().setHandler(
            testkit::GameProcedureWriter::GMCL_CONTRACT_ID,
            [this](testkit::ScriptedPeer& peer, const testkit::PeerUnit& unit) { answer(peer, unit); });
        m_game.login();
        logInCharacter();
    }

    // On the game server's thread: the world's answer to the client's unit.
    virtual void answer(testkit::ScriptedPeer& peer, const testkit::PeerUnit& unit)
    {
        m_pItems->answer(peer, unit);
        m_pFusion->answer(peer, unit);
        m_pGifts->answer(peer, unit);
    }

    // The character logs in and the world sends its boxes and its own record.
    void logInCharacter()
    {
        (*m_own).setLoginCUID(kCharacter);
        jqv::NetworkManager::getGmCl()->C_GMCL_CHAR_LOGIN_REQ(GmClProto::t_CUID(0, kCharacter));
        ASSERT_TRUE(m_harness.runUntil([] {
            const jqv::ItemBox* pBag = jqv::ItemBoxManager::getItemBox(jqv::ITEM_BOX_TYPE_INVENTORY);
            return pBag != nullptr && pBag->getItemCount() != 0 && own().getMoney() != 0;
        }));
    }

    static const jqv::PlayerParam& own() { return jqv::OwnManager::getInstance()->getPlayerParam(); }

    // The bag's item of that name, or null.
    static std::shared_ptr<jqv::ItemOne> inTheBag(const std::string& name)
    {
        for (const auto& pItem : jqv::ItemBoxManager::getItemBox(jqv::ITEM_BOX_TYPE_INVENTORY)->enumItems()) {
            if (pItem->src && pItem->src->name == name) {
                return pItem;
            }
        }
        return nullptr;
    }

    engine::testing::Harness m_harness;
    testkit::ScopedPort<jqv::ItemPort> m_itemPort{std::make_unique<jqv::NetworkItem>()};
    testkit::ScopedPort<jqv::OwnPort> m_own{std::make_unique<jqv::OwnManagerPort>()};
    testkit::LoggedInGame m_game{m_harness};
    std::shared_ptr<vardel::localworld::OwnRecord> m_pRecord =
        std::make_shared<vardel::localworld::OwnRecord>();
    std::shared_ptr<vardel::localworld::EquipmentWorld> m_pItems =
        std::make_shared<vardel::localworld::EquipmentWorld>(m_pRecord);
    std::shared_ptr<vardel::localworld::FusionWorld> m_pFusion =
        std::make_shared<vardel::localworld::FusionWorld>(*m_pItems, *m_pRecord);
    std::shared_ptr<vardel::localworld::GiftWorld> m_pGifts =
        std::make_shared<vardel::localworld::GiftWorld>(m_pItems, m_pRecord);
};

} // namespace localworldtest
