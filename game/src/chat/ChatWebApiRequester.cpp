/*
 * Collects chat and character questions and sends them in batches on a scheduler timer. The
 * request functions queue: questions of one character join a ChatRequest, whose elements each
 * write their own JSON and later read their own item of the answer, while lookups of characters
 * share requests by id. onUpdate takes the queues away and calls the requests, and each onResponse
 * matches the answer to the waiting callbacks. A failed or unreadable answer reaches the callbacks
 * too, as an empty list, a zero or a placeholder. terminate stops the timer and drops what is
 * still unsent without calling back.
 */
#include "chat/ChatWebApiRequester.h"

#include "base/debug/AssertLog.h"
#include "base/json11/Json.h"
#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "base/utility/JsonUtility.h"
#include "chat/ChatWebApiLog.h"
#include "chat/DialogMessageOne.h"
#include "chat/GroupSearchParameters.h"
#include "chat/NormalMessageOne.h"
#include "chat/StampMessageOne.h"
#include "chat/port/ChatCommunityPort.h"
#include "network/webapi/WebApi.h"

#include "engine/loop/Director.h"
#include "engine/scheduling/Scheduler.h"

#include <algorithm>
#include <unordered_set>

namespace jqv::chat {

namespace {

// Names the send timer in the scheduler; terminate ends it by target, not by this key.
const char* const kUpdateKey = "ChatWebApiRequester::onUpdate";

// Asked while an answer is read, not when the question is queued.
bool isBlackListed(std::uint64_t cuid)
{
    return FeaturePorts::get<ChatCommunityPort>().isBlackListed(cuid);
}

// Gives an empty text for a value that is no string. json11 yields null for an absent key, so
// callers can pass on a missing field without testing it first.
std::string quietString(const json11::Json& value)
{
    return value.is_string() ? value.string_value() : std::string();
}

// Builds one question object, such as {"x":"u","group":"...","r":"..."}; the "r" member is left
// out when the range is not valid.
std::string questionText(const char* code, const Group& group, const Range& range)
{
    std::string text = std::string("{\"x\":\"") + code + "\",\"group\":\"" + group.toString() + "\"";
    if (range.isValid()) {
        text += ",\"r\":\"" + range.toString() + "\"";
    }
    return text + "}";
}

// Chooses the message class by the text in body.type. An item without such a text, or with one not
// known here, gives null, and Show skips it.
std::shared_ptr<MessageOne> makeMessage(const json11::Json& item)
{
    // json11 gives null for a missing member, so the chained lookup needs no separate test for an
    // absent body.
    if (!item.is_object() || !item["body"]["type"].is_string()) {
        return {};
    }
    const std::string& type = item["body"]["type"].string_value();
    if (type == "message") {
        return std::make_shared<NormalMessageOne>(item);
    }
    if (type == "select") {
        return std::make_shared<DialogMessageOne>(item);
    }
    if (type == "stamp") {
        return std::make_shared<StampMessageOne>(item);
    }
    return {};
}

// Reports a cut answer. Callers stop reading that list right after it, so the warning appears once
// for a list.
void logCapped(const char* what, std::size_t cap)
{
    log::push(log::Chat, log::Warning, "[chat][webapi] %s beyond %zu dropped.", what, cap);
}

// One question for the messages of a group in a range. Group and range are kept because the
// callback gets them back with the messages, and the answer is not read for them.
class Show : public ChatWebApiRequester::ChatRequest::IElement {
public:
    Show(const Group& group, const Range& range, ChatWebApiRequester::ShowCallback callback)
        : m_group(group), m_range(range), m_callback(std::move(callback))
    {
    }

    void process(const json11::Json& body) override
    {
        std::vector<std::shared_ptr<MessageOne>> messages;
        for (const json11::Json& item : body.array_items()) {
            // The cap counts messages kept, not items read, so unknown types and blacklisted
            // senders use up none of it. A list that is exactly full gives no warning unless a
            // further item follows.
            if (messages.size() == ChatWebApiRequester::kMaxMessagesPerAnswer) {
                logCapped("messages", ChatWebApiRequester::kMaxMessagesPerAnswer);
                break;
            }
            std::shared_ptr<MessageOne> pMessage = makeMessage(item);
            // makeMessage may give null, so the pointer has to be tested before from[1] is read.
            if (pMessage && !isBlackListed(pMessage->from[1])) {
                messages.push_back(std::move(pMessage));
            }
        }
        answer(messages);
    }

    std::string toJSON() const override { return questionText("s", m_group, m_range); }

    void invokeAsError() override
    {
        // answer takes a non-const reference, to which a temporary cannot bind, so the empty list
        // needs a name.
        std::vector<std::shared_ptr<MessageOne>> none;
        answer(none);
    }

private:
    void answer(std::vector<std::shared_ptr<MessageOne>>& messages)
    {
        if (m_callback) {
            m_callback(m_group, m_range, messages);
        }
    }

