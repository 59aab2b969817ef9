#include <optional>
#include <string_view>

#include "app/form.h"
#include "tests/tables/tables.h"

namespace tables {
namespace {

using enum app::Control;
using soak::Action;
using soak::Do;

enum class Trigger { Enter, Button };

// A request made box by box: price clicks from the start, a price typed over the custom mark,
// the fee switched on and typed over, the count typed over, then Enter or the button.
struct Request {
  std::string_view name;
  std::vector<Control> price_clicks;
  std::optional<std::string_view> custom_price;
  std::optional<std::string_view> fee;  // none: the fee stays off
  std::string_view count;
  std::string_view charge;
  bool real_window = false;  // the amounts' rules are the same on both desktops
  bool timed = false;        // a fee below the floor: the real timer would raise it meanwhile
};

Row RequestRow(const Request& r, Trigger trigger) {
  std::vector<Action> actions;
  for (Control click : r.price_clicks) actions.emplace_back(Do::Click, click);
  if (r.custom_price) actions.emplace_back(Do::Fill, 编辑框6, std::string(*r.custom_price));
  if (r.fee) {
    actions.emplace_back(Do::Click, 选择框7);
    actions.emplace_back(Do::Fill, 编辑框7, std::string(*r.fee));
  }
  actions.emplace_back(Do::Fill, 编辑框5, std::string(r.count));
  actions.push_back(trigger == Trigger::Enter ? Action(Do::Enter) : Action(Do::Click, 按钮2));
  const bool enter = trigger == Trigger::Enter;
  return Row{std::string(r.name) + (enter ? "_enter" : "_button"),
             std::move(actions),
             {TextIs(编辑框3, r.charge), FocusIn(编辑框5), TextIs(编辑框5, r.count)},
             r.real_window && enter && !r.timed};
}

// A request as the operator's keys and clicks; every one is played on the real window.
Row Keyed(std::string name, std::vector<Action> actions, std::string_view charge) {
  return Row{std::move(name), std::move(actions), {TextIs(编辑框3, charge), FocusIn(编辑框5)}};
}

Action Click(Control control) {
  return Action(Do::Click, control);
}

const std::vector<Control> kColourDouble{选择框6, 选择框1};
const std::vector<Control> kCustom{选择框5};

const Request kRequests[] = {
    {"fee_off", {}, {}, {}, "100", "60"},
    {"fee_on", {}, {}, "6.00", "100", "66"},
    // 3 x 0.6 is the double 1.7999999999999998.
    {"shown_at_thirteen_digits", {}, {}, {}, "3", "1.8"},
    {"empty_count_fee_off", {}, {}, {}, "", "0"},
    {"empty_count_is_the_fee_alone", {}, {}, "6.00", "", "6"},
    {"count_with_a_unit", {}, {}, {}, "12张", "7.2"},
    // Full-width digits come from the input method, a path of their own on the real window.
    {"full_width_count", {}, {}, {}, "\xA3\xB1\xA3\xB0\xA3\xB0", "60", true},
    {"negative_count", {}, {}, {}, "-5", "-3"},
    {"colour_double_sided", kColourDouble, {}, {}, "10", "40"},
    {"custom_mark_counts_as_zero", kCustom, {}, {}, "100", "0"},
    {"custom_price", kCustom, "0.25", {}, "8", "2"},
    {"custom_price_and_fee", kCustom, "0.1", "0.2", "3", "0.5", false, true},
    {"a_fee_below_the_floor_is_used_until_corrected", {}, {}, "2", "100", "62", false, true},
    {"fee_without_a_number_adds_nothing", {}, {}, "free", "10", "6", false, true},
    {"count_overflows_to_infinity", {}, {}, {}, "1e999", "1.#INF"},
};

}  // namespace

const std::vector<Row>& PrintChargeRows() {
  static const std::vector<Row> rows = [] {
    std::vector<Row> all{
        Keyed("by_the_button", {{Do::Type, "100"}, Click(按钮2)}, "60"),
        Keyed("with_the_fee", {Click(选择框7), {Do::Type, "100"}, Click(按钮2)}, "66"),
        Keyed("with_the_fee_by_enter", {Click(选择框7), {Do::Type, "100"}, {Do::Enter}}, "66"),
        Keyed("with_a_typed_fee",
              {Click(选择框7),
               {Do::Fill, 编辑框7, "4.5"},
               Click(编辑框5),
               {Do::Type, "10"},
               Click(按钮2)},
              "10.5"),
        Keyed("fee_switched_off_again",
              {Click(选择框7), Click(选择框7), Click(编辑框5), {Do::Type, "100"}, Click(按钮2)},
              "60"),
        Keyed("a_fee_typed_while_off_is_not_used",
              {{Do::Fill, 编辑框7, "9"}, Click(编辑框5), {Do::Type, "100"}, {Do::Enter}}, "60"),
        Keyed("rounded_to_thirteen_digits", {{Do::Type, "3"}, Click(按钮2)}, "1.8"),
        Keyed("empty_count", {Click(按钮2)}, "0"),
        Keyed("empty_count_with_the_fee", {Click(选择框7), Click(按钮2)}, "6"),
        Keyed("untouched_custom_price_counts_as_zero",
              {Click(选择框5), Click(编辑框5), {Do::Type, "10"}, {Do::Enter}}, "0"),
        Keyed("typed_custom_price",
              {Click(选择框5),
               Click(编辑框6),
               {Do::Type, "0.25"},
               {Do::Enter},
               {Do::Type, "8"},
               {Do::Enter}},
              "2"),
        Keyed("double_sided_colour",
              {Click(选择框6), Click(选择框1), {Do::Type, "5"}, Click(按钮2)}, "20"),
        Keyed("fractional_count", {{Do::Type, "2.5"}, {Do::Enter}}, "1.5"),
        Keyed("negative_count", {{Do::Type, "-2"}, {Do::Enter}}, "-1.2"),
        Keyed("count_with_words", {{Do::Type, "12 sheets"}, {Do::Enter}}, "7.2"),
        Keyed("exponent_count", {{Do::Type, "1e3"}, {Do::Enter}}, "600"),
        Keyed("recomputed_after_a_change",
              {{Do::Type, "100"}, {Do::Enter}, {Do::Fill, 编辑框5, "7"}, Click(按钮2)}, "4.2"),
    };
    for (const Request& request : kRequests) {
      for (const Trigger trigger : {Trigger::Enter, Trigger::Button}) {
        all.push_back(RequestRow(request, trigger));
      }
    }
    return all;
  }();
  return rows;
}

}  // namespace tables
