#pragma once
// What the frame benchmarks share: the headless app as the program opens it, and the
// busy table they resume: twelve melds on the table (runs of three in every suit), three
// or four cards left in each hand.
#include <memory>

#include "engine/app.h"
#include "rules/rummy_board.h"

namespace TableBench {

/// Opens `app` headless at 1920 x 1080 on a fresh in-memory store, with the game's
/// platform glue installed; false when it does not open.
bool OpenHeadlessApp(Engine::App& app);

/// A board of twelve melds with `seats` seats, the person to draw (or, for `goingOut`,
/// the second seat to meld with a hand it can empty).
std::shared_ptr<Vantrel::RummyBoard> TwelveMeldBoard(int seats, bool goingOut);

}  // namespace TableBench
