// The text of a control on the simulated desktop, with an edit box's caret and selection, as the
// real edit control keeps them. Texts are GBK: the caret and the ends of the selection always
// stand between two characters, never inside a two-byte character nor between the CR and LF of a
// line break, and an erase takes a whole character.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace sim {

class EditText {
 public:
  // The selected bytes [start, end); empty when start == end (then both are the caret).
  struct Selection {
    std::size_t start = 0;
    std::size_t end = 0;

    friend bool operator==(const Selection&, const Selection&) = default;
  };

  EditText() = default;
  // A text as written by a handler: the caret at the start, nothing selected.
  explicit EditText(std::string_view text) : text_(text) {}

  const std::string& Text() const { return text_; }
  // In bytes from the start of the text.
  std::size_t Caret() const { return caret_; }
  Selection Selected() const;

  // Replaces the whole text as a handler's write does: what the operator types next goes in front
  // of it.
  void Replace(std::string_view text);
  // The caret after the last character, nothing selected (a click behind the text).
  void PutCaretAtEnd();
  // The whole text selected, the caret at its end (Ctrl+A, or Tab into a one-line box).
  void SelectAll();
  // Typed or pasted text: it replaces the selection and the caret goes after it.
  void Insert(std::string_view typed);
  // Backspace: erases the selection, or else the character before the caret.
  void EraseBefore();

 private:
  void EraseSelection();

  std::string text_;
  std::size_t caret_ = 0;
  std::size_t anchor_ = 0;  // the other end of the selection; the caret when none
};

}  // namespace sim
