/*
 * Names the standard containers with STLAllocator filled in, so that their memory comes from
 * MemObject's size-class slots. The allocator is part of the type: a tavol::string is not a
 * std::string, and passing from one to the other takes an explicit copy.
 */
#pragma once

#include "corelib/memory/STLAllocator.h"

#include <deque>
#include <functional>
#include <list>
#include <map>
#include <queue>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace tavol {

using string = std::basic_string<char, std::char_traits<char>, STLAllocator<char>>;

template <class T> using vector = std::vector<T, STLAllocator<T>>;

template <class T> using list = std::list<T, STLAllocator<T>>;

// The allocator's value type must be the map's own element, a pair with a const key, as the
// standard requires the two to match.
template <class Key, class Value, class Compare = std::less<Key>>
using map = std::map<Key, Value, Compare, STLAllocator<std::pair<const Key, Value>>>;

template <class Key, class Value, class Compare = std::less<Key>>
using multimap = std::multimap<Key, Value, Compare, STLAllocator<std::pair<const Key, Value>>>;

template <class Key, class Compare = std::less<Key>> using set = std::set<Key, Compare, STLAllocator<Key>>;

template <class Key, class Compare = std::less<Key>>
using multiset = std::multiset<Key, Compare, STLAllocator<Key>>;

template <class T> using deque = std::deque<T, STLAllocator<T>>;

// First in, first out, over a double-ended queue.
template <class T> using queue = std::queue<T, deque<T>>;

using stringstream = std::basic_stringstream<char, std::char_traits<char>, STLAllocator<char>>;

} // namespace tavol
