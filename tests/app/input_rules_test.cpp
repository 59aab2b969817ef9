// The input rules both desktops take input by: every binding of the form can be reached by the
// operator, and the keypad reports one code for one character.
#include "app/input_rules.h"

#include <gtest/gtest.h>

#include "app/bindings.h"
#include "app/names.h"
#include "app/sim/keyboard.h"

namespace {

using app::Event;

// A handler bound to an event that the control's kind never raises would never run.
TEST(InputRules, EveryBoundClickAndLeftPressCanBeRaised) {
  for (const app::Binding& binding : app::Bindings()) {
    if (!binding.control) continue;
    const app::Kind kind = app::FormOf(*binding.control).kind;
    if (binding.event == Event::Click) {
      EXPECT_TRUE(app::RaisesClick(kind)) << app::NameOf(*binding.control);
    }
    if (binding.event == Event::LeftButtonDown) {
      EXPECT_EQ(app::LeftPressOn(kind), app::LeftPress::RaisesLeftButtonDown)
          << app::NameOf(*binding.control);
    }
  }
}

// A control either moves the window or raises Click, never both: a press that drags is no click.
TEST(InputRules, NoKindBothDragsAndClicks) {
  for (const app::ControlForm& form : app::Controls()) {
    EXPECT_FALSE(app::RaisesClick(form.kind) &&
                 app::LeftPressOn(form.kind) == app::LeftPress::MovesTheWindow)
        << app::NameOf(form.control);
  }
}

// The labels and group boxes the operator grabs to move the window raise nothing.
TEST(InputRules, LabelsAndGroupBoxesMoveTheWindow) {
  for (const app::Kind kind : {app::Kind::标签, app::Kind::分组框}) {
    EXPECT_EQ(app::LeftPressOn(kind), app::LeftPress::MovesTheWindow);
  }
  for (const app::Kind kind :
       {app::Kind::编辑框, app::Kind::透明标签, app::Kind::按钮, app::Kind::选择框}) {
    EXPECT_EQ(app::LeftPressOn(kind), app::LeftPress::RaisesLeftButtonDown);
  }
}

// A handler that reads a minus, a point or a digit sees one code whichever key typed it.
TEST(InputRules, EachKeypadKeyReportsTheCodeOfTheMainKeyForItsCharacter) {
  for (const char c : std::string_view("0123456789-./")) {
    const int keypad_key = c >= '0' && c <= '9' ? app::kVkNumpad0 + (c - '0')
                           : c == '-'           ? app::kVkSubtract
                           : c == '.'           ? app::kVkDecimal
                                                : app::kVkDivide;
    const auto main_key = sim::KeyForCharacter(c);
    ASSERT_TRUE(main_key.has_value()) << c;
    EXPECT_EQ(app::ReportedKeyCode(keypad_key), main_key->key_code) << c;
  }
}

TEST(InputRules, EveryOtherKeyReportsItsOwnCode) {
  for (int key = 0; key < 256; ++key) {
    const bool keypad_character = (key >= app::kVkNumpad0 && key <= app::kVkNumpad0 + 9) ||
                                  key == app::kVkSubtract || key == app::kVkDecimal ||
                                  key == app::kVkDivide;
    if (!keypad_character) {
      EXPECT_EQ(app::ReportedKeyCode(key), key) << key;
    }
  }
}

}  // namespace
