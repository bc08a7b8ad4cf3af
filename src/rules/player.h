#pragma once
// Player: who sits at a seat of the table (seat, kind of controller, name).
#include <string>

#include "rules/rummy_enums.h"

namespace Vantrel {

class Player {
public:
    /// Zero values (seat One, User, empty name); used when reading a stored game.
    Player() = default;
    /// The seat, type User, name "Me".
    explicit Player(Vantrel::PlayerId id);

    Vantrel::PlayerId PlayerId() const { return playerId; }
    void SetPlayerId(Vantrel::PlayerId value) { playerId = value; }
    PlayerType Type() const { return type; }
    void SetType(PlayerType value) { type = value; }
    const std::string& Name() const { return name; }
    void SetName(const std::string& value) { name = value; }

private:
    /// The seat.
    Vantrel::PlayerId playerId = Vantrel::PlayerId::One;
    /// User for seat One, Computer for the others.
    PlayerType type = PlayerType::User;
    /// "Me" for seat One, "Computer" for the others.
    std::string name;
};

}  // namespace Vantrel