    Group m_group;
    Range m_range;
    ChatWebApiRequester::ShowCallback m_callback;
};

// One question for a group's last update. The callback gets 0 when the request fails and also when
// the body has no first entry.
class LastUpdate : public ChatWebApiRequester::ChatRequest::IElement {
public:
    LastUpdate(const Group& group, const Range& range, ChatWebApiRequester::LastUpdateCallback callback)
        : m_group(group), m_range(range), m_callback(std::move(callback))
    {
    }

    void process(const json11::Json& body) override
    {
        // The value is expected as text in the first place of an array: ["1700"] passes "1700" to
        // parseUnsigned, while [] or a body that is no array gives 0 at once.
        const bool hasFirst = body.is_array() && !body.array_items().empty();
        answer(hasFirst ? Group::parseUnsigned(quietString(body[0])) : 0);
    }

    std::string toJSON() const override { return questionText("u", m_group, m_range); }
    void invokeAsError() override { answer(0); }

private:
    void answer(std::uint64_t lastUpdate)
    {
        if (m_callback) {
            m_callback(m_group, lastUpdate);
        }
    }

    Group m_group;
    Range m_range;
    ChatWebApiRequester::LastUpdateCallback m_callback;
};

// One question for the conversations below a group address. Each answered id becomes the next
// component of that address, and the callback gets the list newest first.
class GroupList : public ChatWebApiRequester::ChatRequest::IElement {
public:
    GroupList(const Group& group, const Range& range, ChatWebApiRequester::GroupListCallback callback)
        : m_group(group), m_range(range), m_callback(std::move(callback))
    {
    }

    void process(const json11::Json& body) override
    {
        std::vector<ChatWebApiRequester::GroupListElement> list;
        for (const json11::Json& item : body.array_items()) {
            // An item that is no object ends the reading but keeps what was gathered so far; an
            // item with an empty id or time is merely skipped.
            if (!item.is_object()) {
                break;
            }
            if (list.size() == ChatWebApiRequester::kMaxGroupListItems) {
                logCapped("conversations", ChatWebApiRequester::kMaxGroupListItems);
                break;
            }
            const std::string id = json::getJsonStringValueOrDefault(item["id"], "");
            if (id.empty()) {
                continue;
            }
            Group group = m_group;
            // The id goes right behind the asked address: with a length of 2 it is written at
            // index 2, and the components 0 and 1 stay as asked.
            group[m_group.length()] = Group::parseUnsigned(id);
            const std::string lastUpdate = json::getJsonStringValueOrDefault(item["last_update"], "");
            // With an asked address of length 1, component 1 is the id just written, so the black
            // list filters single conversations. With a longer one it tests a component of the
            // asked address, which is the same for the whole list.
            if (isBlackListed(group[1]) || lastUpdate.empty()) {
                continue;
            }
            list.push_back({group, Group::parseUnsigned(lastUpdate)});
        }
        // Times 100, 300 and 200 come out as 300, 200, 100. std::sort is not stable, so items with
        // equal times have no promised order.
        std::sort(list.begin(), list.end(),
                  [](const auto& a, const auto& b) { return a.lastUpdate > b.lastUpdate; });
        answer(list);
    }

    std::string toJSON() const override { return questionText("l", m_group, m_range); }
    void invokeAsError() override { answer({}); }

private:
    void answer(const std::vector<ChatWebApiRequester::GroupListElement>& list)
    {
        if (m_callback) {
            m_callback(m_group, list);
        }
    }

    Group m_group;
    Range m_range;
    ChatWebApiRequester::GroupListCallback m_callback;
};

std::string groupQuestionText(const char* code, const Group& group)
{
    return std::string("{\"x\":\"") + code + "\",\"group\":\"" + group.toString() + "\"}";
}

// The (address, object) members of a "g" or "h" body in key order whose key is a group address.
template <class Visit> void forEachGroupObject(const json11::Json& body, Visit visit)
{
    std::size_t count = 0;
    // json11 keeps objects in a std::map, hence the key order, which is that of text: a key
    // starting with 10 comes before one starting with 9. A body that is no object gives an empty
    // map and no visit.
    for (const auto& member : body.object_items()) {
        const Group group(member.first);
        if (!group.isValid() || !member.second.is_object()) {
            continue;
        }
        // Skipped members do not count. The test comes before the visit, so visit runs at most
        // kMaxGroupObjects times.
        if (count == ChatWebApiRequester::kMaxGroupObjects) {
            logCapped("groups", ChatWebApiRequester::kMaxGroupObjects);
            return;
        }
        ++count;
        visit(group, member.second);
    }
}

// One question that may be answered with several groups. The callback gets the list alone, since
// each element carries its own group; a failed request gives an empty list.
class GroupInfo : public ChatWebApiRequester::ChatRequest::IElement {
public:
    GroupInfo(const Group& group, ChatWebApiRequester::GroupInfoCallback callback)
        : m_group(group), m_callback(std::move(callback))
    {
    }

