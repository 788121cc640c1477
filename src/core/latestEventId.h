#pragma once
// Reading the progress record out of its JSON text.

#include <string_view>

#include "base/error.h"
#include "core/configParser.h"

namespace core {

// Decodes the JSON text of the progress file into `id`.
//
// The text must be one JSON value, with blanks, tabs and line ends allowed
// around it. A syntax error, or a top-level value other than an object or
// null, leaves `id` untouched and is returned. In an object, a key names a
// field when it equals the field's name, or else equals it without regard to
// ASCII letter case; other keys are skipped and a later duplicate wins. A
// field takes a JSON integer in the int64 range; null leaves it alone; any
// other value leaves it alone too, the other keys are still decoded, and the
// first such error is returned at the end.
norvex::Status DecodeLatestEventId(std::string_view json, LatestEventId& id);

// The file's form: {"MdEventId":-1,"EventId":1234}, no blanks, no line end.
std::string EncodeLatestEventId(const LatestEventId& id);

}  // namespace core
