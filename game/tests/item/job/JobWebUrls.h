#pragma once

#include "network/webapi/BaseUrlSource.h"

#include <string>
#include <utility>

namespace jobtest {

// Every web service at one base URL.
class JobWebUrls : public jqv::webapi::BaseUrlSource {
public:
    explicit JobWebUrls(std::string url) : m_url(std::move(url)) {}
    std::string baseUrl(jqv::webapi::ApiType) const override { return m_url; }

private:
    std::string m_url;
};

} // namespace jobtest
