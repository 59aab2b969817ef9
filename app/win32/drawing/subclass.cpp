#include "app/win32/drawing/subclass.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "app/win32/window/fatal.h"

namespace win32 {
namespace {

struct Layer {
  SUBCLASSPROC procedure;  // none: taken out while a message was passing through
  UINT_PTR id;
  DWORD_PTR data;
};

struct Chain {
  WNDPROC own = nullptr;      // the window's procedure before the chain took its place
  std::vector<Layer> layers;  // the last one runs first
  std::size_t next = 0;       // how many layers the message in hand has still to pass
  int running = 0;            // messages in hand, nested ones included
  bool destroyed = false;     // WM_NCDESTROY has passed: the handle may go to a new window
  bool reached = false;       // the probe came through the window's procedures
};

// A window's messages arrive on the thread that made it, and so its chain lives there too.
thread_local std::unordered_map<HWND, Chain> chains;

Chain* ChainOf(HWND window) {
  const auto found = chains.find(window);
  return found == chains.end() ? nullptr : &found->second;
}

LRESULT CALLBACK Dispatch(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

bool IsOurs(HWND window) {
  return reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_WNDPROC)) == Dispatch;
}

// A message of no other meaning that Dispatch answers itself, registered when first needed.
UINT probe_message = 0;

bool IsProbe(UINT message) {
  return probe_message != 0 && message == probe_message;
}

// Whether the window's messages still pass the chain when it is not the window's procedure: a
// procedure put in front of it afterwards passes them on; one that was there before it and took
// itself out by putting back the procedure it had found has cut the chain off.
bool IsCutOff(HWND window, Chain& chain) {
  if (chain.running > 0 || IsOurs(window)) return false;  // a message in hand came through it
  if (!probe_message) probe_message = RegisterWindowMessageW(L"QuorvaneSubclassChainProbe");
  chain.reached = false;
  SendMessageW(window, probe_message, 0, 0);
  return !chain.reached;
}

// Layers taken out while messages were in hand go once none is. An empty chain gives the window
// its own procedure back, unless something put itself in front of the chain meanwhile: it would
// be cut off, so the empty chain stays and passes everything on.
void Tidy(HWND window, Chain& chain) {
  if (chain.running > 0) return;
  if (chain.destroyed) {
    chains.erase(window);
    return;
  }
  std::erase_if(chain.layers, [](const Layer& layer) { return !layer.procedure; });
  if (!chain.layers.empty() || !IsOurs(window)) return;
  SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(chain.own));
  chains.erase(window);
}

// The chains of windows that ended while cut off from them: they never saw WM_NCDESTROY.
void ForgetEndedWindows() {
  std::erase_if(chains, [](const auto& entry) {
    return entry.second.running == 0 && !IsWindow(entry.first);
  });
}

Chain* StartChain(HWND window) {
  ForgetEndedWindows();
  Chain& chain = chains[window];
  chain.own = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Dispatch)));
  if (chain.own) return &chain;
  chains.erase(window);
  return nullptr;
}

LRESULT CALLBACK Dispatch(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return Guarded([&]() -> LRESULT {
    Chain* chain = ChainOf(window);
    if (!chain) return DefWindowProcW(window, message, wparam, lparam);
    if (IsProbe(message)) {
      chain->reached = true;
      return 0;
    }
    // A message sent while another is in hand starts at the top of the chain again.
    const std::size_t was_next = chain->next;
    chain->next = chain->layers.size();
    ++chain->running;
    if (message == WM_NCDESTROY) chain->destroyed = true;
    const LRESULT result = CallNextSubclass(window, message, wparam, lparam);
    --chain->running;
    chain->next = was_next;
    Tidy(window, *chain);
    return result;
  });
}

}  // namespace

bool AddSubclass(HWND window, SUBCLASSPROC procedure, UINT_PTR id, DWORD_PTR data) {
  if (GetWindowThreadProcessId(window, nullptr) != GetCurrentThreadId()) return false;
  Chain* chain = ChainOf(window);
  if (chain && IsCutOff(window, *chain)) {
    chains.erase(window);
    chain = nullptr;
  }
  if (!chain) chain = StartChain(window);
  if (!chain) return false;
  for (Layer& layer : chain->layers) {
    if (layer.procedure == procedure && layer.id == id) {
      layer.data = data;
      return true;
    }
  }
  chain->layers.push_back(Layer{procedure, id, data});
  return true;
}

void RemoveSubclass(HWND window, SUBCLASSPROC procedure, UINT_PTR id) {
  Chain* chain = ChainOf(window);
  if (!chain) return;
  const auto layer = std::find_if(chain->layers.begin(), chain->layers.end(), [&](const Layer& l) {
    return l.procedure == procedure && l.id == id;
  });
  if (layer == chain->layers.end()) return;
  layer->procedure = nullptr;
  // A chain cut off from its window has nothing to give back.
  if (IsCutOff(window, *chain)) {
    chains.erase(window);
    return;
  }
  Tidy(window, *chain);
}

std::size_t ChainedWindowCount() {
  return chains.size();
}

LRESULT CallNextSubclass(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  Chain* chain = ChainOf(window);
  if (!chain) return DefWindowProcW(window, message, wparam, lparam);
  const std::size_t was_next = chain->next;
  while (chain->next > 0) {
    // A copy: the procedure may add layers, and the vector may move.
    const Layer layer = chain->layers[--chain->next];
    if (!layer.procedure) continue;
    const LRESULT result = layer.procedure(window, message, wparam, lparam, layer.id, layer.data);
    chain->next = was_next;
    return result;
  }
  chain->next = was_next;
  return CallWindowProcW(chain->own, window, message, wparam, lparam);
}

}  // namespace win32
