#pragma once

#include <string>

namespace jqv::user_support {

// Opens the support form in the external browser with the player's identity and device filled in.
// Main thread only.
class UserSupport {
public:
    UserSupport() = delete;

    // The handler of the web view's "inquiry" scheme; the URL that triggered it is not used.
    static void browseSupportPage(const std::string& url);
    // The character detail answer: the player code comes from it when it reads.
    static void callbackBrowseSupportPage(int status, const std::string& body);
    // The support form's address with the values, each encoded, in the form's order.
    static std::string buildSupportUrl(const std::string& playerCode);
};

} // namespace jqv::user_support
