/*
 * Starts a seat as User "Me"; RummyBoard's constructor then changes the later seats.
 */
#include "rules/player.h"

namespace Vantrel {

Player::Player(Vantrel::PlayerId id) : playerId(id), type(PlayerType::User), name("Me") {}

}  // namespace Vantrel
