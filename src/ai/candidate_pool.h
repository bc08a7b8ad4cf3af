#pragma once
// CandidatePool: the meld objects and joker copies that the hand analysis hands out as
// candidates, kept per thread and taken again once nobody holds them any more, so that
// one decision after another does not allocate them (and their lists) afresh.
#include <cstddef>
#include <memory>

#include "cards/playing_card.h"
#include "rules/rummy_meld.h"

namespace Vantrel {

class CandidatePool {
public:
    using CardPtr = std::shared_ptr<CardLibrary::PlayingCard>;
    using MeldPtr = std::shared_ptr<RummyMeld>;

    /// A meld without cards, joker mappings or free jokers, with room for `room` cards.
    /// Its values (identifier, type, rank, suit...) are whatever it last held: the
    /// caller sets every one of them.
    static MeldPtr EmptyMeld(std::size_t room);
    /// A copy of `card`: the same identity and values, as PlayingCard::Copy makes it.
    static CardPtr CopyOf(const CardLibrary::PlayingCard& card);
};

}  // namespace Vantrel
