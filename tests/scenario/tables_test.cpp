// The behaviour tables (tests/tables), every row played on the simulated desktop from start-up
// and checked against what it expects. The end-to-end suite plays them on the real window too.
#include <gtest/gtest.h>

#include "app/sim/desktop.h"
#include "tests/soak/on_sim.h"
#include "tests/tables/tables.h"

namespace scenario {
namespace {

using tables::Row;

class Table : public testing::TestWithParam<Row> {};

TEST_P(Table, TheSimulatedDesktopShowsWhatTheRowExpects) {
  const Row& row = GetParam();
  sim::Desktop desk;
  desk.Start();
  for (const soak::Action& action : row.actions) {
    EXPECT_TRUE(soak::Carry(desk, action)) << "the window refused " << soak::Describe(action);
  }
  EXPECT_EQ(tables::Unmet(row.expected, tables::SeenOn(desk)), "");
}

std::string RowName(const testing::TestParamInfo<Row>& info) {
  return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(PricePresets, Table, testing::ValuesIn(tables::PricePresetRows()),
                         RowName);
INSTANTIATE_TEST_SUITE_P(PrintCharge, Table, testing::ValuesIn(tables::PrintChargeRows()), RowName);

}  // namespace
}  // namespace scenario
