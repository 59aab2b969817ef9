// The program's memory apart from Wine's, read inside the running quorvane.exe by the soak's
// agent (soak_heap_agent.dll, loaded into the process with a thread of ours): the busy bytes of
// the C runtime heap that the program allocates from, and those of Wine's heaps.
#pragma once

#include <windows.h>

#include <cstddef>
#include <optional>
#include <string>

#include "tests/soak/agent/heap_agent.h"

namespace soak {

class HeapReader {
 public:
  // Loads the agent, which lies beside this program, into the process.
  explicit HeapReader(DWORD process_id);
  HeapReader(const HeapReader&) = delete;
  HeapReader& operator=(const HeapReader&) = delete;
  ~HeapReader();

  // Empty when the agent is loaded, otherwise why not.
  const std::string& Failure() const { return failure_; }
  // Nothing when the heaps could not be read; Failure() then says why.
  std::optional<HeapFigures> Read();
  // Makes the program keep `bytes` more of the C runtime heap, never freed: a planted leak.
  bool Leak(std::size_t bytes);

 private:
  bool Load();
  std::optional<DWORD> RunInProcess(void* function, void* argument);
  void* Remote(void* local) const;
  bool Fail(const std::string& why);

  HANDLE process_ = nullptr;
  HMODULE local_ = nullptr;  // the agent in this process, for its exports' offsets
  char* remote_ = nullptr;   // the agent's base in the program
  std::string failure_;
};

}  // namespace soak
