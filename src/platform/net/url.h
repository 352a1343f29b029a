#pragma once

#include <string>
#include <string_view>

namespace karvoss {

// For a value inside an address: a blank becomes "+", and every byte but letters, digits and "-_.~" "%XX".
std::string EscapeUrl(std::string_view text);

// Whether the whole text is one http or https address with a host.
bool IsHttpUrl(std::string_view text);

}  // namespace karvoss