    void process(const json11::Json& body) override
    {
        std::vector<ChatWebApiRequester::GroupInfoElement> list;
        forEachGroupObject(body, [&list](const Group& group, const json11::Json& value) {
            ChatWebApiRequester::GroupInfoElement element{
                group, json::getJsonStringValueOrDefault(value["name"], ""), {}, GroupAttribute(value)};
            // A member list over the cap is cut, but its group is kept and the reading goes on
            // with the next group.
            for (const json11::Json& member : value["members"].array_items()) {
                if (element.members.size() == ChatWebApiRequester::kMaxGroupMembers) {
                    logCapped("members", ChatWebApiRequester::kMaxGroupMembers);
                    break;
                }
                // A member that is no string still adds an entry, made from an empty text.
                element.members.emplace_back(quietString(member));
            }
            list.push_back(std::move(element));
        });
        answer(list);
    }

    std::string toJSON() const override { return groupQuestionText("g", m_group); }
    void invokeAsError() override { answer({}); }

private:
    void answer(const std::vector<ChatWebApiRequester::GroupInfoElement>& list)
    {
        if (m_callback) {
            m_callback(list);
        }
    }

    Group m_group;
    ChatWebApiRequester::GroupInfoCallback m_callback;
};

// One question whose callback can tell an empty list from a failure: its second argument is true
// for a failed request, a failed item or a body that is no object.
class GroupMembershipList : public ChatWebApiRequester::ChatRequest::IElement {
public:
    GroupMembershipList(const Group& group, ChatWebApiRequester::GroupMembershipCallback callback)
        : m_group(group), m_callback(std::move(callback))
    {
    }

    // Has to run before process, which relies on the flag; ChatRequest::onResponse keeps that
    // order. The integer division takes 200 to 299 as success.
    void onItemStatus(int status) override { m_isItemFailed = status / 100 != 2; }

    void process(const json11::Json& body) override
    {
        // A failed item's body is no list of memberships.
        if (m_isItemFailed || !body.is_object()) {
            answer({}, true);
            return;
        }
        std::vector<ChatWebApiRequester::GroupMembershipElement> list;
        forEachGroupObject(body, [&list](const Group& group, const json11::Json& value) {
            ChatWebApiRequester::GroupMembershipElement element;
            element.group = group;
            element.name = json::getJsonStringValueOrDefault(value["name"], "");
            element.memberCount = json::getJsonU32ValueOrDefault(value["member_count"], 0);
            element.lastUpdate = json::getJsonU64ValueOrDefault(value["last_update"], 0);
            element.postedTime = json::getJsonU64ValueOrDefault(value["posted_time"], 0);
            element.createdTime = json::getJsonU64ValueOrDefault(value["created_time"], 0);
            const json11::Json& owner = value["owner"];
            // The owner is optional; without it ownerShape and ownerName stay as the element was
            // created.
            if (owner.is_object()) {
                element.ownerShape.setShapeInfo(owner);
                element.ownerName = json::getJsonStringValueOrDefault(owner["name"], "");
            }
            list.push_back(std::move(element));
        });
        answer(list, false);
    }

    std::string toJSON() const override { return groupQuestionText("h", m_group); }
    void invokeAsError() override { answer({}, true); }

private:
    void answer(const std::vector<ChatWebApiRequester::GroupMembershipElement>& list, bool failed)
    {
        if (m_callback) {
            m_callback(list, failed);
        }
    }

    Group m_group;
    ChatWebApiRequester::GroupMembershipCallback m_callback;
    bool m_isItemFailed = false;
};

// Puts members behind the group as ready JSON text. It must come without outer braces and must not
// be empty, because a comma is written before it: "a":1 gives {"x":"gl","group":"...","a":1}.
std::string searchQuestionText(const char* code, const Group& group, const std::string& members)
{
    return std::string("{\"x\":\"") + code + "\",\"group\":\"" + group.toString() + "\"," + members + "}";
}

// One question for the rows of a group search. The text is built in the constructor, so the
// caller's parameters need not outlive it. Rows stay in the order of the answer, unlike those of
// GroupList.
class SearchGroupList : public ChatWebApiRequester::ChatRequest::IElement {
public:
    SearchGroupList(const Group& group, const GroupSearchParameters& parameters,
                    ChatWebApiRequester::SearchGroupListCallback callback)
        : m_text(searchQuestionText("gl", group, parameters.toJson())), m_callback(std::move(callback))
    {
    }

