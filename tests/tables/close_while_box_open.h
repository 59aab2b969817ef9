// Close requests that reach the window while one of its boxes is open: another program's close
// request and Windows' session-end question get through the box, the operator's input does not.
// While the refusal itself is open the answer is "no" without asking again; while the notice or
// the fee-floor warning is open the closing guard decides as always.
//
// The rows are written once, in the operator's vocabulary, and played by each desktop's own test
// (tests/scenario/startup_and_closing_test.cpp, tests/e2e/window/close_while_box_open_test.cpp):
// the request meets the box inside its modal loop, which each desktop reaches its own way.
#pragma once

#include <ostream>
#include <vector>

#include "tests/soak/action.h"

namespace tables {

enum class OpenBox { Refusal, Notice, FeeWarning };

struct CloseWhileOpenRow {
  const char* name;
  OpenBox box;
  bool notes;            // the notes hold text (typed by `Notes()`)
  soak::Action request;  // Do::CloseRequest or Do::SessionEnd, made while the box is open
  bool closes;           // the window closes (the session may end)
  bool asks;             // CloseQuery runs for the request
  bool refusal_over;     // a refusal opens over the box
  friend void PrintTo(const CloseWhileOpenRow& row, std::ostream* out) { *out << row.name; }
};

const std::vector<CloseWhileOpenRow>& CloseWhileABoxIsOpenRows();

// The notes typed before the box opens, when the row has notes.
soak::Action Notes();
// The actions that open the row's box: a close request over notes, a click on the notice's
// label, or a fee below the floor met by the next tick.
std::vector<soak::Action> Opening(OpenBox box);

}  // namespace tables
