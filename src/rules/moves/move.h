#pragma once
// Move: the base of every move record (the unit of play). Records carry data only; the
// board applies them. Consumers dispatch on MoveType() and std::static_pointer_cast.
#include <memory>
#include <string>

#include "rules/rummy_enums.h"

namespace Vantrel {

class Move {
public:
    /// Zero values (Deal, seat One); used when reading a stored game.
    Move() = default;
    Move(Vantrel::MoveType t, Vantrel::PlayerId p);
    virtual ~Move() = default;

    Vantrel::MoveType MoveType() const { return moveType; }
    void SetMoveType(Vantrel::MoveType value) { moveType = value; }
    Vantrel::PlayerId Player() const { return player; }
    void SetPlayer(Vantrel::PlayerId value) { player = value; }

    /// "[Move: MoveType={0}, Player={1}]" with member names; records with a text of
    /// their own override it.
    virtual std::string ToString() const;
    /// General object equality: the same object. MeldMove refines it.
    virtual bool Equals(const Move& other) const;

protected:
    /// Kind of record; the board dispatches on it.
    Vantrel::MoveType moveType = Vantrel::MoveType::Deal;
    /// Who makes the move; None for moves of the table itself (the upturn).
    Vantrel::PlayerId player = Vantrel::PlayerId::One;
};

}  // namespace Vantrel
