/*
 * Loads the sort and filter tables of a group search and reports once when both have been
 * answered. The sort table and the attribute setting are requested from init without waiting for
 * each other, while the filter table is requested only after the attribute setting has arrived,
 * because it is built with it. Each table answer sets its flag even when the body cannot be used
 * and then tries the completion, so a failed table does not hold the other back.
 */
#include "chat/GroupSearchSetting.h"

#include "base/json11/Json.h"
#include "chat/ChatOptionPath.h"
#include "chat/ChatSystem.h"
#include "chat/GroupFilterTable.h"
#include "chat/GroupSortTable.h"

namespace jqv::chat {

std::shared_ptr<GroupSearchSetting> GroupSearchSetting::create(std::function<void()> onReady)
{
    auto pSetting = std::make_shared<GroupSearchSetting>();
    pSetting->init(std::move(onReady));
    return pSetting;
}

bool GroupSearchSetting::init(std::function<void()> onReady)
{
    m_onReady = std::move(onReady);
    m_isSortAnswered = false;
    m_isFilterAnswered = false;
    requestSortTable();
    requestGroupAttributeSetting();
    return true;
}

void GroupSearchSetting::requestSortTable()
{
    if (!requestTable(kSortPathKey, &GroupSearchSetting::receiveSortTable)) {
        // No answer follows a request that did not start, so the flag is set here. The completion
        // is not tried, since init has just cleared the filter flag; the attribute answer tries it
        // later.
        m_isSortAnswered = true;
    }
}

void GroupSearchSetting::requestGroupAttributeSetting()
{
    // The captured copy keeps this object alive until the answer arrives. shared_from_this needs a
    // shared owner to exist already, which create provides before it calls init.
    std::shared_ptr<GroupSearchSetting> pSelf = shared_from_this();
    ChatSystem::requestGroupAttributeSetting([pSelf](const std::shared_ptr<GroupAttributeSetting>& pSetting) {
        pSelf->receiveGroupAttributeSetting(pSetting);
    });
}

void GroupSearchSetting::receiveGroupAttributeSetting(const std::shared_ptr<GroupAttributeSetting>& pSetting)
{
    m_pAttributeSetting = pSetting;
    requestFilterTable();
    // Needed when the filter request could not start: with the sort already answered, no later
    // answer would run the completion.
    execCallback();
}

void GroupSearchSetting::requestFilterTable()
{
    if (!requestTable(kFilterPathKey, &GroupSearchSetting::receiveFilterTable)) {
        m_isFilterAnswered = true;
    }
}

bool GroupSearchSetting::requestTable(const char* pathKey,
                                      void (GroupSearchSetting::*receive)(int, const std::string&))
{
    std::shared_ptr<GroupSearchSetting> pSelf = shared_from_this();
    return requestChatOptionTable(pathKey, [pSelf, receive](int status, const std::string& body) {
        ((*pSelf).*receive)(status, body);
    });
}

void GroupSearchSetting::receiveSortTable(int status, const std::string& body)
{
    json11::Json value;
    if (parseChatOptionTable(status, body, value)) {
        // An existing table is refilled in place, so holders of the pointer see the new entries.
        if (m_pSortTable) {
            m_pSortTable->init(value);
        } else {
            m_pSortTable = GroupSortTable::create(value);
        }
    }
    m_isSortAnswered = true;
    execCallback();
}

void GroupSearchSetting::receiveFilterTable(int status, const std::string& body)
{
    json11::Json value;
    if (parseChatOptionTable(status, body, value)) {
        if (m_pFilterTable) {
            m_pFilterTable->init(value, m_pAttributeSetting);
        } else {
            m_pFilterTable = GroupFilterTable::create(value, m_pAttributeSetting);
        }
    }
    m_isFilterAnswered = true;
    execCallback();
}

void GroupSearchSetting::execCallback()
{
    // The filter table is only asked for once the attribute setting is known.
    if (!m_isSortAnswered || !m_isFilterAnswered || !m_onReady) {
        return;
    }
    // Moved out and cleared before the call, so the completion cannot run twice and may call init
    // again without its new callback being wiped.
    const std::function<void()> onReady = std::move(m_onReady);
    m_onReady = nullptr;
    onReady();
}

} // namespace jqv::chat
