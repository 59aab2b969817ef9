// An edit box's text, caret and selection on the simulated desktop: typing, pasting and
// Backspace on GBK texts, with their two-byte characters and CR LF line breaks.
#include "app/sim/edit_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace {

using sim::EditText;

// Chinese characters in GBK. "\x81\x5C" has a trail byte that reads as '\' on its own.
constexpr std::string_view kZi = "\xD7\xD6";
constexpr std::string_view kBackslashTrail = "\x81\x5C";

struct EditCase {
  const char* name;
  std::string text;  // written by a handler: the caret at the start
  std::function<void(EditText&)> operate;
  std::string after;
  std::size_t caret;
  EditText::Selection selected;
};

void PrintTo(const EditCase& edit_case, std::ostream* out) {
  *out << edit_case.name;
}

class EditTexts : public testing::TestWithParam<EditCase> {};

TEST_P(EditTexts, KeepTextCaretAndSelectionAsTheEditControl) {
  EditText edit(GetParam().text);
  GetParam().operate(edit);
  EXPECT_EQ(edit.Text(), GetParam().after);
  EXPECT_EQ(edit.Caret(), GetParam().caret);
  EXPECT_EQ(edit.Selected(), GetParam().selected);
}

std::string Joined(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (const std::string_view part : parts) text += part;
  return text;
}

INSTANTIATE_TEST_SUITE_P(
    Operations, EditTexts,
    testing::Values(EditCase{"typing_goes_in_front_of_a_written_text",
                             "100",
                             [](EditText& e) { e.Insert("5"); },
                             "5100",
                             1,
                             {1, 1}},
                    EditCase{"a_click_puts_the_caret_behind_the_text",
                             "100",
                             [](EditText& e) {
                               e.PutCaretAtEnd();
                               e.Insert("5");
                             },
                             "1005",
                             4,
                             {4, 4}},
                    EditCase{"backspace_at_the_start_erases_nothing",
                             "100",
                             [](EditText& e) { e.EraseBefore(); },
                             "100",
                             0,
                             {0, 0}},
                    EditCase{"backspace_erases_one_byte_characters",
                             "1.5",
                             [](EditText& e) {
                               e.PutCaretAtEnd();
                               e.EraseBefore();
                               e.EraseBefore();
                             },
                             "1",
                             1,
                             {1, 1}},
                    EditCase{"backspace_erases_a_chinese_character_whole",
                             Joined({"1", kZi}),
                             [](EditText& e) {
                               e.PutCaretAtEnd();
                               e.EraseBefore();
                             },
                             "1",
                             1,
                             {1, 1}},
                    EditCase{"a_trail_byte_that_reads_as_ascii_goes_with_its_lead",
                             Joined({kZi, kBackslashTrail}),
                             [](EditText& e) {
                               e.PutCaretAtEnd();
                               e.EraseBefore();
                             },
                             std::string(kZi),
                             2,
                             {2, 2}},
                    EditCase{"backspace_erases_a_line_break_whole",
                             "a\r\nb",
                             [](EditText& e) {
                               e.PutCaretAtEnd();
                               e.EraseBefore();
                               e.EraseBefore();
                             },
                             "a",
                             1,
                             {1, 1}},
                    EditCase{"typing_in_the_middle_after_a_chinese_character",
                             Joined({kZi, "9"}),
                             [](EditText& e) {
                               e.Insert("1");
                               e.Insert(kZi);
                               e.EraseBefore();
                             },
                             Joined({"1", kZi, "9"}),
                             1,
                             {1, 1}},
                    EditCase{"select_all_selects_the_whole_text_with_the_caret_at_its_end",
                             Joined({kZi, "12"}),
                             [](EditText& e) { e.SelectAll(); },
                             Joined({kZi, "12"}),
                             4,
                             {0, 4}},
                    EditCase{"a_key_replaces_the_selection",
                             "123",
                             [](EditText& e) {
                               e.SelectAll();
                               e.Insert(kZi);
                             },
                             std::string(kZi),
                             2,
                             {2, 2}},
                    EditCase{"backspace_erases_the_selection_only",
                             "123",
                             [](EditText& e) {
                               e.SelectAll();
                               e.EraseBefore();
                               e.EraseBefore();
                             },
                             "",
                             0,
                             {0, 0}},
                    EditCase{"a_paste_goes_in_at_the_caret",
                             "12",
                             [](EditText& e) {
                               e.Insert(Joined({"3", kZi, "\r\n"}));
                             },
                             Joined({"3", kZi, "\r\n12"}),
                             5,
                             {5, 5}},
                    EditCase{"a_written_text_drops_caret_and_selection",
                             "123",
                             [](EditText& e) {
                               e.SelectAll();
                               e.Replace("45");
                             },
                             "45",
                             0,
                             {0, 0}}),
    [](const testing::TestParamInfo<EditCase>& info) { return info.param.name; });

}  // namespace
