#pragma once

#include "common/json11/Json.h"
#include "resource/Resource.h"

namespace jqv {

// A JSON file parsed with json11; the value is null when the file does not parse.
class Json11Resource final : public Resource {
public:
    using Resource::Resource;

    bool load(std::vector<unsigned char>&& bytes) override;

    const json11::Json& getJson() const { return m_json; }
    bool isSucceed() const { return m_succeed; }

private:
    json11::Json m_json;
    bool m_succeed = false;
};

} // namespace jqv
