#include "services/saved_game_codec.h"

// The board classes are not part of the tree yet; until they are, no board can be
// written or read and every stored value is turned away.

SavedGameCodec::Json SavedGameCodec::ToJson(const Vantrel::RummyBoard&) { return Json(); }

std::shared_ptr<Vantrel::RummyBoard> SavedGameCodec::FromJson(const Json&, std::string& error) {
    error = "saved games cannot be read by this build";
    return nullptr;
}

std::string SavedGameCodec::ToText(const Vantrel::RummyBoard&) { return {}; }

std::shared_ptr<Vantrel::RummyBoard> SavedGameCodec::FromText(const std::string&, std::string& error) {
    error = "saved games cannot be read by this build";
    return nullptr;
}

std::string SavedGameCodec::Encode(const Vantrel::RummyBoard&) { return {}; }

std::shared_ptr<Vantrel::RummyBoard> SavedGameCodec::Decode(const std::string&, std::string& error) {
    error = "saved games cannot be read by this build";
    return nullptr;
}

bool SavedGameCodec::IsGameOver(const Vantrel::RummyBoard&) { return false; }

bool SavedGameCodec::SavedGameChoice(const std::shared_ptr<Vantrel::RummyBoard>& board, int&, int&) {
    return board != nullptr;
}
