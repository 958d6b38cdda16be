#pragma once

#include <string>

#include "engine/core/json.h"

// The back end's stored form: an object with one member that names the type, "S", "N" (a number as text), "BOOL", "M",
// "L" or "NULL". A row is a plain object of such values.
namespace ww {

Json TypedValue(const Json& plain);
Json TypedRow(const Json& plain);
Json TypedRows(const Json& plain);

/// What is not a typed value stays as it is.
Json PlainValue(const Json& typed);
Json PlainRow(const Json& typed);
Json PlainRows(const Json& typed);

/// A plain value as text: a text without its quotes, null as nothing, anything else as JSON.
std::string PlainText(const Json& plain);

}  // namespace ww
