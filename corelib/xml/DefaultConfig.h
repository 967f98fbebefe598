#pragma once

namespace tavol {

// The resource name of the network configuration.
extern const char kDefaultConfigName[];

// The built-in network configuration as property-list XML, 729 characters and
// its terminating zero; kDefaultConfigSize counts the zero.
extern const unsigned char kDefaultConfigText[];
extern const unsigned int kDefaultConfigSize;

} // namespace tavol
