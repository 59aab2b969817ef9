#include "tests/tables/tables.h"

namespace tables {

std::vector<Row> RealWindowSample(const std::vector<Row>& rows) {
  std::vector<Row> sample;
  for (const Row& row : rows) {
    if (row.real_window) sample.push_back(row);
  }
  return sample;
}

}  // namespace tables
