#pragma once

#include <memory>

namespace jqv::chat {

class MessageOne;

// One row of a log; the view stores the row's measured size.
struct ChatLogElement {
    std::shared_ptr<MessageOne> message;
    float width = 0.0F;
    float height = 0.0F;
    bool sizeKnown = false;
};

} // namespace jqv::chat
