#pragma once

#include <string>

namespace jqv::sns {

enum SNSType {
    kLine = 0,
    kFacebook = 1,
    kTwitter = 2,
};

// Main thread. Opens the page with the app's action view; only http and https URLs with a host go
// out (like the browser). True when it was opened.
bool StartActionView(const std::string& url);
bool ShareViaLINE(const std::string& text);
// Not offered on this edition: logged, false.
bool ShareViaFacebook(const std::string& text);
bool ShareViaTwitter(const std::string& text);
// Types 1 and 2 both reach the Facebook share.
bool Share(int type, const std::string& text);

} // namespace jqv::sns
