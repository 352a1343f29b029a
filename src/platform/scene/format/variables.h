#pragma once

#include "platform/json/json.h"

namespace karvoss {

// Replaces every "$(...)" in the texts of a value. Between the parentheses stands a variable or arithmetic on
// numeric ones (+ - * / %). A text that is nothing else becomes the value itself, of whatever kind.
// `variables` is an object.
Json Substitute(const Json& value, const Json& variables);

}  // namespace karvoss
