#include "app/bindings.h"

#include <array>

#include "pricing/price_presets.h"
#include "pricing/print_charge.h"
#include "totals/fee_slots.h"
#include "totals/grand_total.h"
#include "utilities/startup_and_closing.h"
#include "utilities/utility_actions.h"

namespace app {
namespace {

using enum Control;

// Only these events reach a handler; every other event of every control is ignored.
const std::array kBindings{
    Binding{std::nullopt, Event::WindowReady, &app::WindowReady},
    Binding{std::nullopt, Event::CloseQuery, &app::CloseQuery},
    // Unit price presets.
    Binding{选择框5, Event::Click, &pricing::DefaultPriceClick},
    Binding{选择框6, Event::Click, &pricing::ColourPriceClick},
    Binding{选择框1, Event::Click, &pricing::DoubleSidedClick},
    Binding{编辑框6, Event::LeftButtonDown, &pricing::PriceBoxLeftButtonDown},
    Binding{编辑框6, Event::KeyDown, &pricing::PriceBoxKeyDown},
    // Print charge and layout fee.
    Binding{按钮2, Event::Click, &pricing::PrintChargeClick},
    Binding{编辑框5, Event::KeyDown, &pricing::SheetCountKeyDown},
    Binding{选择框7, Event::Click, &pricing::LayoutFeeClick},
    Binding{时钟1, Event::TimerTick, &pricing::FeeFloorTick},
    // Fee slots.
    Binding{按钮3, Event::Click, &totals::SaveSlot1Click},
    Binding{按钮4, Event::Click, &totals::SaveSlot2Click},
    Binding{按钮5, Event::Click, &totals::SaveSlot3Click},
    Binding{标签8, Event::RightButtonDown, &totals::EmptySlot1RightButtonDown},
    Binding{标签10, Event::RightButtonDown, &totals::EmptySlot2RightButtonDown},
    Binding{标签12, Event::RightButtonDown, &totals::EmptySlot3RightButtonDown},
    // Grand total.
    Binding{按钮6, Event::Click, &totals::GrandTotalClick},
    // Utilities.
    Binding{按钮1, Event::Click, &utilities::CalculatorClick},
    Binding{透明标签4, Event::LeftButtonDown, &utilities::OpenFolderLeftButtonDown},
    Binding{选择框2, Event::Click, &utilities::AlwaysOnTopClick},
    Binding{透明标签3, Event::LeftButtonDown, &utilities::NoticeLeftButtonDown},
};

}  // namespace

std::span<const Binding> Bindings() {
  return kBindings;
}

Handler FindHandler(std::optional<Control> control, Event event) {
  for (const Binding& binding : kBindings) {
    if (binding.control == control && binding.event == event) return binding.handler;
  }
  return nullptr;
}

}  // namespace app