    void process(const json11::Json& body) override
    {
        std::vector<ChatWebApiRequester::SearchGroupInfoElement> list;
        for (const json11::Json& item : body.array_items()) {
            if (!item.is_object()) {
                break;
            }
            if (list.size() == ChatWebApiRequester::kMaxSearchRows) {
                logCapped("search rows", ChatWebApiRequester::kMaxSearchRows);
                break;
            }
            list.push_back(readRow(item));
        }
        answer(list);
    }

    std::string toJSON() const override { return m_text; }
    void invokeAsError() override { answer({}); }

private:
    // Reads one row. The attribute is taken from the same flat object as the other fields, while
    // the owner is a nested object and is filled in only when there is one.
    static ChatWebApiRequester::SearchGroupInfoElement readRow(const json11::Json& item)
    {
        ChatWebApiRequester::SearchGroupInfoElement element;
        element.address = Group(json::getJsonStringValueOrDefault(item["address"], ""));
        element.name = json::getJsonStringValueOrDefault(item["name"], "");
        element.memberCount = json::getJsonU32ValueOrDefault(item["member_count"], 0);
        element.createdTime = json::getJsonU64ValueOrDefault(item["created_time"], 0);
        element.postedTime = json::getJsonU64ValueOrDefault(item["posted_time"], 0);
        element.lastUpdate = json::getJsonU64ValueOrDefault(item["last_update"], 0);
        element.attribute = GroupAttribute(item);
        const json11::Json& owner = item["owner"];
        if (owner.is_object()) {
            element.owner.shape.setShapeInfo(owner);
            // The id is read as text: a large JSON number becomes a double in json11, exact only
            // up to 2^53, while text can carry all 64 bits.
            element.owner.cuid = Group::parseUnsigned(quietString(owner["cuid"]));
            element.owner.name = json::getJsonStringValueOrDefault(owner["name"], "");
        }
        return element;
    }

    void answer(const std::vector<ChatWebApiRequester::SearchGroupInfoElement>& list)
    {
        if (m_callback) {
            m_callback(list);
        }
    }

    std::string m_text;
    ChatWebApiRequester::SearchGroupListCallback m_callback;
};

// One question for the extent of a search result, asked with the parameters' own text form for
// page counts. Like SearchGroupList it stores the finished text instead of the parameters.
class SearchGroupListPageNum : public ChatWebApiRequester::ChatRequest::IElement {
public:
    SearchGroupListPageNum(const Group& group, const GroupSearchParameters& parameters,
                           ChatWebApiRequester::SearchGroupListPageNumCallback callback)
        : m_text(searchQuestionText("glp", group, parameters.toJsonForPageNumRequest())),
          m_callback(std::move(callback))
    {
    }

    void process(const json11::Json& body) override
    {
        ChatWebApiRequester::SearchGroupListPageNumElement element;
        if (body.is_object()) {
            element.pages = json::getJsonU32ValueOrDefault(body["pages"], 0);
            element.pageSize = json::getJsonU32ValueOrDefault(body["page_size"], 0);
            element.rows = json::getJsonU32ValueOrDefault(body["rows"], 0);
            // Set only once the body is known to be an object. Otherwise the callback gets the
            // element as it was created, the same as after a failed request.
            element.error = false;
        }
        answer(element);
    }

    std::string toJSON() const override { return m_text; }
    void invokeAsError() override { answer(ChatWebApiRequester::SearchGroupListPageNumElement()); }

private:
    void answer(const ChatWebApiRequester::SearchGroupListPageNumElement& element)
    {
        if (m_callback) {
            m_callback(element);
        }
    }

