// How both desktops answer a request to close the main window (the close button, Alt+F4, WM_CLOSE
// from another program, a session-end query): by asking CloseQuery.
#pragma once

#include "app/window.h"

namespace app {

class CloseRequests {
 public:
  // True when the window may close. A request that comes while CloseQuery is still being
  // answered (its refusal open) is refused without asking again: the refusal on the screen
  // already says all a second one would.
  template <typename AskCloseQuery>
  bool MayClose(AskCloseQuery ask_close_query) {
    if (asking_) return false;
    asking_ = true;
    const Asking done{asking_};
    return ask_close_query() != Result::False;
  }

 private:
  // Ends the question however CloseQuery ends, an exception included.
  struct Asking {
    bool& asking;
    ~Asking() { asking = false; }
  };

  bool asking_ = false;
};

}  // namespace app
