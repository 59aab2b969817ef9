// The system failing under the running window, one kind of call at a time (failing_calls.h): a
// font, brush or pen that cannot be made while the window paints or changes scale, a timer that
// cannot start, a message box that cannot be created, a calculator that cannot start, a folder
// that cannot open, the DPI functions and the theme DLL not there, and memory that runs out while
// a handler reads a huge text. In each case the program does not crash, the window keeps working,
// every text the operator typed stays, and where an action could not be done the operator is not
// told it was. What cannot be survived ends with the fatal report and exit code -1.
//   failing_system_e2e --failing-system=PATH [GoogleTest flags]
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/form.h"
#include "tests/e2e/driver/driver.h"
#include "tests/e2e/failing_system/failing_calls.h"

namespace e2e {
namespace {

using enum app::Control;
using failing::Call;

std::wstring failing_system;  // --failing-system=PATH

// Long enough for the one-second timer to tick twice.
constexpr DWORD kTwoTicksMs = 2500;
// How long a message box that the program could not create is looked for.
constexpr DWORD kNoBoxMs = 1500;

constexpr std::wstring_view kUnfinished = L"内存不足，此操作未完成。";

// What the operator typed before the system failed; each case checks it is all still there.
struct Typed {
  app::Control control;
  std::wstring text;
};
const std::vector<Typed> kTyped = {
    {编辑框5, L"100"}, {编辑框12, L"10"}, {编辑框13, L"2.5"}, {编辑框2, L"取件：王先生"}};

// The running test build, and the block through which it is told which calls fail.
class FailingProgram {
 public:
  // `failing_at_start`: names of failing_calls.h, separated by commas.
  static std::optional<FailingProgram> Start(const std::wstring& failing_at_start,
                                             bool wait_for_window = true) {
    SetEnvironmentVariableW(failing::kFailingAtStart,
                            failing_at_start.empty() ? nullptr : failing_at_start.c_str());
    std::optional<Quorvane> app = Quorvane::Start(
        {failing_system, {}}, Launch{.show = std::nullopt, .wait_for_window = wait_for_window});
    SetEnvironmentVariableW(failing::kFailingAtStart, nullptr);
    if (!app) return std::nullopt;
    auto* block = OpenBlock(app->ProcessId());
    if (!block) return std::nullopt;
    return FailingProgram(std::move(*app), block);
  }

  Quorvane& app() { return app_; }
  const Quorvane& app() const { return app_; }

  void Fail(Call call) { InterlockedExchange(&block_->failing[failing::Index(call)], 1); }
  void Recover(Call call) { InterlockedExchange(&block_->failing[failing::Index(call)], 0); }
  void RecoverAll() {
    for (std::size_t i = 0; i < failing::kCallCount; ++i) Recover(static_cast<Call>(i));
  }
  LONG Failed(Call call) const { return block_->failed[failing::Index(call)]; }
  void SetLargeAllocation(LONG bytes) { InterlockedExchange(&block_->large_allocation, bytes); }

  // The window is told it now lies on a monitor at `dpi`; returns once it has laid itself out.
  void MoveToScale(int dpi) const {
    PostMessageW(app_.Main(), RegisterWindowMessageW(failing::kMoveToScaleMessage),
                 static_cast<WPARAM>(dpi), 0);
    app_.WaitForInputHandled();
    app_.FinishPainting();
  }

 private:
  FailingProgram(Quorvane app, failing::SharedBlock* block) : app_(std::move(app)), block_(block) {}

  static failing::SharedBlock* OpenBlock(DWORD process_id) {
    HANDLE mapping = nullptr;
    WaitUntil([&] {
      mapping =
          OpenFileMappingW(FILE_MAP_ALL_ACCESS, FALSE, failing::BlockName(process_id).c_str());
      return mapping != nullptr;
    });
    if (!mapping) return nullptr;
    return static_cast<failing::SharedBlock*>(
        MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, sizeof(failing::SharedBlock)));
  }

  Quorvane app_;
  failing::SharedBlock* block_;
};

// Puts a text into a box as another program would, whatever its length.
void PutText(const Quorvane& app, app::Control control, const std::wstring& text) {
  DWORD_PTR result = 0;
  SendMessageTimeoutW(app.Find(control), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()),
                      SMTO_NORMAL, 120000, &result);
}

