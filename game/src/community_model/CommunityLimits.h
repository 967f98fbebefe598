#pragma once

#include <cstddef>

namespace jqv::community {

// Counts taken from web answers decide how many records are made; these caps bound them. Each cut
// logs one Warning.
constexpr std::size_t kMaxCommunityListRows = 500;
constexpr std::size_t kMaxQuestEntries = 32;
constexpr std::size_t kMaxItemRecords = 200;

// How long an answer that a screen waits on is awaited before the wait ends as a failure.
constexpr float kAnswerDeadlineSeconds = 15.0f;

} // namespace jqv::community
