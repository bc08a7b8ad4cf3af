#pragma once
// Every move record of the game: include this to dispatch on Move::MoveType().
#include "rules/moves/move.h"
#include "rules/moves/deal_move.h"
#include "rules/moves/discard_move.h"
#include "rules/moves/draw_move.h"
#include "rules/moves/hand_score_move.h"
#include "rules/moves/meld_move.h"
#include "rules/moves/powerup_move.h"
#include "rules/moves/swap_move.h"
#include "rules/moves/undo_move.h"
#include "rules/moves/upturn_move.h"
