// The program's own chain of control procedures (the labels', the group boxes' and the skin's):
// the order messages pass it, a message sent while another is in hand, layers taken out on the
// way, and the window's own procedure given back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/win32/drawing/subclass.h"

namespace win32 {
namespace {

constexpr UINT kAsk = WM_APP + 1;     // answered by the window's own procedure with 42
constexpr UINT kNested = WM_APP + 2;  // sent by a layer while kAsk is in hand

std::vector<std::string> passed;  // "name:message" for each procedure a message passed

std::string Step(const char* name, UINT message) {
  const char* what = message == kAsk ? "ask" : message == kNested ? "nested" : "destroy";
  return std::string(name) + ":" + what;
}

bool Recorded(UINT message) {
  return message == kAsk || message == kNested || message == WM_NCDESTROY;
}

LRESULT CALLBACK OwnProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (Recorded(message)) passed.push_back(Step("own", message));
  if (message == kAsk || message == kNested) return 42;
  return DefWindowProcW(window, message, wparam, lparam);
}

// What a layer does besides passing the message on.
enum class Extra { None, SendNested, RemoveLower, AddOneAnswer };

struct LayerSetup {
  const char* name;
  Extra extra = Extra::None;
  SUBCLASSPROC lower = nullptr;  // for RemoveLower
};

LRESULT CALLBACK Layer(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                       DWORD_PTR data) {
  const auto& setup = *reinterpret_cast<const LayerSetup*>(data);
  if (Recorded(message)) passed.push_back(Step(setup.name, message));
  if (message == kAsk && setup.extra == Extra::SendNested) SendMessageW(window, kNested, 0, 0);
  if (message == kAsk && setup.extra == Extra::RemoveLower) RemoveSubclass(window, setup.lower, 1);
  const LRESULT next = CallNextSubclass(window, message, wparam, lparam);
  return message == kAsk && setup.extra == Extra::AddOneAnswer ? next + 1 : next;
}

// A second procedure, with the same code, so that two layers can differ by procedure.
LRESULT CALLBACK OtherLayer(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR id,
                            DWORD_PTR data) {
  return Layer(window, message, wparam, lparam, id, data);
}

WNDPROC ProcedureOf(HWND window) {
  return reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_WNDPROC));
}

