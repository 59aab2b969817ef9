#include "app/sim/edit_text.h"

#include <algorithm>

namespace sim {
namespace {

// A lead byte of GBK, or a lone CR that the next byte (LF) completes.
bool StartsTwoBytes(std::string_view text, std::size_t at) {
  return static_cast<unsigned char>(text[at]) >= 0x80 ||
         (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n');
}

// Where the last character of `text` starts.
std::size_t LastCharacterStart(std::string_view text) {
  std::size_t last = 0;
  for (std::size_t at = 0; at < text.size(); at += StartsTwoBytes(text, at) ? 2 : 1) last = at;
  return last;
}

}  // namespace

EditText::Selection EditText::Selected() const {
  return {std::min(caret_, anchor_), std::max(caret_, anchor_)};
}

void EditText::Replace(std::string_view text) {
  text_ = text;
  caret_ = anchor_ = 0;
}

void EditText::PutCaretAtEnd() {
  caret_ = anchor_ = text_.size();
}

void EditText::SelectAll() {
  anchor_ = 0;
  caret_ = text_.size();
}

void EditText::Insert(std::string_view typed) {
  EraseSelection();
  text_.insert(caret_, typed);
  caret_ = anchor_ = caret_ + typed.size();
}

void EditText::EraseBefore() {
  if (caret_ != anchor_) {
    EraseSelection();
    return;
  }
  if (caret_ == 0) return;
  const std::size_t start = LastCharacterStart(std::string_view(text_).substr(0, caret_));
  text_.erase(start, caret_ - start);
  caret_ = anchor_ = start;
}

void EditText::EraseSelection() {
  const Selection selected = Selected();
  text_.erase(selected.start, selected.end - selected.start);
  caret_ = anchor_ = selected.start;
}

}  // namespace sim
