// Loaded into quorvane.exe by the real-window soak and never shipped: reads, from inside the
// process, what its heaps hold, so that the soak can tell the program's memory from Wine's.
//
// The program allocates only through the C runtime (operator new and std::string end in msvcrt's
// malloc), and msvcrt keeps a heap of its own (_get_heap_handle), apart from the process heap
// that Wine's DLLs allocate from (window texts, menus, dialogs). The bytes held
// in busy blocks of the C runtime heap are ours: a leak of ours raises them by what it keeps. The
// busy bytes of every other heap are Wine's.
//
// The soak runs the exported functions in a thread of its own in the process
// (CreateRemoteThread) and reads the figures back from the exported structure.
#include "tests/soak/agent/heap_agent.h"

#include <malloc.h>
#include <windows.h>

#include <cstdlib>

namespace {

struct Held {
  unsigned long long busy_bytes = 0;
  unsigned long long busy_blocks = 0;
  unsigned long long committed = 0;  // of the heap's regions: touched or not, free or busy
};

// The heap is locked while it is walked: the program's own thread may allocate meanwhile.
Held Walk(HANDLE heap) {
  Held held;
  if (!HeapLock(heap)) return held;
  PROCESS_HEAP_ENTRY entry{};
  while (HeapWalk(heap, &entry)) {
    if ((entry.wFlags & PROCESS_HEAP_REGION) != 0) held.committed += entry.Region.dwCommittedSize;
    if ((entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) == 0) continue;
    held.busy_bytes += entry.cbData;
    ++held.busy_blocks;
  }
  HeapUnlock(heap);
  return held;
}

}  // namespace

extern "C" {

__declspec(dllexport) soak::HeapFigures soak_heap_figures;

__declspec(dllexport) DWORD WINAPI soak_read_heaps(void*) {
  const auto crt = reinterpret_cast<HANDLE>(_get_heap_handle());
  HANDLE heaps[256];
  const DWORD count = GetProcessHeaps(256, heaps);
  if (crt == nullptr || count == 0 || count > 256) return 0;
  soak::HeapFigures figures{};
  figures.crt_is_process_heap = crt == GetProcessHeap();
  figures.heaps = count;
  for (DWORD i = 0; i < count; ++i) {
    const Held held = Walk(heaps[i]);
    if (heaps[i] == crt) {
      figures.ours_bytes += held.busy_bytes;
      figures.ours_blocks += held.busy_blocks;
    } else {
      figures.wine_bytes += held.busy_bytes;
      figures.wine_blocks += held.busy_blocks;
      figures.wine_committed += held.committed;
    }
    if (heaps[i] == GetProcessHeap()) figures.process_heap_bytes = held.busy_bytes;
  }
  soak_heap_figures = figures;
  return 1;
}

// A planted leak: what the program would keep if it forgot to free `bytes` on each action.
__declspec(dllexport) DWORD WINAPI soak_plant_leak(void* bytes) {
  return std::malloc(reinterpret_cast<std::size_t>(bytes)) != nullptr;
}

}  // extern "C"
