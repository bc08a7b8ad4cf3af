#pragma once
// GameViewMode: what taps and drags on the table mean. Draw outside the person's meld
// stage; Meld while the person builds melds in the melding area; Layoff while a commit
// waits for the choice of the meld to lay off onto; Joker while a joker's value is chosen.
enum class GameViewMode : int { Draw = 0, Meld = 1, Layoff = 2, Joker = 3 };
