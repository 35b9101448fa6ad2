#pragma once
// The SF_ string functions every reader and the script engine rest on.
// Needles are found ignoring letter case unless a function says otherwise;
// positions are 1-based, 0 meaning "not found".

#include <cstdint>
#include <string>
#include <string_view>

namespace pimbrook {

std::int32_t SF_count(std::string_view haystack, std::string_view needle);
std::int32_t SF_countWords(std::string_view haystack);
std::string SF_getWord(std::string_view haystack, std::int32_t number);
std::int32_t SF_InstrRev(std::string_view haystack, std::string_view needle);
bool SF_isNothing(std::string_view haystack);
std::string SF_remove(std::string_view haystack, std::string_view needle);
std::string SF_removeRev(std::string_view haystack, std::string_view needle);
std::string SF_removeAllOnce(std::string_view haystack, std::string_view needle);
std::string SF_removeAll(std::string_view haystack, std::string_view needle);
std::string SF_replace(std::string_view haystack, std::string_view needle, std::string_view newNeedle);
std::string SF_replaceRev(std::string_view haystack, std::string_view needle, std::string_view newNeedle);
std::string SF_replaceAllOnce(std::string_view haystack, std::string_view needle, std::string_view newNeedle);
std::string SF_replaceAll(std::string_view haystack, std::string_view needle, std::string_view newNeedle);
std::string SF_splitLeft(std::string_view haystack, std::string_view needle);
std::string SF_splitRight(std::string_view haystack, std::string_view needle);
std::string SF_unSpace(std::string_view haystack);

// SF_replaceAll stops after this many passes, or once a pass makes the text
// longer than kReplaceAllMaxLength, and returns the text of the last pass:
// some needles are recreated by every pass and would never run out.
inline constexpr int kReplaceAllMaxPasses = 1000;
inline constexpr std::size_t kReplaceAllMaxLength = 1u << 20;

class Dialogs;
// The developer's check routine: four input boxes, then one report box.
void SF_Test(Dialogs& dialogs);

}  // namespace pimbrook
