#pragma once
// The web address the game opens for "buynow". A reserved example address
// until the product has a real page.

namespace pimbrook {

inline constexpr const char* kProductWebPage = "https://www.pimbrook.example/order";

}  // namespace pimbrook
