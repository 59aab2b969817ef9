#include "app/win32/drawing/subclass.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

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

LRESULT CALLBACK Dispatch(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  Chain* chain = ChainOf(window);
  if (!chain) return DefWindowProcW(window, message, wparam, lparam);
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
}

}  // namespace

bool AddSubclass(HWND window, SUBCLASSPROC procedure, UINT_PTR id, DWORD_PTR data) {
  if (Chain* chain = ChainOf(window)) {
    for (Layer& layer : chain->layers) {
      if (layer.procedure == procedure && layer.id == id) {
        layer.data = data;
        return true;
      }
    }
    chain->layers.push_back(Layer{procedure, id, data});
    return true;
  }
  const auto own = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Dispatch)));
  if (!own) return false;
  Chain& chain = chains[window];
  chain.own = own;
  chain.layers.push_back(Layer{procedure, id, data});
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
