/*
 * Writes program events to the Windows event log through one process-wide source handle.
 * OpenEventSource registers the source once and publishes the handle atomically. WriteEvent reads
 * that handle and does nothing until it is set, so events written before a successful open are
 * dropped without an error.
 */
#include "platform/eventLog.h"

#include <windows.h>

#include <atomic>

#include "platform/platform.h"
#include "platform/utf16_windows.h"

namespace platform {

namespace {

// Kept open for the life of the process; the system closes it at exit.
std::atomic<HANDLE> source{nullptr};

norvex::Error LastError(const char* call) {
  return SystemError(call, static_cast<int>(GetLastError()));
}

}  // namespace

norvex::Status OpenEventSource() {
  if (source.load() != nullptr) return std::nullopt;
  HANDLE h = RegisterEventSourceW(nullptr, L"Norvex Mail Notification");
  if (h == nullptr) return LastError("RegisterEventSource");
  HANDLE none = nullptr;
  // Two threads may both register a source; the one that loses the exchange deregisters its own
  // handle, so only one handle stays.
  if (!source.compare_exchange_strong(none, h)) DeregisterEventSource(h);
  return std::nullopt;
}

norvex::Status WriteEvent(EventType type, EventId id, std::string_view text) {
  HANDLE h = source.load();
  if (h == nullptr) return std::nullopt;
  // Any type other than error or warning is logged as information.
  const WORD kind = type == EventType::kError     ? EVENTLOG_ERROR_TYPE
                    : type == EventType::kWarning ? EVENTLOG_WARNING_TYPE
                                                  : EVENTLOG_INFORMATION_TYPE;
  const std::wstring wide = Widen(text);
  LPCWSTR strings[] = {wide.c_str()};
  if (!ReportEventW(h, kind, 0, id, nullptr, 1, 0, strings, nullptr))
    return LastError("ReportEvent");
  return std::nullopt;
}

}  // namespace platform