class Subclass : public testing::Test {
 protected:
  void SetUp() override {
    WNDCLASSW window_class{};
    window_class.lpfnWndProc = OwnProcedure;
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.lpszClassName = L"QuorvaneSubclassTest";
    RegisterClassW(&window_class);
    window_ = CreateWindowExW(0, L"QuorvaneSubclassTest", L"", WS_OVERLAPPED, 0, 0, 10, 10, nullptr,
                              nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(window_, nullptr);
    passed.clear();
  }
  void TearDown() override {
    if (IsWindow(window_)) DestroyWindow(window_);
  }

  LRESULT Ask() { return SendMessageW(window_, kAsk, 0, 0); }

  HWND window_ = nullptr;
};

using Steps = std::vector<std::string>;

TEST_F(Subclass, TheLastLayerAddedSeesAMessageFirstAndTheWindowsOwnProcedureLast) {
  LayerSetup first{"first", Extra::AddOneAnswer}, second{"second"};
  ASSERT_TRUE(AddSubclass(window_, Layer, 1, reinterpret_cast<DWORD_PTR>(&first)));
  ASSERT_TRUE(AddSubclass(window_, OtherLayer, 1, reinterpret_cast<DWORD_PTR>(&second)));
  EXPECT_EQ(Ask(), 43) << "the own answer, with what the first layer added";
  EXPECT_EQ(passed, (Steps{"second:ask", "first:ask", "own:ask"}));
}

TEST_F(Subclass, AddingALayerAgainGivesItTheNewDataAndKeepsOneOfIt) {
  LayerSetup old_setup{"old"}, new_setup{"new"};
  AddSubclass(window_, Layer, 1, reinterpret_cast<DWORD_PTR>(&old_setup));
  AddSubclass(window_, Layer, 1, reinterpret_cast<DWORD_PTR>(&new_setup));
  Ask();
  EXPECT_EQ(passed, (Steps{"new:ask", "own:ask"}));
}

TEST_F(Subclass, AMessageSentWhileAnotherIsInHandPassesTheWholeChain) {
  LayerSetup lower{"lower"}, upper{"upper", Extra::SendNested};
  AddSubclass(window_, Layer, 1, reinterpret_cast<DWORD_PTR>(&lower));
  AddSubclass(window_, OtherLayer, 1, reinterpret_cast<DWORD_PTR>(&upper));
  EXPECT_EQ(Ask(), 42);
  EXPECT_EQ(passed, (Steps{"upper:ask", "upper:nested", "lower:nested", "own:nested", "lower:ask",
                           "own:ask"}));
}

TEST_F(Subclass, ALayerTakenOutOnTheWaySeesNoMoreMessages) {
  LayerSetup lower{"lower"}, upper{"upper", Extra::RemoveLower, Layer};
  AddSubclass(window_, Layer, 1, reinterpret_cast<DWORD_PTR>(&lower));
  AddSubclass(window_, OtherLayer, 1, reinterpret_cast<DWORD_PTR>(&upper));
  EXPECT_EQ(Ask(), 42);
  EXPECT_EQ(passed, (Steps{"upper:ask", "own:ask"}));
  passed.clear();
  upper.extra = Extra::None;
  Ask();
  EXPECT_EQ(passed, (Steps{"upper:ask", "own:ask"}));
}

TEST_F(Subclass, TheWindowHasItsOwnProcedureBackOnceTheLastLayerIsOut) {
  LayerSetup one{"one"}, two{"two"};
  AddSubclass(window_, Layer, 1, reinterpret_cast<DWORD_PTR>(&one));
  AddSubclass(window_, OtherLayer, 1, reinterpret_cast<DWORD_PTR>(&two));
  EXPECT_NE(ProcedureOf(window_), OwnProcedure);
  RemoveSubclass(window_, Layer, 1);
  EXPECT_NE(ProcedureOf(window_), OwnProcedure) << "one layer is still in";
  RemoveSubclass(window_, OtherLayer, 2);  // another id: not that layer
  RemoveSubclass(window_, OtherLayer, 1);
  EXPECT_EQ(ProcedureOf(window_), OwnProcedure);
  Ask();
  EXPECT_EQ(passed, (Steps{"own:ask"}));
}

// Whoever put a procedure in front of the chain afterwards keeps it, and still reaches the
// window's own procedure through the emptied chain.
WNDPROC behind_front = nullptr;
LRESULT CALLBACK FrontProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (Recorded(message)) passed.push_back(Step("front", message));
  return CallWindowProcW(behind_front, window, message, wparam, lparam);
}

TEST_F(Subclass, AProcedurePutInFrontOfTheChainIsNotCutOffWhenTheChainEmpties) {
  LayerSetup one{"one"};
  AddSubclass(window_, Layer, 1, reinterpret_cast<DWORD_PTR>(&one));
  behind_front = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(FrontProcedure)));
  RemoveSubclass(window_, Layer, 1);
  EXPECT_EQ(ProcedureOf(window_), FrontProcedure);
  Ask();
  EXPECT_EQ(passed, (Steps{"front:ask", "own:ask"}));
}

TEST_F(Subclass, TheLayersSeeTheirWindowEndAndTheChainGoesWithIt) {
  const std::size_t chained = ChainedWindowCount();
  LayerSetup one{"one"}, two{"two"};
  AddSubclass(window_, Layer, 1, reinterpret_cast<DWORD_PTR>(&one));
  AddSubclass(window_, OtherLayer, 1, reinterpret_cast<DWORD_PTR>(&two));
  EXPECT_EQ(ChainedWindowCount(), chained + 1);
  DestroyWindow(window_);
  EXPECT_EQ(passed, (Steps{"two:destroy", "one:destroy", "own:destroy"}));
  EXPECT_EQ(ChainedWindowCount(), chained) << "a chain outlived its window";
}

}  // namespace
}  // namespace win32
