#pragma once
// The busy table the frame benchmarks resume: twelve melds on the table (runs of three
// in every suit), three or four cards left in each hand.
#include <memory>

#include "rules/rummy_board.h"

namespace TableBench {

/// A board of twelve melds with `seats` seats, the person to draw (or, for `goingOut`,
/// the second seat to meld with a hand it can empty).
std::shared_ptr<Vantrel::RummyBoard> TwelveMeldBoard(int seats, bool goingOut);

}  // namespace TableBench
