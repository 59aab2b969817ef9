// The soak's warm-up: Wine keeps what it made for each character the first time one is drawn in
// a font (the glyph, its metrics), for the life of the process; Wine 8 keeps it on the Unix side
// of its GDI (win32u), outside the Windows heaps, where only the private bytes see it. Drawing
// every character a run will type in every font of the edit boxes before the run is measured
// leaves that cache full, so that the run's private bytes are held to their limit without it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "tests/soak/action.h"
#include "tests/soak/window/live_window.h"

namespace soak {

// Every character the actions type, each once, in the order first typed (GBK).
std::string CharactersTyped(const std::vector<Action>& actions);

struct WarmUpFigures {
  bool settled = true;  // the program answered after every text
  std::size_t characters = 0;
  std::size_t fonts = 0;
  std::size_t texts = 0;  // texts set into boxes to draw them
};

// Shows the characters, a box-full at a time, in one edit box of each font the edit boxes use,
// then gives each box back its text.
WarmUpFigures DrawInEveryFont(LiveWindow& window, const std::string& characters);

}  // namespace soak
