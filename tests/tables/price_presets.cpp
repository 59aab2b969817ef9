#include <string_view>

#include "app/form.h"
#include "tests/tables/tables.h"

namespace tables {
namespace {

using enum app::Control;
using soak::Action;
using soak::Do;

constexpr std::string_view kCustom = "自定义";

// What the price box and its check boxes show after a row.
struct Price {
  std::string_view text;
  bool preset;  // black and disabled; otherwise red and editable
  bool black_and_white;
  bool colour;
  bool double_sided;
  Control focus;
};

Row PriceRow(std::string name, std::vector<Action> actions, const Price& p) {
  return Row{
      std::move(name),
      std::move(actions),
      {TextIs(编辑框6, p.text), EnabledIs(编辑框6, !p.preset),
       ColourIs(编辑框6, p.preset ? app::kBlack : app::kRed), TickedIs(选择框5, p.black_and_white),
       TickedIs(选择框6, p.colour), TickedIs(选择框1, p.double_sided), FocusIn(p.focus)}};
}

Action Click(Control control) {
  return Action(Do::Click, control);
}

}  // namespace

const std::vector<Row>& PricePresetRows() {
  static const std::vector<Row> rows{
      // Ticking a kind starts from its single-sided price and clears double-sided.
      PriceRow("colour", {Click(选择框6)}, {"3.00", true, false, true, false, 编辑框5}),
      PriceRow("tick_black_and_white_from_colour_double",
               {Click(选择框6), Click(选择框1), Click(选择框5)},
               {"0.60", true, true, false, false, 编辑框5}),
      PriceRow("tick_black_and_white_from_custom", {Click(选择框5), Click(选择框5)},
               {"0.60", true, true, false, false, 编辑框5}),
      PriceRow("tick_black_and_white_from_custom_double",
               {Click(选择框5), Click(选择框1), Click(选择框5)},
               {"0.60", true, true, false, false, 编辑框5}),
      PriceRow("tick_colour_from_black_and_white_double", {Click(选择框1), Click(选择框6)},
               {"3.00", true, false, true, false, 编辑框5}),
      PriceRow("tick_colour_from_custom", {Click(选择框5), Click(选择框6)},
               {"3.00", true, false, true, false, 编辑框5}),
      // Clearing a kind leaves double-sided as it was.
      PriceRow("clear_black_and_white", {Click(选择框5)},
               {kCustom, false, false, false, false, 编辑框6}),
      PriceRow("clear_black_and_white_double", {Click(选择框1), Click(选择框5)},
               {kCustom, false, false, false, true, 编辑框6}),
      PriceRow("clear_colour", {Click(选择框6), Click(选择框6)},
               {kCustom, false, false, false, false, 编辑框6}),
      PriceRow("clear_colour_double", {Click(选择框6), Click(选择框1), Click(选择框6)},
               {kCustom, false, false, false, true, 编辑框6}),
      PriceRow("tick_double_black_and_white", {Click(选择框1)},
               {"0.90", true, true, false, true, 编辑框5}),
      PriceRow("tick_double_colour", {Click(选择框6), Click(选择框1)},
               {"4.00", true, false, true, true, 编辑框5}),
      PriceRow("tick_double_custom", {Click(选择框5), Click(选择框1)},
               {kCustom, false, false, false, true, 编辑框5}),
      PriceRow("clear_double_black_and_white", {Click(选择框1), Click(选择框1)},
               {"0.60", true, true, false, false, 定位编辑框1}),
      PriceRow("clear_double_colour", {Click(选择框6), Click(选择框1), Click(选择框1)},
               {"3.00", true, false, true, false, 定位编辑框1}),
      PriceRow("clear_double_custom", {Click(选择框1), Click(选择框5), Click(选择框1)},
               {kCustom, false, false, false, false, 定位编辑框1}),
      PriceRow("clear_double_ticked_with_a_custom_price",
               {Click(选择框5), Click(选择框1), Click(选择框1)},
               {kCustom, false, false, false, false, 定位编辑框1}),
      // A price of the operator's own stays red until a kind is ticked.
      PriceRow("typed_price_stays_red", {Click(选择框5), Click(编辑框6), {Do::Type, "0.5"}},
               {"0.5", false, false, false, false, 编辑框6}),
      PriceRow("typed_price_kept_on_a_second_click",
               {Click(选择框5), Click(编辑框6), {Do::Type, "0.5"}, Click(编辑框6)},
               {"0.5", false, false, false, false, 编辑框6}),
      PriceRow("preset_replaces_a_typed_price",
               {Click(选择框5), Click(编辑框6), {Do::Type, "0.5"}, Click(选择框6)},
               {"3.00", true, false, true, false, 编辑框5}),
  };
  return rows;
}

}  // namespace tables
