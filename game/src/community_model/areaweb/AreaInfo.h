#pragma once

#include "community_model/CommunityListInfoOne.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace json11 {
class Json;
}

namespace jqv::Areaweb {

// The characters the community web API reports in the own character's area, in answer order.
class AreaInfo {
public:
    using Body = std::vector<std::shared_ptr<CommunityListInfoOne>>;

    virtual ~AreaInfo() = default;

    // Appends the "base" record of every element of an array "body"; any other "body" adds nothing.
    void updateInfo(const json11::Json& answer);
    void clear() { m_body.clear(); }
    // The first record of the character, or null.
    std::shared_ptr<CommunityListInfoOne> getBodyInfoOne(const std::uint64_t& cuid) const;
    const Body& getBody() const { return m_body; }

private:
    Body m_body;
};

} // namespace jqv::Areaweb
