/*
 * Gives tests of imaginary-item requests a logged-in game, a decoder for what the peer received
 * and a builder for answers. A test calls login() first, lets the code under test send, waits with
 * requested(), reads the decoded requests and replies with answer() under the same request ID.
 * Notices shown meanwhile are gathered as text.
 */
#pragma once

#include "ItemTablesFixture.h"
#include "item/port/ItemNoticePort.h"
#include "network/NetworkManager.h"
#include "network/item/GetItems_Response.h"

#include "game/testing/login/LoggedInGame.h"
#include "game/testing/port/ScopedPort.h"
#include "protocol/item_fusion_garage.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"
#include "testing/peer/GameProcedureReader.h"
#include "testing/peer/ScriptedPeer.h"

#include <string>
#include <vector>

namespace itemtest {

class NoticeRecorder : public jqv::ItemNoticePort {
public:
    explicit NoticeRecorder(std::vector<std::string>& shown) : m_shown(shown) {}
    void popUpMessage(const std::string& text) override { m_shown.push_back(text); }

private:
    // Only a reference, so the vector must outlive the recorder.
    std::vector<std::string>& m_shown;
};

// One imaginary-items request as the peer read it.
struct ImaginaryRequest {
    std::uint32_t requestID = 0;
    std::vector<std::uint32_t> ids;
    bool withPassive = false;
};

inline ImaginaryRequest readImaginary(const std::string& bytes)
{
    // The reads must follow the order on the wire: request ID, count, that many IDs, then the
    // passive flag. A count of 2 means that two IDs come before the flag.
    testkit::GameProcedureReader reader(bytes);
    ImaginaryRequest request;
    request.requestID = reader.u32();
    const std::uint32_t count = reader.u32();
    for (std::uint32_t at = 0; at < count; ++at) {
        request.ids.push_back(reader.u32());
    }
    request.withPassive = reader.boolean();
    return request;
}

// An answer with one entry per (id, result).
inline jqv::GetItems_Response* answer(std::uint32_t requestID, int result,
                                      const std::vector<std::pair<std::uint32_t, int>>& entries)
{
    jqv::GetItems_Response* pResponse = jqv::GetItems_Response::create();
    pResponse->requestId = requestID;
    pResponse->result.value = result;
    for (const auto& [id, code] : entries) {
        GmClProto::imaginary_item_with_result entry;
        // Each entry has its own result next to the overall one, so an answer can succeed as a
        // whole while single items fail.
        entry.result.value = code;
        entry.item.id = static_cast<int>(id);
        entry.item.strName = ("Item " + std::to_string(id)).c_str();
        pResponse->items.add(entry);
    }
    return pResponse;
}

// The item tables with the network logged in to a scripted peer and the notices recorded.
class ImaginaryFixture : public ItemTablesFixture {
protected:
    using Ids = GmClProto::ClientGmClProtoProcedureBinaryGenerator;

    void login() { m_game.login(); }

    std::vector<ImaginaryRequest> requests() const
    {
        // Decodes the peer's whole record on each call, so the list runs from the first request
        // on.
        std::vector<ImaginaryRequest> found;
        for (const std::string& bytes :
             m_game.peer().receivedGameProcedures(Ids::FUNCTION_ID_C_GMCL_GET_IMAGINARY_ITEMS)) {
            found.push_back(readImaginary(bytes));
        }
        return found;
    }

    bool requested(std::size_t count)
    {
        // The count is the total since login, not the number of further requests, and a larger
        // total also ends the wait.
        return m_harness.runUntil([&] { return requests().size() >= count; });
    }

    // Declared before the port that refers to it, so it is destroyed after that port.
    std::vector<std::string> m_shown;
    testkit::ScopedPort<jqv::ItemNoticePort> m_notices{std::make_unique<NoticeRecorder>(m_shown)};
    testkit::LoggedInGame m_game{m_harness};
};

} // namespace itemtest
