// Linked into quorvane_timed.exe only: the handler clock behind the seam in Desktop::Raise
// (app/win32/window/handler_clock.h). The records live in shared memory made at the first
// handler, start-up's, so that timing a handler costs two counter readings and three stores.
#include "app/win32/window/handler_clock.h"

#include <windows.h>

#include "bench/input/handler_record.h"

namespace win32 {
namespace {

bench::HandlerRecords* Records() {
  static bench::HandlerRecords* const records = [] {
    HANDLE mapping = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                        sizeof(bench::HandlerRecords),
                                        bench::HandlerRecordsName(GetCurrentProcessId()).c_str());
    return mapping ? static_cast<bench::HandlerRecords*>(MapViewOfFile(
                         mapping, FILE_MAP_WRITE, 0, 0, sizeof(bench::HandlerRecords)))
                   : nullptr;
  }();
  return records;
}

long long Counter() {
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return now.QuadPart;
}

}  // namespace

HandlerClock::HandlerClock(std::optional<app::Control> control, app::Event)
    : control_(control), started_(Counter()) {}

HandlerClock::~HandlerClock() {
  const long long ended = Counter();
  bench::HandlerRecords* records = Records();
  if (!records) return;
  bench::HandlerRecord& record = (*records)[bench::RecordIndex(control_)];
  record.started = started_;
  record.ended = ended;
  MemoryBarrier();
  record.count = record.count + 1;
}

}  // namespace win32
