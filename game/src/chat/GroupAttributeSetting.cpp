/*
 * Fetches two label tables with separate requests and reports once when both are settled. init
 * starts the atmosphere request, then the recruiting-state one; an answer is parsed, stored and
 * flagged, and execCallback waits for both flags. A failed answer sets its flag too, so the
 * completion means that the requests are over, not that the tables exist.
 */
#include "chat/GroupAttributeSetting.h"

#include "base/json11/Json.h"
#include "chat/ChatOptionPath.h"
#include "chat/GroupAtmosphereTable.h"
#include "chat/GroupRecruitingStateTable.h"

namespace jqv::chat {

namespace {

template <class Table> void storeTable(std::shared_ptr<Table>& pTable, const json11::Json& value)
{
    // An existing table is refilled in place, so holders of its shared pointer see the new labels.
    if (pTable) {
        pTable->init(value);
    } else {
        pTable = Table::create(value);
    }
}

} // namespace

std::shared_ptr<GroupAttributeSetting> GroupAttributeSetting::create(std::function<void()> onReady)
{
    auto pSetting = std::make_shared<GroupAttributeSetting>();
    return pSetting->init(std::move(onReady)) ? pSetting : nullptr;
}

bool GroupAttributeSetting::init(std::function<void()> onReady)
{
    m_onReady = std::move(onReady);
    m_isAtmosphereAnswered = false;
    m_isRecruitingStateAnswered = false;
    const bool atmosphereStarted =
        requestTable(kAtmospherePathKey, &GroupAttributeSetting::receiveAtmosphereTable);
    // Keeps a flag already set by an answer that came during the call. If this request did not
    // start, the flag is set here and the recruiting-state answer alone can run the completion.
    m_isAtmosphereAnswered = m_isAtmosphereAnswered || !atmosphereStarted;
    const bool stateStarted =
        requestTable(kRecruitingStatePathKey, &GroupAttributeSetting::receiveRecruitingStateTable);
    m_isRecruitingStateAnswered = m_isRecruitingStateAnswered || !stateStarted;
    return atmosphereStarted || stateStarted;
}

bool GroupAttributeSetting::requestTable(const char* pathKey,
                                         void (GroupAttributeSetting::*receive)(int, const std::string&))
{
    // The handler owns a reference, so this object outlives the request. shared_from_this needs an
    // existing shared_ptr owner, so init cannot be called from a constructor.
    std::shared_ptr<GroupAttributeSetting> pSelf = shared_from_this();
    return requestChatOptionTable(pathKey, [pSelf, receive](int status, const std::string& body) {
        ((*pSelf).*receive)(status, body);
    });
}

void GroupAttributeSetting::receiveAtmosphereTable(int status, const std::string& body)
{
    json11::Json value;
    if (parseChatOptionTable(status, body, value)) {
        storeTable(m_pAtmosphereTable, value);
    }
    m_isAtmosphereAnswered = true;
    execCallback();
}

void GroupAttributeSetting::receiveRecruitingStateTable(int status, const std::string& body)
{
    json11::Json value;
    if (parseChatOptionTable(status, body, value)) {
        storeTable(m_pRecruitingStateTable, value);
    }
    m_isRecruitingStateAnswered = true;
    execCallback();
}

void GroupAttributeSetting::execCallback()
{
    if (!m_isAtmosphereAnswered || !m_isRecruitingStateAnswered || !m_onReady) {
        return;
    }
    // Taken out of the member before the call, so a completion that calls init again does not lose
    // its new callback.
    const std::function<void()> onReady = std::move(m_onReady);
    m_onReady = nullptr;
    onReady();
}

} // namespace jqv::chat