    std::string m_text;
    ChatWebApiRequester::SearchGroupListPageNumCallback m_callback;
};

// The answer's array, or false with the failed status or the unreadable body logged.
bool readAnswerArray(int status, const std::string& body, const std::string& request, json11::Json& answer)
{
    // A status such as 302 fails here too, although webApiError writes a line only for 4xx and
    // 5xx.
    if (status < 200 || status > 299) {
        webApiError(status, request);
        return false;
    }
    std::string error;
    answer = json11::Json::parse(body, error);
    // Well-formed JSON of the wrong kind, such as {"a":1}, leaves error empty, so the array test
    // is needed as well. The line is marked 500 although the HTTP status was 2xx.
    if (!error.empty() || !answer.is_array()) {
        webApiLog(LogType::Error, 500, "Failed to parse JSON.",
                  "request: " + request + "\nresponse: " + body + "\nerror: " + error);
        return false;
    }
    return true;
}

} // namespace

// The asking character's id is the whole path, so questions of different characters cannot share a
// request.
ChatWebApiRequester::ChatRequest::ChatRequest(std::uint64_t cuid)
{
    m_path = std::to_string(cuid);
}

// Writes a comma behind each question and turns the last one into the closing bracket: "[A,B,"
// becomes "[A,B]". Without elements this would overwrite the opening bracket, so call returns
// before it gets here.
std::string ChatWebApiRequester::ChatRequest::makeRequestText() const
{
    std::string text = "[";
    for (const auto& pElement : m_elements) {
        text += pElement->toJSON() + ",";
    }
    text.back() = ']';
    return text;
}

void ChatWebApiRequester::ChatRequest::call()
{
    if (m_elements.empty()) {
        return;
    }
    // Kept in a member because onResponse uses the sent text again when it logs.
    m_text = makeRequestText();
    webapi::Call(webapi::ApiType::Chat, webapi::RequestType::POST, m_path, {{"x", m_text}}, this,
                 &ChatRequest::onResponse);
}

// Gives each question its failure answer. It must not run once an element has been processed, or
// that element's callback would be called twice; onResponse uses it only before its loop.
void ChatWebApiRequester::ChatRequest::invokeAsError()
{
    for (const auto& pElement : m_elements) {
        pElement->invokeAsError();
    }
}

void ChatWebApiRequester::ChatRequest::onResponse(int status, const std::string& body)
{
    json11::Json answer;
    if (!readAnswerArray(status, body, m_text, answer)) {
        invokeAsError();
        return;
    }
    const auto& items = answer.array_items();
    // Position is the only link between a question and its answer: item i belongs to element i.
    // With a differing count no pairing can be relied on, so the whole batch fails.
    if (items.size() != m_elements.size()) {
        webApiLog(LogType::Error, 500, "Differed in Request and Response.",
                  "request count: " + std::to_string(m_elements.size()) + ", response count: " +
                      std::to_string(items.size()) + "\nrequest: " + m_text + "\nresponse: " + body);
        invokeAsError();
        return;
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!items[i].is_object()) {
            // Every question is answered once: a malformed item answers empty.
            m_elements[i]->invokeAsError();
            continue;
        }
        // An item without a status counts as 500. A failed status does not end the item: process
        // still runs on its body, so an element that cares has to learn of the failure through
        // onItemStatus first.
        const int itemStatus = json::getJsonS32ValueOrDefault(items[i]["status"], 500);
        webApiError(itemStatus, "");
        m_elements[i]->onItemStatus(itemStatus);
        m_elements[i]->process(items[i]["body"]);
    }
    // Speaks for the batch as a whole; single items may still have failed above.
    webApiLog(LogType::Success, status, "Request Success.", "request: " + m_text + "\nresponse: " + body);
}

bool ChatWebApiRequester::CharacterRequest::exist(std::uint64_t cuid) const
{
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [cuid](const auto& entry) { return entry.first == cuid; });
}

// Askers of the same character share one entry, so m_entries grows by characters and not by
// callbacks, and an id stands only once in the path.
void ChatWebApiRequester::CharacterRequest::add(std::uint64_t cuid, CharInfoCallback callback)
{
    for (auto& entry : m_entries) {
        if (entry.first == cuid) {
            entry.second.push_back(std::move(callback));
            return;
        }
    }
    m_entries.emplace_back(cuid, std::vector<CharInfoCallback>{std::move(callback)});
}

// Ids 7, 8 and 9 give "detail/7,8,9".
std::string ChatWebApiRequester::CharacterRequest::makePath() const
{
    std::string path = "detail/";
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        path += (i == 0 ? "" : ",") + std::to_string(m_entries[i].first);
    }
    return path;
}

void ChatWebApiRequester::CharacterRequest::call()
{
    if (m_entries.empty()) {
        return;
    }
    m_path = makePath();
    webapi::Call(webapi::ApiType::Character, webapi::RequestType::GET, m_path, {}, this,
                 &CharacterRequest::onResponse);
}

// Answers the callbacks still waiting with a placeholder that carries the asked id, and with
// false. The entries are emptied afterwards, so onResponse can use this at its end to serve just
// the characters missing from the answer.
void ChatWebApiRequester::CharacterRequest::invokeAsError()
{
    for (auto& entry : m_entries) {
        for (const CharInfoCallback& callback : entry.second) {
            ChatCharInfo placeholder(entry.first, "", ShapeInfo());
            if (callback) {
                callback(placeholder, false);
            }
        }
        entry.second.clear();
    }
}

void ChatWebApiRequester::CharacterRequest::onResponse(int status, const std::string& body)
{
    json11::Json answer;
    if (!readAnswerArray(status, body, m_path, answer)) {
        invokeAsError();
        return;
    }
    for (const json11::Json& item : answer.array_items()) {
        ChatCharInfo info(item);
        // add keeps the ids unique, so at most one entry matches an item; an item for an id nobody
        // asked for has no effect.
        for (auto& entry : m_entries) {
            if (entry.first != info.cuid) {
                continue;
            }
            for (const CharInfoCallback& callback : entry.second) {
                if (callback) {
                    callback(info, true);
                }
            }
            // Without this, a repeated item or the closing invokeAsError would call the same
            // callbacks again.
            entry.second.clear();
        }
    }
    // Characters the answer did not hold get their placeholder.
    invokeAsError();
    webApiLog(LogType::Success, status, "Request Success.", "request: " + m_path + "\nresponse: " + body);
}

