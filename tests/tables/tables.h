// Behaviour tables written once, in the operator's one vocabulary (tests/soak/action.h), and
// played on both desktops: the scenario tests play every row on the simulated desktop and check
// what it expects; the end-to-end suite plays the rows of the real-window sample on quorvane.exe
// and, action by action, on a simulated desktop in the same process, and compares what the two
// show (tests/tables/seen.h).
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "tests/soak/action.h"
#include "tests/tables/seen.h"

namespace tables {

struct Row {
  std::string name;
  std::vector<soak::Action> actions;  // from the window as it starts
  std::vector<Expect> expected;       // once the actions have played
  // Played against the real window too. Rows left out differ from a sampled row only in the
  // amounts typed, which both desktops read and compute with the same amount rules, or depend on
  // the timer, whose real clock cannot be held while the row plays (see each table).
  bool real_window = true;

  friend void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }
};

// The price box and its three check boxes: black and white, colour, double-sided, or a price of
// the operator's own. Every row is played on the real window too.
const std::vector<Row>& PricePresetRows();

// The print charge: sheets times the price, plus the layout fee while it is on, by the button or
// by Enter in the sheet count.
const std::vector<Row>& PrintChargeRows();

// The rows to play on the real window.
std::vector<Row> RealWindowSample(const std::vector<Row>& rows);

}  // namespace tables
