#pragma once

#include "base/json11/Json.h"
#include "resource/Resource.h"

namespace jqv {

// A JSON file parsed with json11; the value is null when the file does not parse.
class Json11Resource final : public Resource {
public:
    using Resource::Resource;

    void initialize() override {}
    int getType() const override { return 5; }
    void onLoadComplete(std::vector<unsigned char>&) override {}
    void onLoadingAsync(std::vector<unsigned char>& data) override;
    virtual bool isSucceed() const { return m_succeed; }

    const json11::Json& getJson() const { return m_json; }

private:
    json11::Json m_json;
    bool m_succeed = false;
};

} // namespace jqv
