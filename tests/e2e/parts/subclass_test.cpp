// The program's own chain of control procedures (the labels', the group boxes' and the skin's):
// the order messages pass it, a message sent while another is in hand, layers taken out on the
// way, and the window's own procedure given back; a window of another thread refused, and a
// chain cut off from its window by a procedure that was there before it.
#include <gtest/gtest.h>

#include <future>
#include <string>
#include <thread>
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

constexpr wchar_t kTestClass[] = L"QuorvaneSubclassTest";

HWND CreateTestWindow() {
  WNDCLASSW window_class{};
  window_class.lpfnWndProc = OwnProcedure;
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.lpszClassName = kTestClass;
  RegisterClassW(&window_class);
  return CreateWindowExW(0, kTestClass, L"", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                         GetModuleHandleW(nullptr), nullptr);
}

DWORD_PTR DataOf(LayerSetup& setup) {
  return reinterpret_cast<DWORD_PTR>(&setup);
}

class Subclass : public testing::Test {
 protected:
  void SetUp() override {
    window_ = CreateTestWindow();
    ASSERT_NE(window_, nullptr);
    passed.clear();
  }
  // The layers' setups were the test's own and are gone: the window ends without them.
  void TearDown() override {
    RemoveSubclass(window_, Layer, 1);
    RemoveSubclass(window_, OtherLayer, 1);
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

// A window made by a thread of its own, which keeps it until the test is done with it.
class WindowOfAnotherThread {
 public:
  WindowOfAnotherThread() {
    std::promise<HWND> made;
    std::future<HWND> window = made.get_future();
    thread_ = std::thread([this, &made] {
      HWND own = CreateTestWindow();
      made.set_value(own);
      done_.get_future().wait();
      if (own) DestroyWindow(own);
    });
    window_ = window.get();
  }
  ~WindowOfAnotherThread() {
    done_.set_value();
    thread_.join();
  }
  HWND get() const { return window_; }

 private:
  std::promise<void> done_;
  std::thread thread_;
  HWND window_ = nullptr;
};

// Its messages run on its own thread, which knows nothing of this thread's chains.
TEST(SubclassAcrossThreads, AWindowOfAnotherThreadIsRefusedAndKeepsItsProcedure) {
  const WindowOfAnotherThread other;
  ASSERT_NE(other.get(), nullptr);
  const std::size_t chained = ChainedWindowCount();
  LayerSetup one{"one"};
  EXPECT_FALSE(AddSubclass(other.get(), Layer, 1, DataOf(one)));
  EXPECT_EQ(ProcedureOf(other.get()), OwnProcedure);
  EXPECT_EQ(ChainedWindowCount(), chained);
}

// A procedure that subclassed the window before the chain did, and takes itself out by putting
// back the procedure it found: that also takes out the chain, which came after it.
WNDPROC behind_earlier = nullptr;
LRESULT CALLBACK EarlierProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (Recorded(message)) passed.push_back(Step("earlier", message));
  return CallWindowProcW(behind_earlier, window, message, wparam, lparam);
}

// The chain with `setup` as its layer, then cut off by the earlier procedure.
void ChainAndCutOff(HWND window, LayerSetup& setup) {
  behind_earlier = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(EarlierProcedure)));
  ASSERT_TRUE(AddSubclass(window, Layer, 1, DataOf(setup)));
  SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(behind_earlier));
  ASSERT_EQ(ProcedureOf(window), OwnProcedure);
}

// How the skin comes back to a window it drew: its layer taken out and added again (a change of
// style), or given new data (a change of scale).
struct Reskin {
  const char* name;
  bool (*apply)(HWND window, LayerSetup& setup);

  friend void PrintTo(const Reskin& reskin, std::ostream* out) { *out << reskin.name; }
};

const Reskin kReskins[] = {
    {"taken out and added again",
     [](HWND window, LayerSetup& setup) {
       RemoveSubclass(window, Layer, 1);
       return AddSubclass(window, Layer, 1, DataOf(setup));
     }},
    {"given new data",
     [](HWND window, LayerSetup& setup) { return AddSubclass(window, Layer, 1, DataOf(setup)); }},
};

class CutOffChain : public Subclass, public testing::WithParamInterface<Reskin> {};

TEST_P(CutOffChain, ALayerAddedAgainReachesTheWindow) {
  LayerSetup old_setup{"old"}, new_setup{"new"};
  ChainAndCutOff(window_, old_setup);
  passed.clear();
  EXPECT_TRUE(GetParam().apply(window_, new_setup));
  Ask();
  EXPECT_EQ(passed, (Steps{"new:ask", "own:ask"})) << "the layer was added and sees nothing";
}

INSTANTIATE_TEST_SUITE_P(Reskins, CutOffChain, testing::ValuesIn(kReskins));

TEST_F(Subclass, AChainCutOffFromItsWindowGoesWithItsLastLayer) {
  const std::size_t chained = ChainedWindowCount();
  LayerSetup one{"one"};
  ChainAndCutOff(window_, one);
  RemoveSubclass(window_, Layer, 1);
  EXPECT_EQ(ChainedWindowCount(), chained);
  EXPECT_EQ(ProcedureOf(window_), OwnProcedure);
}

// The cut-off chain never sees its window's end; it goes before the next window gets a chain, so
// that chains never pile up and a later window that gets the same handle starts afresh.
TEST_F(Subclass, AChainCutOffFromItsWindowDoesNotOutliveIt) {
  const std::size_t chained = ChainedWindowCount();
  LayerSetup one{"one"}, two{"two"};
  ChainAndCutOff(window_, one);
  DestroyWindow(window_);
  HWND next = CreateTestWindow();
  ASSERT_NE(next, nullptr);
  ASSERT_TRUE(AddSubclass(next, Layer, 1, DataOf(two)));
  EXPECT_EQ(ChainedWindowCount(), chained + 1) << "the cut-off chain outlived its window";
  DestroyWindow(next);
}

}  // namespace
}  // namespace win32
