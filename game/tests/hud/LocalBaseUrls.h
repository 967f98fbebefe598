#pragma once

#include "network/webapi/BaseUrlSource.h"

#include <string>
#include <utility>

// Every web API of the test goes to the local HTTP server under the URL given.
class LocalBaseUrls : public jqv::webapi::BaseUrlSource {
public:
    explicit LocalBaseUrls(std::string url) : m_url(std::move(url)) {}
    std::string baseUrl(jqv::webapi::ApiType) const override { return m_url; }

private:
    std::string m_url;
};
