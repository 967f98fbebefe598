/*
 * Mirrors the server's black list: the whole list replaces m_list when it arrives, and single
 * append and delete answers then adjust it. Sending a request leaves m_list alone, so an entry
 * appears or goes only with the server's success code. A removal request also opens a wait in
 * m_deleting, which blocks a second request for that id until the answer or the end of the wait
 * closes it. Other result codes are turned into localized popups.
 */
#include "community_model/BlackListMgr.h"

#include "base/json11/Json.h"
#include "base/logging/Log.h"
#include "base/utility/CheckedFormat.h"
#include "community_model/CommunityLimits.h"
#include "community_model/CommunityNumbers.h"
#include "hud/NotifyWindow.h"
#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"
#include "system/localize/LocalizeText.h"

#include "protocol/login_social_field/t_Black.h"
#include "protocol/login_social_field/t_BlackList.h"

#include <algorithm>
#include <array>

namespace jqv {

namespace {

constexpr const char* kTable = "blacklist_texts";
constexpr int kSuccess = 1;
constexpr int kLimitCode = 4;

// Indexed by the server's result code. Success, code 1, has no text and so holds nullptr; the
// limit text must stay at index 4 to agree with kLimitCode.
constexpr std::array<const char*, 6> kAppendKeys{
    "blacklist.append_result.unnkown",     nullptr,
    "blacklist.append_result.error_gm",    "blacklist.append_result.error_already",
    "blacklist.append_result.error_limit", "blacklist.append_result.error_other"};
constexpr std::array<const char*, 3> kDeleteKeys{"blacklist.delete_result.unnkown", nullptr,
                                                 "blacklist.delete_result.error_other"};

std::string text(const char* key)
{
    return key ? LocalizeText::get(kTable, key).string_value() : std::string();
}

// A negative code or one past the end gives nullptr, which text() turns into an empty string; for
// kDeleteKeys, 3 is the first code past the end.
template <std::size_t N> const char* keyOf(const std::array<const char*, N>& keys, int code)
{
    return code >= 0 && static_cast<std::size_t>(code) < N ? keys[static_cast<std::size_t>(code)] : nullptr;
}

void notice(const std::string& message)
{
    NotifyWindow::PopUpMessage(message, NotifyWindow::Parameter(), nullptr);
}

std::string appendNotice(int code)
{
    std::string message = text(keyOf(kAppendKeys, code));
    if (code != kLimitCode) {
        return message;
    }
    // The limit text is the one append text with a number to fill in. It comes from a table, so
    // its format is checked first; a refused one is logged and the result's own text is used.
    const checked_format::Result filled = checked_format::formatInteger(message, BlackListMgr::kListMax);
    if (!filled.accepted) {
        log::push(log::Community, log::Error,
                  "[ BlackListMgr ] the limit text is not a format of one number");
    }
    return filled.text;
}

} // namespace

BlackListMgr* BlackListMgr::getInstance()
{
    static BlackListMgr s_instance;
    return &s_instance;
}

BlackListMgr::~BlackListMgr() = default;

void BlackListMgr::initialize()
{
    terminate();
}

void BlackListMgr::terminate()
{
    // Dropping the waits along with the list makes isDeleting() false for every id afterwards.
    m_deleting.clear();
    m_list.clear();
}

void BlackListMgr::recvGmClBlackListHave(const GmClProto::t_BlackList& list)
{
    // The new list replaces the old one and is not merged with it. m_deleting is left alone, so a
    // removal already sent still holds back a second one.
    m_list.clear();
    for (const GmClProto::t_Black& black : list.get()) {
        m_list.push_back(BlackInfo{community::toU64(black.cuid), std::string(black.strName.c_str())});
    }
}

void BlackListMgr::recvGmClBlackListAppend(int code, const GmClProto::t_Black& black)
{
    if (code == kSuccess) {
        // Id and name are both taken from the answer, so nothing has to be remembered from the
        // request.
        m_list.push_back(BlackInfo{community::toU64(black.cuid), std::string(black.strName.c_str())});
        return;
    }
    notice(appendNotice(code));
}

void BlackListMgr::recvGmClBlackListDelete(int code, const GmClProto::t_CUID& cuid)
{
    const std::uint64_t id = community::toU64(cuid);
    // Done before the code is looked at, so that a refused removal also frees its id and can be
    // requested again.
    finishDelete(id);
    if (code != kSuccess) {
        notice(text(keyOf(kDeleteKeys, code)));
        return;
    }
    const auto found =
        std::find_if(m_list.begin(), m_list.end(), [id](const BlackInfo& info) { return info.m_cuid == id; });
    // The id may no longer be listed, for instance when a whole new list came in between; then
    // there is nothing to erase.
    if (found != m_list.end()) {
        m_list.erase(found);
    }
}

bool BlackListMgr::isExist(const std::uint64_t& cuid) const
{
    return std::any_of(m_list.begin(), m_list.end(),
                       [&cuid](const BlackInfo& info) { return info.m_cuid == cuid; });
}

const BlackInfo& BlackListMgr::find(const std::uint64_t& cuid) const
{
    // Static, so the reference handed out for an unknown id stays valid. A reference to a real
    // entry points into m_list and lasts only until that list changes.
    static const BlackInfo s_empty;
    const auto found = std::find_if(m_list.begin(), m_list.end(),
                                    [&cuid](const BlackInfo& info) { return info.m_cuid == cuid; });
    return found == m_list.end() ? s_empty : *found;
}

void BlackListMgr::sendGmClBlackListAppend(const std::uint64_t& cuid, const std::string& name)
{
    // Without a contract the request is dropped silently; it is not queued for later.
    if (GmClContract* pContract = NetworkManager::getGmCl()) {
        pContract->C_GMCL_BLACKLIST_APPEND_REQ(GmClProto::t_Black(community::toCUID(cuid), name.c_str()));
    }
}

void BlackListMgr::sendGmClBlackListDelete(const std::uint64_t& cuid)
{
    if (!isExist(cuid) || isDeleting(cuid)) {
        return;
    }
    GmClContract* pContract = NetworkManager::getGmCl();
    // Leaving here, before a wait is made, keeps an id whose request never went out from being
    // marked as deleting.
    if (!pContract) {
        return;
    }
    pContract->C_GMCL_BLACKLIST_DELETE_REQ(
        GmClProto::t_Black(community::toCUID(cuid), find(cuid).m_name.c_str()));
    auto pAnswer = std::make_unique<rpc::AwaitedAnswer>(
        log::Community, "[BlackListMgr] no answer to the removal of " + community::toDecimal(cuid),
        community::kAnswerDeadlineSeconds);
    // This callback frees the id when no answer comes within kAnswerDeadlineSeconds. The id is
    // captured by value, since the parameter is a reference to the caller's variable, which may be
    // gone by then.
    pAnswer->sent([this, cuid] { finishDelete(cuid); });
    m_deleting.emplace(cuid, std::move(pAnswer));
}

// Reached from the server's answer and from the wait's callback. Erasing an id that is not in the
// map does nothing, so an answer after the deadline causes no trouble here.
void BlackListMgr::finishDelete(std::uint64_t cuid)
{
    m_deleting.erase(cuid);
}

} // namespace jqv
