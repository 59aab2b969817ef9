// The boxes the window opens (the notice, the fee-floor warning, the closing refusal) are modal
// to it: owned by the main window, which takes no input while one is open; each shows the
// information icon and one OK button. And Esc in the notes box leaves the window alone.
#include <vector>

#include "app/form.h"
#include "tests/e2e/driver/pixels.h"
#include "tests/e2e/window/expect.h"
#include "tests/e2e/window/running_window.h"

namespace e2e {
namespace {

using enum app::Control;

struct ClassSearch {
  std::wstring_view class_name;
  std::vector<HWND> found;
};

// A named CALLBACK function: the 32-bit build calls enumeration callbacks as stdcall, which a
// lambda cannot be.
BOOL CALLBACK CollectOfClass(HWND child, LPARAM data) {
  auto& search = *reinterpret_cast<ClassSearch*>(data);
  wchar_t name[32] = {};
  GetClassNameW(child, name, 32);
  if (IsWindowVisible(child) && search.class_name == name) search.found.push_back(child);
  return TRUE;
}

std::vector<HWND> ChildrenOfClass(HWND parent, std::wstring_view class_name) {
  ClassSearch search{class_name, {}};
  EnumChildWindows(parent, CollectOfClass, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND IconOf(HWND box) {
  for (HWND child : ChildrenOfClass(box, L"Static")) {
    if ((GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) return child;
  }
  return nullptr;
}

// The icon as DrawIcon paints it over `background`, row by row.
std::vector<COLORREF> Painted(HICON icon, int size, COLORREF background) {
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, size, size);
  HGDIOBJ previous = SelectObject(memory, bitmap);
  HBRUSH brush = CreateSolidBrush(background);
  const RECT all{0, 0, size, size};
  FillRect(memory, &all, brush);
  DrawIconEx(memory, 0, 0, icon, size, size, 0, nullptr, DI_NORMAL);
  std::vector<COLORREF> pixels;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) pixels.push_back(GetPixel(memory, x, y));
  }
  DeleteObject(brush);
  SelectObject(memory, previous);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return pixels;
}

// Every pixel that the system's information icon covers fully shows on the box's icon.
testing::AssertionResult ShowsTheInformationIcon(HWND box) {
  HWND icon_window = IconOf(box);
  if (!icon_window) return testing::AssertionFailure() << "the box shows no icon";
  const int size = GetSystemMetrics(SM_CXICON);
  HICON information = LoadIconW(nullptr, IDI_INFORMATION);
  const std::vector<COLORREF> on_black = Painted(information, size, RGB(0, 0, 0));
  const std::vector<COLORREF> on_white = Painted(information, size, RGB(255, 255, 255));
  const Pixels shown = Pixels::FromScreen(icon_window);
  int covered = 0;
  int differing = 0;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const std::size_t at = static_cast<std::size_t>(y * size + x);
      if (on_black[at] != on_white[at]) continue;  // transparent or blended: the box's own
      ++covered;
      differing += shown.At(x, y) != on_black[at];
    }
  }
  if (covered > 0 && differing == 0) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << differing << " of the " << covered << " pixels of the information icon differ";
}

struct BoxCase {
  const char* name;
  void (*open)(const Quorvane& app);
};

void OpenNotice(const Quorvane& app) {
  app.Click(透明标签3);
}
void OpenFeeWarning(const Quorvane& app) {
  app.Click(选择框7);
  ASSERT_TRUE(ShowsText(app, 编辑框7, "6.00"));
  app.Click(编辑框7);
  app.PressKey(VK_HOME, {}, true);
  app.PressKey(VK_END, {VK_SHIFT}, true);
  app.TypeText(L"1");
}
void OpenRefusal(const Quorvane& app) {
  app.Click(编辑框2);
  app.TypeText(L"x");
  ASSERT_TRUE(ShowsText(app, 编辑框2, "x"));
  app.RequestClose();
}

class EveryBox : public RunningWindow, public testing::WithParamInterface<BoxCase> {};

TEST_P(EveryBox, IsOwnedByTheWindowDisablesItAndShowsTheInformationIconAndOnlyOk) {
  GetParam().open(app());
  HWND box = app().WaitForMessageBox();
  ASSERT_NE(box, nullptr) << "no box opened";
  EXPECT_EQ(GetWindow(box, GW_OWNER), app().Main()) << "not owned by the main window";
  EXPECT_FALSE(IsWindowEnabled(app().Main())) << "the main window takes input";
  const std::vector<HWND> buttons = ChildrenOfClass(box, L"Button");
  ASSERT_EQ(buttons.size(), 1u) << "buttons other than OK";
  EXPECT_EQ(GetDlgCtrlID(buttons.front()), IDOK);
  EXPECT_TRUE(WaitUntil([&] { return static_cast<bool>(ShowsTheInformationIcon(box)); }))
      << ShowsTheInformationIcon(box).message();

  app().PressOk(box);
  ASSERT_TRUE(WaitUntil([&] { return app().MessageBoxes().empty(); }));
  EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(app().Main()) != FALSE; }))
      << "the main window stays disabled";
}

INSTANTIATE_TEST_SUITE_P(Boxes, EveryBox,
                         testing::Values(BoxCase{"Notice", &OpenNotice},
                                         BoxCase{"FeeWarning", &OpenFeeWarning},
                                         BoxCase{"Refusal", &OpenRefusal}),
                         [](const auto& info) { return std::string(info.param.name); });

// Esc goes to the notes box as an ordinary key: it neither closes the window (empty notes) nor
// asks to (notes with text).
class EscInTheNotes : public RunningWindow, public testing::WithParamInterface<const char*> {};

TEST_P(EscInTheNotes, LeavesTheWindowAlone) {
  const std::string notes = GetParam();
  app().Click(编辑框2);
  app().TypeText(std::wstring(notes.begin(), notes.end()));
  ASSERT_TRUE(ShowsText(app(), 编辑框2, notes));
  app().PressKey(VK_ESCAPE);
  // Input is handled in order, after whatever Esc posted: once the next key shows, Esc has done
  // all it does.
  app().TypeText(L"1");
  ASSERT_TRUE(ShowsText(app(), 编辑框2, notes + "1"));
  EXPECT_TRUE(IsWindowVisible(app().Main())) << "the window closed";
  EXPECT_TRUE(NoMessageBox(app()));
}

INSTANTIATE_TEST_SUITE_P(Notes, EscInTheNotes, testing::Values("", "x"),
                         [](const auto& info) { return info.index == 0 ? "Empty" : "Text"; });

}  // namespace
}  // namespace e2e