// Reads one member item. The id stands beside the body, so it is set even when a missing body
// makes the result false. The simple form reads just the two times and leaves name and shape as
// they were.
bool ChatWebApiRequester::GroupCharInfoElement::parseJson(const json11::Json& json, bool isSimple)
{
    simple = isSimple;
    cuid = Group::parseUnsigned(json::getJsonStringValueOrDefault(json["cuid"], ""));
    const json11::Json& body = json["body"];
    if (body.is_null()) {
        return false;
    }
    lastLoginTime = json::getJsonU64ValueOrDefault(body["lastlogintime"], 0);
    lastLogoutTime = json::getJsonU64ValueOrDefault(body["lastlogouttime"], 0);
    if (!simple) {
        name = json::getJsonStringValueOrDefault(body["name"], "");
        shape.setShapeInfo(body["model"]);
    }
    return true;
}

// The asking character goes into the path, group and form into the parameters. All three hold for
// the whole request, so only askers who agree in them can share it.
ChatWebApiRequester::GroupCharacterRequest::GroupCharacterRequest(std::uint64_t cuid, const Group& group,
                                                                  bool simple)
    : m_group(group), m_simple(simple)
{
    m_path = "group_member_list/" + std::to_string(cuid);
}

// Keeps each asker's ids as a list of its own, repeats included, because onResponse answers in
// that order.
void ChatWebApiRequester::GroupCharacterRequest::add(const std::vector<std::uint64_t>& cuids,
                                                     GroupCharInfoCallback callback)
{
    m_entries.emplace_back(cuids, std::move(callback));
}

// Merges the lists of all askers, naming each id once in the order first met: {5,9} and {9,12}
// give "5,9,12".
std::string ChatWebApiRequester::GroupCharacterRequest::makeCuidsText() const
{
    std::string text;
    std::unordered_set<std::uint64_t> seen;
    for (const auto& entry : m_entries) {
        for (std::uint64_t cuid : entry.first) {
            if (seen.insert(cuid).second) {
                text += (text.empty() ? "" : ",") + std::to_string(cuid);
            }
        }
    }
    return text;
}

void ChatWebApiRequester::GroupCharacterRequest::call()
{
    if (m_entries.empty()) {
        return;
    }
    m_text = makeCuidsText();
    std::vector<webapi::Parameter> parameters{{"group", m_group.toString()}};
    if (m_simple) {
        parameters.push_back({"simple", "1"});
    }
    parameters.push_back({"cuids", m_text});
    webapi::Call(webapi::ApiType::Chat, webapi::RequestType::POST, m_path, parameters, this,
                 &GroupCharacterRequest::onResponse);
}

// A failure gives an empty list, while a successful answer gives a list as long as the asked ids.
// The two look alike only to an asker who named no ids.
void ChatWebApiRequester::GroupCharacterRequest::invokeAsError()
{
    for (const auto& entry : m_entries) {
        if (entry.second) {
            entry.second({});
        }
    }
}

void ChatWebApiRequester::GroupCharacterRequest::onResponse(int status, const std::string& body)
{
    json11::Json answer;
    if (!readAnswerArray(status, body, m_text, answer)) {
        invokeAsError();
        return;
    }
    // Members are gathered by id first and dealt out afterwards, since several askers may want the
    // same one and the order of the answer is not relied on.
    std::unordered_map<std::uint64_t, GroupCharInfoElement> kept;
    for (const json11::Json& item : answer.array_items()) {
        if (!item.is_object()) {
            continue;
        }
        if (kept.size() == kMaxGroupMembers) {
            logCapped("members", kMaxGroupMembers);
            break;
        }
        // The status is only logged here; whether a member is kept depends on its body.
        webApiError(json::getJsonS32ValueOrDefault(item["status"], 500), "");
        GroupCharInfoElement element;
        if (element.parseJson(item, m_simple)) {
            // emplace keeps the first of two items with the same id.
            kept.emplace(element.cuid, std::move(element));
        }
    }
    for (const auto& entry : m_entries) {
        if (!entry.second) {
            continue;
        }
        std::vector<GroupCharInfoElement> list;
        list.reserve(entry.first.size());
        for (std::uint64_t cuid : entry.first) {
            const auto found = kept.find(cuid);
            // Place i of the list belongs to asked id i. If 5 and 9 were asked and only 9 was
            // answered, place 0 holds a default element and place 1 holds 9, so a gap does not
            // shift the others.
            list.push_back(found != kept.end() ? found->second : GroupCharInfoElement());
        }
        entry.second(list);
    }
    webApiLog(LogType::Success, status, "Request Success.", "request: " + m_text + "\nresponse: " + body);
}

