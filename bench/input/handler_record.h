// What quorvane_timed.exe publishes of each handler it runs, and where: a named shared memory
// block per process, one record per control (and one for the window's own events), read by the
// input benchmark from outside the process.
#pragma once

#include <windows.h>

#include <array>
#include <optional>
#include <string>

#include "app/window.h"

namespace bench {

// Performance counter readings, the same clock in every process of the machine.
struct HandlerRecord {
  LONG64 started;
  LONG64 ended;
  volatile LONG64 count;  // raised after both readings are written
};

using HandlerRecords = std::array<HandlerRecord, app::kControlCount + 1>;

inline std::size_t RecordIndex(std::optional<app::Control> control) {
  return control ? app::Place(*control) : app::kControlCount;
}

inline std::wstring HandlerRecordsName(DWORD process_id) {
  return L"QuorvaneHandlerClock." + std::to_wstring(process_id);
}

}  // namespace bench
