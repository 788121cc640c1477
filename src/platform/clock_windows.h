#pragma once
// Internals of the Windows clock, open to tests. Include only from
// *_windows.cpp.

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace platform::winzone {

// The name of the subkey of `zones` (a key laid out like the system's
// "Time Zones" key) whose translated standard and daylight names (MUI_Std and
// MUI_Dlt, else Std and Dlt) are the given ones, as GetTimeZoneInformation
// reports them (at most 31 characters).
std::optional<std::string> EnglishZoneName(HKEY zones, std::string_view standard_name,
                                           std::string_view daylight_name);

}  // namespace platform::winzone