class FailingSystem : public testing::Test {
 protected:
  void Start(const std::wstring& failing_at_start = L"") {
    program_ = FailingProgram::Start(failing_at_start);
    ASSERT_TRUE(program_.has_value()) << "the test build did not show its window";
  }
  FailingProgram& program() { return *program_; }
  Quorvane& app() { return program_->app(); }

  void TypeTheTexts() {
    for (const Typed& typed : kTyped) PutText(app(), typed.control, typed.text);
  }

  void ExpectTheTextsKept(const char* when) {
    for (const Typed& typed : kTyped) {
      EXPECT_EQ(Readable(app().Text(typed.control)), Utf8(typed.text))
          << NameOf(typed.control) << " " << when;
    }
  }

  // The operator works on: Enter in the sheet count computes the print charge, 100 sheets at the
  // price and with the fee the window shows.
  void ExpectTheWindowWorks(const char* when, std::string_view charge = "60") {
    ASSERT_TRUE(IsWindow(app().Main())) << "the window is gone " << when;
    PutText(app(), 编辑框3, L"");
    app().Click(编辑框5);
    app().PressKey(VK_RETURN);
    EXPECT_EQ(app().WaitForText(编辑框3, charge), charge) << "no print charge " << when;
  }

  void ExpectNoMessageBox(const char* when) {
    EXPECT_FALSE(WaitUntil([&] { return !app().MessageBoxes().empty(); }, kNoBoxMs))
        << "a message box opened " << when;
  }

  // The system recovers; the notes emptied, the window closes and the program ends with 0.
  void EndNormally() {
    program().RecoverAll();
    PutText(app(), 编辑框2, L"");
    app().RequestClose();
    EXPECT_EQ(app().WaitForExit(), std::optional<int>(0));
  }

 private:
  std::optional<FailingProgram> program_;
};

