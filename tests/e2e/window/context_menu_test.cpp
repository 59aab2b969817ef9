// The context menu of an edit box, opened by a right click: the box takes the focus, the menu
// takes the keys until Esc closes it, and its Paste puts the clipboard's text into a box that is
// not read-only.
#include "app/form.h"
#include "tests/e2e/window/expect.h"
#include "tests/e2e/window/running_window.h"

namespace e2e {
namespace {

using enum app::Control;

// What must not happen is watched for this long.
constexpr DWORD kQuietMs = 1500;

bool MenuOpen(const Quorvane& app) {
  return app.MenuOpen();
}

TEST_F(RunningWindow, TheMenuTakesTheKeysUntilEscAndLeavesTheFocusInTheBox) {
  app().RightClick(编辑框11);
  ASSERT_TRUE(WaitUntil([&] { return MenuOpen(app()); })) << "no menu opened";
  app().PressKey(VK_ESCAPE);
  ASSERT_TRUE(WaitUntil([&] { return !MenuOpen(app()); })) << "Esc left the menu open";
  app().TypeText(L"4");
  EXPECT_TRUE(ShowsText(app(), 编辑框11, "4"));
  EXPECT_TRUE(HasFocus(app(), 编辑框11));
  CloseNormally();
}

// A box that opens while the menu is open (the fee-floor warning of a tick) comes up over it; the
// menu stays open under it while the box is open; once the box is gone the window takes keys
// again.
TEST_F(RunningWindow, AWarningOpeningOverTheMenuLeavesItOpenUntilEscAfterOk) {
  app().Click(选择框7);
  ASSERT_TRUE(ShowsText(app(), 编辑框7, "6.00"));
  app().RightClick(编辑框5);
  ASSERT_TRUE(WaitUntil([&] { return MenuOpen(app()); })) << "no menu opened";
  // The fee goes below the floor behind the menu's back; the next tick warns.
  SendMessageW(app().Find(编辑框7), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"1"));
  HWND warning = app().WaitForMessageBox();
  ASSERT_NE(warning, nullptr) << "no warning";
  EXPECT_FALSE(WaitUntil([&] { return !MenuOpen(app()); }, kQuietMs)) << "the box closed the menu";
  app().PressOk(warning);
  ASSERT_TRUE(WaitUntil([&] { return app().MessageBoxes().empty(); }));
  // Wine takes the menu down with the box or leaves it, as the timing falls; Esc closes one left.
  if (MenuOpen(app())) app().PressKey(VK_ESCAPE);
  EXPECT_TRUE(WaitUntil([&] { return !MenuOpen(app()); })) << "Esc left the menu open";
  app().TypeText(L"1");
  EXPECT_TRUE(ShowsText(app(), 编辑框5, "1"));
  CloseNormally();
}

struct PasteCase {
  const char* name;
  app::Control box;
  const char* shown;  // what the box reads after Paste
};

class PasteFromTheMenu : public RunningWindow, public testing::WithParamInterface<PasteCase> {};

TEST_P(PasteFromTheMenu, PutsTheClipboardIntoABoxThatIsNotReadOnly) {
  const PasteCase& paste = GetParam();
  ASSERT_TRUE(SetClipboardText(L"7.5"));
  app().RightClick(paste.box);
  ASSERT_TRUE(WaitUntil([&] { return MenuOpen(app()); })) << "no menu opened";
  app().PressKey('P');
  // Paste greyed out leaves the menu open.
  if (MenuOpen(app())) app().PressKey(VK_ESCAPE);
  ASSERT_TRUE(WaitUntil([&] { return !MenuOpen(app()); }));
  // Keys typed now go to the box: once they show, the paste has been dealt with.
  app().TypeText(L"1");
  app().Click(编辑框12);
  app().TypeText(L"2");
  ASSERT_TRUE(ShowsText(app(), 编辑框12, "2"));
  EXPECT_EQ(app().Text(paste.box), paste.shown);
  CloseNormally();
}

INSTANTIATE_TEST_SUITE_P(Boxes, PasteFromTheMenu,
                         testing::Values(PasteCase{"CustomAmount", 编辑框11, "7.51"},
                                         PasteCase{"ReadOnlySlot", 编辑框8, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
