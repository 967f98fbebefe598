#pragma once

#include <string>
#include <vector>

namespace jqv::authentication {

// Deciphers a secure session token (Blowfish ECB keyed with the device token) into as many bytes
// as the cipher has. The blocks are zero-padded to whole 8 bytes, so a token of any length is
// read within its own buffers.
std::string DecryptSessionToken(const std::vector<unsigned char>& cipher, const std::string& key);

} // namespace jqv::authentication
