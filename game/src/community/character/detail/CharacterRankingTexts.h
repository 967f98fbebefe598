#pragma once

#include <string>
#include <vector>

namespace jqv::ranking_texts {

// A text of the "ranking_texts" table.
std::string get(const std::string& key);

// A downloaded format filled with one integer (or the integers in order); a format of another shape
// is shown as it is written, after one Error line naming the text.
std::string formatInteger(const std::string& format, int value, const char* what);
std::string formatIntegers(const std::string& format, const std::vector<int>& values, const char* what);

// The delay of an entrance written with "%f", as the toolkit's actions read their arguments.
std::string delayArgument(float delay);

} // namespace jqv::ranking_texts