// Painting itself makes no GDI object: with none to be had, the window paints, a message box
// opens and closes, and everything goes on.
TEST_F(FailingSystem, FontsBrushesAndPensRunOutWhileTheWindowPaints) {
  Start();
  TypeTheTexts();
  for (Call call : {Call::Font, Call::Brush, Call::Pen}) program().Fail(call);
  RedrawWindow(app().Main(), nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
  app().FinishPainting();
  app().Click(透明标签3);  // the notice: a box of its own, painted by the skin
  HWND notice = app().WaitForMessageBox();
  ASSERT_NE(notice, nullptr) << "no notice";
  app().PressOk(notice);
  ASSERT_TRUE(WaitUntil([&] { return app().MessageBoxes().empty(); }));
  ExpectTheTextsKept("after painting without GDI objects");
  ExpectTheWindowWorks("after painting without GDI objects");
  EndNormally();
}

// Without brushes and pens the window still comes up and works: edit boxes take the system's
// colours, the skin draws what it can.
TEST_F(FailingSystem, BrushesAndPensMissingFromTheStart) {
  Start(L"brush,pen");
  EXPECT_GT(program().Failed(Call::Brush), 0) << "no brush was asked for";
  EXPECT_GT(program().Failed(Call::Pen), 0) << "no pen was asked for";
  TypeTheTexts();
  ExpectTheTextsKept("without brushes and pens");
  ExpectTheWindowWorks("without brushes and pens");
  EndNormally();
}

// Without its fonts the window cannot be built: the fatal report, then exit code -1. Nothing
// has been typed yet.
TEST_F(FailingSystem, FontsMissingFromTheStartAreFatal) {
  std::optional<FailingProgram> program = FailingProgram::Start(L"font", false);
  ASSERT_TRUE(program.has_value()) << "the test build did not start";
  HWND report = program->app().WaitForMessageBox();
  ASSERT_NE(report, nullptr) << "no report was shown";
  EXPECT_EQ(Utf8(program->app().MessageBoxText(report)), Utf8(L"主窗口无法创建，程序无法启动。"));
  program->app().PressOk(report);
  EXPECT_EQ(program->app().WaitForExit(), std::optional<int>(-1));
}

// Every control of the main window lies inside its client area: none is cut off or out of reach.
std::string ControlsOutside(const Quorvane& app) {
  RECT client{};
  GetClientRect(app.Main(), &client);
  std::string outside;
  for (const app::ControlForm& form : app::Controls()) {
    if (form.kind == app::Kind::时钟 || form.parent || !form.visible) continue;
    const RECT seen = app.RectInClient(form.control);
    if (seen.right > client.right || seen.bottom > client.bottom) {
      outside += std::string(NameOf(form.control)) + " at " + Describe(seen) + "; ";
    }
  }
  return outside.empty() ? "" : outside + "client area " + Describe(client);
}

LONG Width(const RECT& rect) {
  return rect.right - rect.left;
}

// A change of scale for which no font can be made leaves the window as it was, its size with it,
// so that no control falls outside; once fonts can be made again, the next change takes.
TEST_F(FailingSystem, FontsRunOutWhileTheScaleChanges) {
  Start();
  TypeTheTexts();
  const RECT at_start = app().OuterRect();
  program().MoveToScale(144);
  ASSERT_GT(Width(app().OuterRect()), Width(at_start)) << "the window did not grow at 144 DPI";
  const RECT at_144 = app().OuterRect();

  for (Call call : {Call::Font, Call::Brush, Call::Pen}) program().Fail(call);
  program().MoveToScale(96);
  EXPECT_GT(program().Failed(Call::Font), 0) << "no font was asked for";
  EXPECT_EQ(Width(app().OuterRect()), Width(at_144)) << "the window changed its size";
  EXPECT_EQ(ControlsOutside(app()), "") << "after the failed change";
  ExpectTheTextsKept("after the failed change of scale");
  ExpectTheWindowWorks("after the failed change of scale");

  program().RecoverAll();
  program().MoveToScale(96);
  EXPECT_EQ(Width(app().OuterRect()), Width(at_start)) << "back at 96 DPI";
  EXPECT_EQ(ControlsOutside(app()), "") << "back at 96 DPI";
  ExpectTheTextsKept("back at 96 DPI");
  EndNormally();
}

constexpr COLORREF kSkinFrame = RGB(123, 158, 189);

// Fonts to be had but no pens: the window takes the new scale, and the skin draws on with the
// pens it has rather than with none (a frame in the system's black).
TEST_F(FailingSystem, PensRunOutWhileTheScaleChanges) {
  Start();
  TypeTheTexts();
  program().MoveToScale(144);
  ASSERT_TRUE(app().ShowsColour(按钮2, kSkinFrame)) << "no skin frame at 144 DPI";
  for (Call call : {Call::Brush, Call::Pen}) program().Fail(call);
  program().MoveToScale(96);
  EXPECT_GT(program().Failed(Call::Pen), 0) << "no pen was asked for";
  EXPECT_EQ(ControlsOutside(app()), "");
  EXPECT_TRUE(app().ShowsColour(按钮2, kSkinFrame)) << "the buttons lost their frames";
  ExpectTheTextsKept("after the change of scale without pens");
  ExpectTheWindowWorks("after the change of scale without pens");
  EndNormally();
}

// A timer that the system cannot start is started again once it can: the layout fee's floor is
// kept from then on. Meanwhile nothing else is amiss.
TEST_F(FailingSystem, TheTimerCannotStart) {
  Start(L"timer");
  EXPECT_GT(program().Failed(Call::Timer), 0) << "the timer was not asked for";
  TypeTheTexts();
  app().Click(选择框7);
  ASSERT_EQ(app().WaitForText(编辑框7, "6.00"), "6.00");
  PutText(app(), 编辑框7, L"1");
  Sleep(kTwoTicksMs);
  EXPECT_EQ(app().Text(编辑框7), "1") << "a timer that could not start ticked";
  ExpectTheTextsKept("without the timer");

  program().Recover(Call::Timer);
  app().Click(编辑框5);  // any event will do
  HWND warning = app().WaitForMessageBox();
  ASSERT_NE(warning, nullptr) << "the fee floor is never kept: the timer did not start again";
  EXPECT_EQ(app().Text(编辑框7), "3.00");
  app().PressOk(warning);
  ASSERT_TRUE(WaitUntil([&] { return app().MessageBoxes().empty(); }));
  ExpectTheTextsKept("once the timer runs");
  ExpectTheWindowWorks("once the timer runs", "63");
  EndNormally();
}

// No message box can be created: the closing guard still refuses (the notes stay), the fee floor
// still corrects the fee, the notice shows nothing; the window works on.
TEST_F(FailingSystem, NoMessageBoxCanBeCreated) {
  Start();
  TypeTheTexts();
  program().Fail(Call::MessageBox);

  app().RequestClose();
  app().WaitForInputHandled();
  EXPECT_FALSE(WaitUntil([&] { return !IsWindow(app().Main()); }, kNoBoxMs))
      << "the window closed with notes in it";
  EXPECT_GT(program().Failed(Call::MessageBox), 0) << "the closing guard showed no box";
  DWORD_PTR answer = 1;
  SendMessageTimeoutW(app().Main(), WM_QUERYENDSESSION, 0, ENDSESSION_CLOSEAPP, SMTO_NORMAL,
                      kPatienceMs, &answer);
  EXPECT_EQ(answer, 0u) << "the log-off was not held up";
  ExpectTheTextsKept("after the refused close");

  const LONG before_fee = program().Failed(Call::MessageBox);
  app().Click(选择框7);
  ASSERT_EQ(app().WaitForText(编辑框7, "6.00"), "6.00");
  PutText(app(), 编辑框7, L"1");
  EXPECT_EQ(app().WaitForText(编辑框7, "3.00"), "3.00") << "the fee floor was not kept";
  EXPECT_TRUE(WaitUntil([&] { return program().Failed(Call::MessageBox) > before_fee; }))
      << "the fee warning was not asked for";
  app().Click(选择框7);  // the fee off again: no more warnings

  const LONG before_notice = program().Failed(Call::MessageBox);
  app().Click(透明标签3);
  EXPECT_TRUE(WaitUntil([&] { return program().Failed(Call::MessageBox) > before_notice; }))
      << "the notice was not asked for";
  ExpectNoMessageBox("when none can be created");
  ExpectTheTextsKept("without message boxes");
  ExpectTheWindowWorks("without message boxes");
  EndNormally();
}

// A utility that cannot do its work says nothing, as when it can: no calculator, no folder, no
// box that could pass for either; the window, its texts and its focus stay as they were.
struct UtilityCase {
  const char* name;
  Call call;
  app::Control control;
};

class UtilityFails : public FailingSystem, public testing::WithParamInterface<UtilityCase> {};

TEST_P(UtilityFails, WithoutAWordAndWithoutHarm) {
  const UtilityCase& utility = GetParam();
  Start();
  TypeTheTexts();
  app().Click(编辑框13);
  program().Fail(utility.call);
  app().Click(utility.control);
  EXPECT_TRUE(WaitUntil([&] { return program().Failed(utility.call) > 0; }))
      << utility.name << " was not asked for";
  ExpectNoMessageBox(utility.name);
  app().WaitForInputHandled();
  if (utility.control != 按钮1) {
    EXPECT_EQ(app().Focus(), std::optional(编辑框13));
  }
  ExpectTheTextsKept(utility.name);
  ExpectTheWindowWorks(utility.name);
  EndNormally();
}

INSTANTIATE_TEST_SUITE_P(Utilities, UtilityFails,
                         testing::Values(UtilityCase{"the calculator", Call::Process, 按钮1},
                                         UtilityCase{"the folder", Call::Shell, 透明标签4}),
                         [](const auto& info) {
                           return std::string(info.param.call == Call::Process ? "Calculator"
                                                                               : "Folder");
                         });

// The per-monitor DPI functions and the theme DLL are not there (an older Windows, a stripped
// image): the window comes up at the form's place and size, works, and still follows a change of
// scale.
struct MissingCase {
  const char* name;
  const wchar_t* failing;
  Call call;
};

class MissingFromTheSystem : public FailingSystem,
                             public testing::WithParamInterface<MissingCase> {};

TEST_P(MissingFromTheSystem, TheWindowComesUpAndWorks) {
  const MissingCase& missing = GetParam();
  Start(missing.failing);
  EXPECT_GT(program().Failed(missing.call), 0) << missing.name << " was not looked up";
  const app::WindowForm& form = app::MainWindowForm();
  EXPECT_EQ(Width(app().OuterRect()), form.width);
  TypeTheTexts();
  app().Click(选择框6);
  EXPECT_TRUE(WaitUntil([&] { return app().Checked(选择框6); })) << "the check box did not tick";
  program().MoveToScale(144);
  EXPECT_EQ(ControlsOutside(app()), "") << "at 144 DPI";
  program().MoveToScale(96);
  EXPECT_EQ(Width(app().OuterRect()), form.width) << "back at 96 DPI";
  ExpectTheTextsKept(missing.name);
  ExpectTheWindowWorks(missing.name, "300");  // colour prints
  EndNormally();
}

INSTANTIATE_TEST_SUITE_P(Missing, MissingFromTheSystem,
                         testing::Values(MissingCase{"the DPI functions", L"dpi", Call::Dpi},
                                         MissingCase{"the theme DLL", L"theme", Call::Theme}),
                         [](const auto& info) {
                           return std::string(info.param.call == Call::Dpi ? "Dpi" : "Theme");
                         });

// A huge text, as big as Wine's edit control takes in a few seconds: 10,000 digits. (A megabyte
// takes it minutes; on Windows it is at once.) Memory runs out for what a copy of it needs, as
// it would for a copy of a megabyte on a machine with less to spare.
constexpr std::size_t kHugeLength = 10000;
constexpr LONG kNoMemoryFor = 16 * 1024;

// Digits; in the notes, in lines of 100 characters: Wine's multi-line edit control wraps one
// endless line slowly.
std::wstring HugeText(app::Control control) {
  if (!app::FormOf(control).multi_line) return std::wstring(kHugeLength, L'1');
  std::wstring text;
  while (text.size() < kHugeLength) text += std::wstring(98, L'1') + L"\r\n";
  return text;
}

// The box's length once the program answers: painting a huge text keeps Wine's edit control busy
// for a while.
std::size_t LengthOf(const Quorvane& app, app::Control control) {
  std::wstring text;
  WaitUntil([&] {
    text = app.WideText(app.Find(control));
    return text != L"<no answer>";
  });
  return text.size();
}

// Memory runs out while a handler copies a huge text: the handler is given up, the operator is
// told the step was not done, every text stays, and once memory is to be had the step works.
struct HugeTextCase {
  const char* name;
  app::Control huge;                            // the box that holds 1 MiB
  std::function<void(const Quorvane&)> act;     // what makes a handler read it
  std::function<void(const Quorvane&)> expect;  // after the memory came back and it ran again
};

class MemoryRunsOut : public FailingSystem, public testing::WithParamInterface<HugeTextCase> {};

TEST_P(MemoryRunsOut, WhileAHandlerReadsAHugeText) {
  const HugeTextCase& huge = GetParam();
  Start();
  TypeTheTexts();
  const std::wstring text = HugeText(huge.huge);
  PutText(app(), huge.huge, text);
  app().FinishPainting();
  ASSERT_EQ(LengthOf(app(), huge.huge), text.size());
  const std::string total_before = app().Text(编辑框14);

  program().SetLargeAllocation(kNoMemoryFor);
  program().Fail(Call::Memory);
  huge.act(app());
  HWND box = app().WaitForMessageBox();
  ASSERT_NE(box, nullptr) << huge.name << ": nothing said";
  EXPECT_EQ(Utf8(app().MessageBoxText(box)), Utf8(kUnfinished));
  EXPECT_GT(program().Failed(Call::Memory), 0);
  app().PressOk(box);
  ASSERT_TRUE(WaitUntil([&] { return app().MessageBoxes().empty(); }));
  ASSERT_TRUE(IsWindow(app().Main())) << "the window is gone";
  EXPECT_EQ(app().Text(编辑框14), total_before) << "a total from a step not done";
  EXPECT_EQ(LengthOf(app(), huge.huge), text.size()) << "the huge text was not kept";
  for (const Typed& typed : kTyped) {
    if (typed.control == huge.huge) continue;
    EXPECT_EQ(Readable(app().Text(typed.control)), Utf8(typed.text)) << NameOf(typed.control);
  }

  program().Recover(Call::Memory);
  huge.expect(app());
  PutText(app(), huge.huge, L"");
  EndNormally();
}

INSTANTIATE_TEST_SUITE_P(
    Handlers, MemoryRunsOut,
    testing::Values(
        HugeTextCase{"the grand total", 编辑框11, [](const Quorvane& app) { app.Click(按钮6); },
                     [](const Quorvane& app) {
                       app.Click(按钮6);
                       EXPECT_TRUE(WaitUntil([&] { return app.Text(编辑框14).size() > 0; }))
                           << "no grand total once memory came back";
                     }},
        HugeTextCase{"the closing guard", 编辑框2, [](const Quorvane& app) { app.RequestClose(); },
                     [](const Quorvane& app) {
                       app.RequestClose();
                       HWND refusal = app.WaitForMessageBox();
                       ASSERT_NE(refusal, nullptr) << "no refusal once memory came back";
                       EXPECT_EQ(Utf8(app.MessageBoxText(refusal)),
                                 Utf8(L"有内容未保存或处理，不可关闭"));
                       app.PressOk(refusal);
                       EXPECT_TRUE(WaitUntil([&] { return app.MessageBoxes().empty(); }));
                     }}),
    [](const auto& info) {
      return std::string(info.param.huge == 编辑框2 ? "ClosingGuard" : "GrandTotal");
    });

// The fee floor's tick reads a huge fee once a second: while memory is short each tick is given
// up, and one report stands for them all rather than a pile of boxes.
TEST_F(FailingSystem, MemoryRunsOutAtEveryTickWithOneReportOpen) {
  Start();
  TypeTheTexts();
  app().Click(选择框7);
  ASSERT_EQ(app().WaitForText(编辑框7, "6.00"), "6.00");
  PutText(app(), 编辑框7, std::wstring(kHugeLength, L'7'));
  app().FinishPainting();
  program().SetLargeAllocation(kNoMemoryFor);
  program().Fail(Call::Memory);
  HWND box = app().WaitForMessageBox();
  ASSERT_NE(box, nullptr) << "nothing said";
  const LONG failed = program().Failed(Call::Memory);
  EXPECT_TRUE(WaitUntil([&] { return program().Failed(Call::Memory) > failed; }))
      << "no tick came while the report was open";
  Sleep(kTwoTicksMs);
  EXPECT_EQ(app().MessageBoxes().size(), 1u) << "a report for every tick";
  program().Recover(Call::Memory);
  for (HWND open : app().MessageBoxes()) app().PressOk(open);
  ASSERT_TRUE(WaitUntil([&] {
    for (HWND open : app().MessageBoxes()) app().PressOk(open);
    return app().MessageBoxes().empty();
  }));
  EXPECT_EQ(LengthOf(app(), 编辑框7), kHugeLength) << "the fee was not kept";
  app().Click(选择框7);  // the fee off
  ExpectTheTextsKept("after the ticks given up");
  ExpectTheWindowWorks("after the ticks given up");
  EndNormally();
}

// Memory that runs out where no step can be given up, while a label paints its text, is the
// fatal report and exit code -1, as it always was.
TEST_F(FailingSystem, MemoryThatRunsOutWhileALabelPaintsIsFatal) {
  Start();
  PutText(app(), 编辑框5, std::wstring(2000, L'7'));
  app().Click(编辑框5);
  app().PressKey(VK_RETURN);
  app().Click(按钮3);  // slot 1 takes the charge; its remark quotes the 2,000-digit count
  ASSERT_TRUE(WaitUntil([&] { return app().Text(标签9).size() > 2000; })) << "no long remark";
  program().SetLargeAllocation(2000);
  program().Fail(Call::Memory);
  RedrawWindow(app().Find(标签9), nullptr, nullptr, RDW_INVALIDATE);
  HWND report = app().WaitForMessageBox();
  ASSERT_NE(report, nullptr) << "no report was shown";
  EXPECT_EQ(Utf8(app().MessageBoxText(report)), Utf8(L"内存不足，程序无法继续运行。"));
  app().PressOk(report);
  EXPECT_EQ(app().WaitForExit(), std::optional<int>(-1));
}

}  // namespace
}  // namespace e2e

int wmain(int argc, wchar_t** argv) {
  testing::InitGoogleTest(&argc, argv);
  for (int i = 1; i < argc; ++i) {
    const std::wstring_view argument = argv[i];
    constexpr std::wstring_view kOption = L"--failing-system=";
    if (!argument.starts_with(kOption)) {
      std::fprintf(stderr, "unknown argument: %ls\n", argv[i]);
      return 2;
    }
    e2e::failing_system = e2e::WindowsPath(argument.substr(kOption.size()));
  }
  if (e2e::failing_system.empty()) {
    std::fprintf(stderr, "usage: failing_system_e2e --failing-system=PATH\n");
    return 2;
  }
  return RUN_ALL_TESTS();
}
