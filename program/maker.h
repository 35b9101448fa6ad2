#pragma once
// Who makes the game and where to find them: the one place for the maker's
// name, web addresses and support address. Invented, on reserved example
// addresses.

#include <string_view>

namespace pimbrook {

inline constexpr std::string_view kMakerName = "Quellwick Games";
// The address as shown to people, without the scheme.
inline constexpr std::string_view kMakerWebAddress = "quellwick.example";
inline constexpr std::string_view kMakerHomePage = "https://quellwick.example/";
inline constexpr std::string_view kProductPage = "https://quellwick.example/pimbrook/";
inline constexpr std::string_view kSupportEmail = "help@quellwick.example";

}  // namespace pimbrook