std::shared_ptr<ChatWebApiRequester> ChatWebApiRequester::create(std::uint64_t ownCuid,
                                                                 int maxCharInfoCountAtOnce)
{
    auto* pRequester = new ChatWebApiRequester(ownCuid, maxCharInfoCountAtOnce);
    pRequester->initialize();
    return cc_make_shared(engine::finishCreate(pRequester, true));
}

ChatWebApiRequester::ChatWebApiRequester(std::uint64_t ownCuid, int maxCharInfoCountAtOnce)
    : m_ownCuid(ownCuid), m_maxCharInfoCountAtOnce(maxCharInfoCountAtOnce)
{
}

// The timer's callback holds a bare this, so the timer must be gone before the object is. Running
// terminate a second time finds the queues already empty.
ChatWebApiRequester::~ChatWebApiRequester()
{
    terminate();
}

void ChatWebApiRequester::initialize()
{
    // Registered with this as the target, by which terminate finds the timer again.
    engine::Director::getInstance().getScheduler().schedule([this](float elapsed) { onUpdate(elapsed); },
                                                            this, kSendInterval, false, kUpdateKey);
}

void ChatWebApiRequester::terminate()
{
    engine::Director::getInstance().getScheduler().unscheduleAllForTarget(this);
    // Unsent questions hold their askers, which hold the requester: the ended chat drops them.
    m_chatRequests.clear();
    m_characterRequests.clear();
    // The index shares ownership of the requests in m_characterRequests, so both have to be
    // emptied to let them go.
    m_pendingCharacters.clear();
    m_groupCharRequests.clear();
}

// The index of pending characters needs no test, as it is filled and emptied together with
// m_characterRequests.
bool ChatWebApiRequester::needRequest() const
{
    return !m_chatRequests.empty() || !m_characterRequests.empty() || !m_groupCharRequests.empty();
}

void ChatWebApiRequester::onUpdate(float)
{
    if (!needRequest()) {
        return;
    }
    // Moved out before the first call, so a question asked during the calls starts a new batch for
    // the next tick and does not change the map being walked. The clear follows because a
    // moved-from container has no promised content.
    auto chatRequests = std::move(m_chatRequests);
    m_chatRequests.clear();
    for (const auto& request : chatRequests) {
        request.second->call();
    }
    auto characterRequests = std::move(m_characterRequests);
    m_characterRequests.clear();
    // Has to go with the list: a stale entry would let requestCharInfo add a callback to a request
    // whose path has already been built and sent.
    m_pendingCharacters.clear();
    for (const auto& pRequest : characterRequests) {
        pRequest->call();
    }
    auto groupCharRequests = std::move(m_groupCharRequests);
    m_groupCharRequests.clear();
    for (const auto& entry : groupCharRequests) {
        for (const auto& pRequest : entry.second) {
            pRequest->call();
        }
    }
}

// Gives the character's waiting batch, making it on the first question. The new map slot is filled
// before the return, which is why onUpdate can call each request without a null test. Once a batch
// is sent, the next question opens another.
std::shared_ptr<ChatWebApiRequester::ChatRequest> ChatWebApiRequester::getChatRequest(std::uint64_t cuid)
{
    std::shared_ptr<ChatRequest>& pRequest = m_chatRequests[cuid];
    if (!pRequest) {
        pRequest = cc_adopt_shared(new ChatRequest(cuid));
    }
    return pRequest;
}

// The overloads without a cuid, here and below, ask as m_ownCuid.
void ChatWebApiRequester::requestShow(const Group& group, const Range& range, ShowCallback callback)
{
    requestShow(m_ownCuid, group, range, std::move(callback));
}

void ChatWebApiRequester::requestShow(std::uint64_t cuid, const Group& group, const Range& range,
                                      ShowCallback callback)
{
    getChatRequest(cuid)->add(std::make_unique<Show>(group, range, std::move(callback)));
}

void ChatWebApiRequester::requestLastUpdate(const Group& group, const Range& range,
                                            LastUpdateCallback callback)
{
    requestLastUpdate(m_ownCuid, group, range, std::move(callback));
}

void ChatWebApiRequester::requestLastUpdate(std::uint64_t cuid, const Group& group, const Range& range,
                                            LastUpdateCallback callback)
{
    getChatRequest(cuid)->add(std::make_unique<LastUpdate>(group, range, std::move(callback)));
}

void ChatWebApiRequester::requestGroupList(const Group& group, const Range& range, GroupListCallback callback)
{
    requestGroupList(m_ownCuid, group, range, std::move(callback));
}

