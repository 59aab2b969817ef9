// The behaviour tables (tests/tables) against the real window: each row of the real-window sample
// is played on quorvane.exe and, action by action, on a simulated desktop in this process; after
// start-up and after every action the two must show the same (every control's text, tick and
// enabled state, the focus, the caret and selection in the focused box, the open boxes), and at
// the end the real window must show what the row expects. A difference names the row, the
// action and what differs. The scenario tests play every row on the simulated desktop alone.
#include <algorithm>
#include <string>

#include "app/form.h"
#include "app/sim/desktop.h"
#include "tests/e2e/window/running_window.h"
#include "tests/e2e/window/steps.h"
#include "tests/soak/on_sim.h"
#include "tests/tables/tables.h"

namespace e2e {
namespace {

using app::Control;
using tables::Row;

// The real window has handled the action's input before it is read; this only covers a handler's
// writes read half done, so only a real difference waits it out.
constexpr DWORD kAgreePatienceMs = 3000;

tables::Seen SeenOn(const Quorvane& app, const soak::LiveWindow& live) {
  tables::Seen seen;
  seen.shown = IsWindowVisible(app.Main());
  for (const app::ControlForm& form : app::Controls()) {
    if (form.kind == app::Kind::时钟) continue;
    const auto at = app::Place(form.control);
    seen.texts[at] = live.Text(form.control);
    seen.ticked[at] = form.kind == app::Kind::选择框 && live.Checked(form.control);
    seen.enabled[at] = live.Enabled(form.control);
  }
  seen.focus = live.Focus();
  if (seen.focus && app::FormOf(*seen.focus).kind == app::Kind::编辑框) {
    DWORD_PTR selection = 0;
    SendMessageTimeoutW(app.Find(*seen.focus), EM_GETSEL, 0, 0, SMTO_ABORTIFHUNG, kPatienceMs,
                        &selection);
    seen.selection_start = LOWORD(selection);
    seen.selection_end = HIWORD(selection);
  }
  for (HWND box : app.MessageBoxes()) {
    seen.boxes.push_back({Gbk(app.MessageBoxTitle(box)), Gbk(app.MessageBoxText(box))});
  }
  std::sort(seen.boxes.begin(), seen.boxes.end());
  return seen;
}

class BothDesktops : public RunningWindow, public testing::WithParamInterface<Row> {
 protected:
  // The real window comes to show what the simulated desktop shows.
  testing::AssertionResult Agree(const sim::Desktop& desk, const soak::LiveWindow& live,
                                 const std::string& when) {
    const tables::Seen simulated = tables::SeenOn(desk);
    std::string differences;
    if (WaitUntil(
            [&] {
              return (differences = tables::Differences(simulated, SeenOn(app(), live))).empty();
            },
            kAgreePatienceMs)) {
      return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << "row " << GetParam().name << ", " << when << ", the desktops differ:\n"
           << differences;
  }
};

TEST_P(BothDesktops, ShowTheSameAfterEveryActionAndWhatTheRowExpects) {
  const Row& row = GetParam();
  sim::Desktop desk;
  desk.Start();
  Player player(app());
  const soak::LiveWindow& live = player.Live();
  ASSERT_TRUE(Agree(desk, live, "at start-up"));
  for (std::size_t i = 0; i < row.actions.size(); ++i) {
    const Action& action = row.actions[i];
    soak::Carry(desk, action);
    player.Send(action);
    ASSERT_TRUE(app().WaitForInputHandled()) << "the window did not handle the input";
    ASSERT_TRUE(
        Agree(desk, live, "after action " + std::to_string(i + 1) + " " + soak::Describe(action)));
  }
  EXPECT_EQ(tables::Unmet(row.expected, SeenOn(app(), live)), "");
  // Colours the simulated desktop checked; on the real window, a coloured text shows in pixels.
  for (const tables::Expect& expect : row.expected) {
    if (expect.what != tables::Expect::What::Colour || expect.colour == app::kBlack) continue;
    EXPECT_TRUE(WaitUntil([&] { return app().ShowsColour(expect.control, expect.colour); }))
        << NameOf(expect.control) << ": no pixel of colour " << expect.colour;
  }
  CloseNormally();
}

std::string RowName(const testing::TestParamInfo<Row>& info) {
  return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(PricePresets, BothDesktops,
                         testing::ValuesIn(tables::RealWindowSample(tables::PricePresetRows())),
                         RowName);
INSTANTIATE_TEST_SUITE_P(PrintCharge, BothDesktops,
                         testing::ValuesIn(tables::RealWindowSample(tables::PrintChargeRows())),
                         RowName);

}  // namespace
}  // namespace e2e
