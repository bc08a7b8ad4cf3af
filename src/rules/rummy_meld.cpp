#include "rules/rummy_meld.h"

namespace Vantrel {

using CardLibrary::CardCollection;
using CardLibrary::PlayingCardSuit;

namespace {
int currentId = 0;
}

RummyMeld::RummyMeld() : unmappedJokers(std::make_shared<CardCollection>()) {}

RummyMeld::RummyMeld(MeldType meldType)
    : uniqueId(currentId++), type(meldType), unmappedJokers(std::make_shared<CardCollection>()), multiplier(1) {}

RummyMeld::RummyMeld(const RummyMeld& meld) : CardCollection(meld) { *this = meld; }

RummyMeld& RummyMeld::operator=(const RummyMeld& meld) {
    CardCollection::operator=(meld);
    uniqueId = meld.uniqueId;
    variant = meld.variant;
    type = meld.type;
    player = meld.player;
    rank = meld.rank;
    seriesSuit = meld.seriesSuit;
    multiplier = meld.multiplier;
    unmappedJokers = std::make_shared<CardCollection>();
    return *this;
}

int RummyMeld::CurrentId() { return currentId; }
void RummyMeld::SetCurrentId(int value) { currentId = value; }

void RummyMeld::SetUnmappedJokers(std::shared_ptr<CardCollection> value) {
    unmappedJokers = value ? std::move(value) : std::make_shared<CardCollection>();
}

int RummyMeld::HighRank() const { return rank; }
int RummyMeld::LowRank() const { return rank; }
void RummyMeld::AppendCard(const CardPtr& card) { CardCollection::AppendCard(card); }
bool RummyMeld::ContainsCard(const CardPtr& card) const { return CardCollection::ContainsCard(card); }
void RummyMeld::RemoveAllCards() { CardCollection::RemoveAllCards(); }
void RummyMeld::RemoveCard(const CardPtr& card) { CardCollection::RemoveCard(card); }
std::string RummyMeld::ToString() const {
    return "[RummyMeld: Type=" + EnumName(type) + ", Rank=" + std::to_string(rank) + ", Cards=" +
           CardCollection::ToString() + "]";
}
bool RummyMeld::Equals(const CardCollection& other) const {
    auto meld = dynamic_cast<const RummyMeld*>(&other);
    return meld && Equals(*meld);
}
bool RummyMeld::Equals(const RummyMeld& m) const { return this == &m; }
bool RummyMeld::CanAddCard(const CardPtr&) { return false; }
bool RummyMeld::CanSwapCard(const CardPtr&) const { return false; }
int RummyMeld::ComputeMeldValueForPlayer(PlayerId) const { return 0; }
int RummyMeld::ComputeTotalMeldValue() const { return 0; }
bool RummyMeld::IsValidMeld() { return false; }
void RummyMeld::RefreshMeldType() {}
bool RummyMeld::ContainsWildCards() const { return false; }
void RummyMeld::ApplyWildTransform(const CardPtr&, int, PlayingCardSuit) {}
void RummyMeld::ClearWildCardMaps() {}
void RummyMeld::RefreshWildCardMaps(const CardPtr&) {}
void RummyMeld::UpdateWildMappings() {}
std::vector<RummyMeld::CardPtr> RummyMeld::GetPossibleMappings(const CardPtr&) { return {}; }
std::vector<std::shared_ptr<CardCollection>> RummyMeld::GetPossibleMappings() { return {}; }
void RummyMeld::ClearWildcards() {}
void RummyMeld::SortMeld() {}
int RummyMeld::CompareRummyMeld(const CardPtr& a, const CardPtr& b) const {
    return CardLibrary::PlayingCard::CompareCardsRankSuit(a, b);
}

}  // namespace Vantrel