void ChatWebApiRequester::requestGroupList(std::uint64_t cuid, const Group& group, const Range& range,
                                           GroupListCallback callback)
{
    // GroupList writes each answered id at index length(), so the asked address must leave a
    // component free: with a length of 3 the id goes to index 3.
    if (group.length() > 3) {
        debug::logAssertFailure("Invalid group !! specify 3 or less.");
    }
    getChatRequest(cuid)->add(std::make_unique<GroupList>(group, range, std::move(callback)));
}

void ChatWebApiRequester::requestGroupInfo(const Group& group, GroupInfoCallback callback)
{
    requestGroupInfo(m_ownCuid, group, std::move(callback));
}

void ChatWebApiRequester::requestGroupInfo(std::uint64_t cuid, const Group& group, GroupInfoCallback callback)
{
    getChatRequest(cuid)->add(std::make_unique<GroupInfo>(group, std::move(callback)));
}

void ChatWebApiRequester::requestGroupMembershipList(const Group& group, GroupMembershipCallback callback)
{
    requestGroupMembershipList(m_ownCuid, group, std::move(callback));
}

void ChatWebApiRequester::requestGroupMembershipList(std::uint64_t cuid, const Group& group,
                                                     GroupMembershipCallback callback)
{
    getChatRequest(cuid)->add(std::make_unique<GroupMembershipList>(group, std::move(callback)));
}

// Searches go out under m_ownCuid and join the same batch as its other chat questions, so they
// also share that batch's failure.
void ChatWebApiRequester::requestSearchGroupList(const Group& group, const GroupSearchParameters& parameters,
                                                 SearchGroupListCallback callback)
{
    getChatRequest(m_ownCuid)->add(std::make_unique<SearchGroupList>(group, parameters, std::move(callback)));
}

void ChatWebApiRequester::requestSearchGroupListPageNum(const Group& group,
                                                        const GroupSearchParameters& parameters,
                                                        SearchGroupListPageNumCallback callback)
{
    getChatRequest(m_ownCuid)->add(
        std::make_unique<SearchGroupListPageNum>(group, parameters, std::move(callback)));
}

void ChatWebApiRequester::requestGroupCharInfo(const Group& group, const std::vector<std::uint64_t>& cuids,
                                               bool simple, GroupCharInfoCallback callback)
{
    requestGroupCharInfo(m_ownCuid, group, cuids, simple, std::move(callback));
}

void ChatWebApiRequester::requestGroupCharInfo(std::uint64_t cuid, const Group& group,
                                               const std::vector<std::uint64_t>& cuids, bool simple,
                                               GroupCharInfoCallback callback)
{
    getGroupCharRequest(cuid, group, simple)->add(cuids, std::move(callback));
}

// Scans the character's waiting requests for one with the same group and the same form and opens a
// new one if none fits. The full and the simple form of one group therefore go out as two
// requests.
std::shared_ptr<ChatWebApiRequester::GroupCharacterRequest>
ChatWebApiRequester::getGroupCharRequest(std::uint64_t cuid, const Group& group, bool simple)
{
    auto& requests = m_groupCharRequests[cuid];
    for (const auto& pRequest : requests) {
        if (pRequest->getGroup() == group && pRequest->isSimple() == simple) {
            return pRequest;
        }
    }
    requests.push_back(cc_adopt_shared(new GroupCharacterRequest(cuid, group, simple)));
    return requests.back();
}

// Joins the request already waiting for this id, else the newest one with room, else a new one.
// With a limit of 2, asking for 10, 11, 12 and 10 again gives detail/10,11 and detail/12, with the
// second 10 joining the first request.
void ChatWebApiRequester::requestCharInfo(std::uint64_t cuid, CharInfoCallback callback)
{
    // The index gives the first pending request holding the id, as a scan of the requests would.
    const auto indexed = m_pendingCharacters.find(cuid);
    std::shared_ptr<CharacterRequest> pChosen =
        indexed != m_pendingCharacters.end() ? indexed->second : nullptr;
    // Only the last request can have room, as a new one is opened only when the last is full. An
    // id already waiting skips this test: its further callbacks add no entry, so the limit still
    // holds.
    if (!pChosen && !m_characterRequests.empty() &&
        static_cast<int>(m_characterRequests.back()->getEntryCount()) < m_maxCharInfoCountAtOnce) {
        pChosen = m_characterRequests.back();
    }
    if (!pChosen) {
        pChosen = cc_adopt_shared(new CharacterRequest());
        m_characterRequests.push_back(pChosen);
    }
    pChosen->add(cuid, std::move(callback));
    // Does nothing for an id already in the index, which stays with its first request until the
    // queues are emptied.
    m_pendingCharacters.emplace(cuid, pChosen);
}

} // namespace jqv::chat
