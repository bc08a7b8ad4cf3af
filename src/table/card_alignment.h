#pragma once
// How a fan lays out its cards: along a line from the left, around the centre, from
// the right, from the top, from the bottom, or as a deck pile.
enum class CardAlignment : int { Left = 0, Center = 1, Right = 2, Top = 3, Bottom = 4, Deck = 5 };
