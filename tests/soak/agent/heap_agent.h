// What the soak's agent reads inside quorvane.exe (tests/soak/agent/heap_agent.cpp).
#pragma once

namespace soak {

struct HeapFigures {
  unsigned long long ours_bytes = 0;  // busy bytes of the C runtime heap
  unsigned long long ours_blocks = 0;
  unsigned long long wine_bytes = 0;  // busy bytes of every other heap
  unsigned long long wine_blocks = 0;
  unsigned long long wine_committed = 0;  // the memory Wine's heaps have committed, free or busy
  unsigned long long process_heap_bytes = 0;  // of which the process heap
  unsigned long heaps = 0;
  unsigned long crt_is_process_heap = 0;  // then ours cannot be told from Wine's
};

}  // namespace soak
