#pragma once

#include "base/json11/Json.h"

#include <cstddef>
#include <string>

namespace jqv::job_ability_answer {

// The most elements one web answer gives; more would make a row each on the job screens.
constexpr std::size_t kMaxJobAbilityElements = 4096;
// The most of a bad answer's body that goes into its log line.
constexpr std::size_t kMaxLoggedBodyBytes = 1024;

bool isSuccess(int status);
// The body as an array, or false after logging the failure with `prefix` (at most the first bytes).
bool parseArray(const std::string& body, const char* prefix, json11::Json& out);
// How many of the answer's elements to read, with one Warning when some are dropped.
std::size_t readableCount(std::size_t count, const char* owner);

} // namespace jqv::job_ability_answer
