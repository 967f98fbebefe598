#pragma once

#include "resource/Resource.h"

#include "corelib/json/Value.h"

namespace jqv {

// A JSON file read into the core library's value; null when the file does not parse.
class JsonResource final : public Resource {
public:
    using Resource::Resource;

    void initialize() override {}
    int getType() const override { return 4; }
    void onLoadComplete(std::vector<unsigned char>&) override {}
    void onLoadingAsync(std::vector<unsigned char>& data) override;
    virtual bool isSucceed() const { return m_succeed; }

    const tavol::JSON::Value& getValue() const { return m_value; }

private:
    tavol::JSON::Value m_value;
    bool m_succeed = false;
};

} // namespace jqv
