#pragma once

#include "chat/ChatCharInfo.h"

#include "engine/base/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

namespace jqv::chat {

class ChatWebApiRequester;

// The names and looks of other characters that chat has learnt; entries stay while the box lives.
class ChatCharInfoBox : public engine::Ref {
public:
    using Callback = std::function<void(const ChatCharInfo&)>;

    static std::shared_ptr<ChatCharInfoBox> create(const std::shared_ptr<ChatWebApiRequester>& pRequester);

    // A cached id calls back before returning; others are asked with the next batch.
    void request(std::uint64_t cuid, const Callback& callback);
    bool hasCharInfo(std::uint64_t cuid) const { return m_infos.count(cuid) != 0; }
    // A cached entry keeps its name and takes the looks.
    void updateCharInfo(std::uint64_t cuid, const std::string& name, const ShapeInfo& shape);
    void onResponse(ChatCharInfo& info, const Callback& callback);

private:
    explicit ChatCharInfoBox(const std::shared_ptr<ChatWebApiRequester>& pRequester)
        : m_pRequester(pRequester)
    {
    }

    std::shared_ptr<ChatWebApiRequester> m_pRequester;
    std::unordered_map<std::uint64_t, ChatCharInfo> m_infos;
};

} // namespace jqv::chat
