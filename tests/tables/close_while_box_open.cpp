#include "tests/tables/close_while_box_open.h"

#include "app/form.h"

namespace tables {

using enum app::Control;
using soak::Action;
using soak::Do;

const std::vector<CloseWhileOpenRow>& CloseWhileABoxIsOpenRows() {
  const Action close_request(Do::CloseRequest);
  const Action session_end(Do::SessionEnd);
  static const std::vector<CloseWhileOpenRow> rows{
      // The refusal opens only over notes, which cannot be emptied while it is open.
      {"refusal_close_request", OpenBox::Refusal, true, close_request, false, false, false},
      {"refusal_session_end", OpenBox::Refusal, true, session_end, false, false, false},
      {"notice_close_request_empty_notes", OpenBox::Notice, false, close_request, true, true,
       false},
      {"notice_close_request_notes", OpenBox::Notice, true, close_request, false, true, true},
      {"notice_session_end_empty_notes", OpenBox::Notice, false, session_end, true, true, false},
      {"notice_session_end_notes", OpenBox::Notice, true, session_end, false, true, true},
      {"fee_warning_close_request_empty_notes", OpenBox::FeeWarning, false, close_request, true,
       true, false},
      {"fee_warning_close_request_notes", OpenBox::FeeWarning, true, close_request, false, true,
       true},
      {"fee_warning_session_end_empty_notes", OpenBox::FeeWarning, false, session_end, true, true,
       false},
      {"fee_warning_session_end_notes", OpenBox::FeeWarning, true, session_end, false, true, true},
  };
  return rows;
}

Action Notes() {
  return Action(Do::Note, "x");
}

std::vector<Action> Opening(OpenBox box) {
  switch (box) {
    case OpenBox::Refusal:
      return {Action(Do::CloseRequest)};
    case OpenBox::Notice:
      return {Action(Do::Click, 透明标签3)};
    case OpenBox::FeeWarning:
      // The fee switched on and typed over: the next tick finds it below the floor.
      return {Action(Do::Click, 选择框7), Action(Do::Fill, 编辑框7, "1"), Action(Do::Wait, 1000)};
  }
  return {};
}

}  // namespace tables
