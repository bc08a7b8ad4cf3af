#include "ai/rummy_hand.h"

#include <algorithm>
#include <array>

#include "ai/candidate_pool.h"

namespace Vantrel {

using CardLibrary::CardCollection;
using CardLibrary::CardSort;
using CardLibrary::PlayingCardSuit;

namespace {

using CardPtr = RummyHand::CardPtr;
using MeldPtr = RummyHand::MeldPtr;

constexpr int ACE = 1;
constexpr int QUEEN = 12;
constexpr int KING = 13;
/// A run holds at most one card of each rank.
constexpr int MAX_RUN = 13;

bool IsJoker(const CardPtr& card) { return card->Suit() == PlayingCardSuit::Jokers; }

bool IsNaturalSuit(PlayingCardSuit suit) {
    return suit >= PlayingCardSuit::Clubs && suit <= PlayingCardSuit::Hearts;
}

/// The rank above `rank` in a run: after the king comes the high ace.
int RankAbove(int rank) { return rank + 1 > KING ? ACE : rank + 1; }

/// Places a copy of `joker`, transformed to (suit, rank), in `meld`; the joker itself
/// stays as it is.
void PlaceJoker(RummyMeld& meld, const CardPtr& joker, PlayingCardSuit suit, int rank) {
    auto copy = CandidatePool::CopyOf(*joker);
    copy->ApplyWildTransform(suit, rank);
    meld.AppendCard(copy);
}

/// Whether a face of `meld` is next to the natural `card` in a run of its suit: one rank
/// apart, the ace next to both the two and the king.
bool NextToAFace(const RummyMeld& meld, const CardLibrary::PlayingCard& card) {
    const int rank = card.Rank();
    return std::any_of(meld.begin(), meld.end(), [&card, rank](const CardPtr& own) {
        if (own->Suit() != card.Suit()) return false;
        const int other = own->Rank();
        return other == rank + 1 || other + 1 == rank || (rank == ACE && other == KING) ||
               (rank == KING && other == ACE);
    });
}

/// A cheap necessary condition of `meld.CanAddCard(card)`, so that the full test (a trial
/// of the faces, after a sort of the meld) runs only for cards it may accept: a set takes
/// only a card of its rank; a run only a card of its suit and, while it holds no free
/// joker to bridge a gap, only one next to a card it holds (any other natural card would
/// leave a gap). Jokers and melds of any other type always go to the full test.
bool MayJoin(const RummyMeld& meld, const CardPtr& card) {
    if (IsJoker(card)) return true;
    switch (meld.Type()) {
        case MeldType::Series:
            if (card->Suit() != meld.SeriesSuit()) return false;
            return meld.ContainsWildCards() || NextToAFace(meld, *card);
        case MeldType::Rank:
            return card->Rank() == meld.Rank();
        default:
            return true;
    }
}

/// Appends playerHand[index] when it is a natural card of the run's suit that the run accepts.
void ExtendWith(RummyMeld& meld, const CardCollection& playerHand, int index) {
    const auto& card = playerHand.Cards()[index];
    if (IsJoker(card) || card->Suit() != meld.SeriesSuit() || !MayJoin(meld, card)) return;
    if (meld.CanAddCard(card)) meld.AppendCard(card);
}

/// Extends the run with the hand from `from` down to the first card.
void ExtendDown(RummyMeld& meld, const CardCollection& playerHand, int from) {
    for (int index = std::min(from, playerHand.Count() - 1); index >= 0; --index) ExtendWith(meld, playerHand, index);
}

/// Extends the run with the hand from `from` up to the last card.
void ExtendUp(RummyMeld& meld, const CardCollection& playerHand, int from) {
    for (int index = std::max(from, 0); index < playerHand.Count(); ++index) ExtendWith(meld, playerHand, index);
}

/// The lowest and highest card of a run candidate sorted by SuitRank, and whether an
/// ace at the front really is the high end (the next card is a 3 or more).
struct RunEnds {
    CardPtr low;
    CardPtr high;
    bool highAce = false;
};

RunEnds FindRunEnds(RummyMeld& meld) {
    meld.Sort(CardSort::SuitRank);
    RunEnds ends;
    ends.low = meld.Cards().front();
    ends.high = meld.Cards().back();
    if (ends.low->Rank() == ACE && meld.Count() >= 2 && meld.Cards()[1]->Rank() >= 3) {
        ends.highAce = true;
        ends.low = meld.Cards()[1];
    }
    return ends;
}

/// The card itself for a trial meld that only tests what may join: a natural card is
/// never changed by a meld; a joker is, so the trial takes a copy of it.
CardPtr TrialCard(const CardPtr& card) { return IsJoker(card) ? CandidatePool::CopyOf(*card) : card; }

/// Gives `to` the type, rank, suit, identifier, player and multiplier of `from`.
void CopyMeldValues(RummyMeld& to, const RummyMeld& from) {
    to.SetUniqueId(from.UniqueId());
    to.SetVariant(from.Variant());
    to.SetType(from.Type());
    to.SetPlayer(from.Player());
    to.SetRank(from.Rank());
    to.SetSeriesSuit(from.SeriesSuit());
    to.SetMultiplier(from.Multiplier());
}

/// Room for a run candidate and the cards its extension may add, so that appending does
/// not grow the list card by card.
constexpr std::size_t CANDIDATE_ROOM = 6;
/// Room in the list of candidates for each joker of the hand (at most two counted).
constexpr std::size_t JOKER_CANDIDATE_ROOM = 16;

/// A copy of a candidate for a variant built on it: the same values and natural card
/// objects (a meld never changes a natural card, and every candidate holds the analysed
/// collection's own), new copies of its jokers, whose faces the variant may change. A
/// candidate that already places or holds free jokers is copied in full.
MeldPtr CopyCandidate(const RummyMeld& meld) {
    if (!meld.WildMaps().empty() || meld.UnmappedJokerCount() > 0) {
        return std::make_shared<RummyMeld>(meld);
    }
    auto copy = CandidatePool::EmptyMeld(std::max<std::size_t>(CANDIDATE_ROOM, meld.Cards().size() + 3));
    CopyMeldValues(*copy, meld);
    auto& cards = copy->Cards();
    for (const auto& card : meld) cards.push_back(card->IsWildCard() ? CandidatePool::CopyOf(*card) : card);
    return copy;
}

/// Makes `draft` what a new, empty candidate of the type would be (taking the next meld
/// identifier, as a new candidate does), keeping the room of its list. A run or set is
/// gathered in a draft and copied into a candidate of its own only when it is output:
/// most drafts (a single card or a pair beside the jokers) only seed joker variants.
void StartDraft(RummyMeld& draft, MeldType type) {
    const RummyMeld fresh(type);
    CopyMeldValues(draft, fresh);
    draft.Cards().clear();
    draft.Cards().reserve(CANDIDATE_ROOM);
}

/// Adds a natural card to a draft as AppendCard would (unless the draft holds it or its
/// face), leaving the type to FinishDraft: a natural card brings no joker to map, so
/// only the type, rank and suit follow from the cards, once they are all in.
void AddToDraft(RummyMeld& draft, const CardPtr& card) {
    if (!draft.ContainsCard(card)) draft.Cards().push_back(card);
}

void FinishDraft(RummyMeld& draft) { draft.RefreshMeldType(); }

/// The candidate of a draft: its values and its very card objects (a draft holds the
/// analysed collection's natural cards only).
MeldPtr TakeDraft(const RummyMeld& draft) {
    auto meld = CandidatePool::EmptyMeld(std::max(CANDIDATE_ROOM, draft.Cards().size()));
    CopyMeldValues(*meld, draft);
    meld->Cards().assign(draft.Cards().begin(), draft.Cards().end());
    return meld;
}

/// Makes `trial` a trial meld of `target` for the layoff search: the same values,
/// mappings and free jokers, holding the target's card objects themselves rather than
/// copies, in the trial's own lists (reused from one trial to the next). Adding cards to
/// a trial only reorders its list and places its free jokers, so the target's cards stay
/// as they are, unless the target holds a joker that the trial could place or take back
/// (a free joker, one still Wild): such a target is copied in full.
void MakeTrial(RummyMeld& trial, const RummyMeld& target) {
    const bool shared = std::none_of(target.begin(), target.end(), [](const CardPtr& card) {
        return IsJoker(card) || card->Type() == CardLibrary::CardType::Wild;
    }) && std::none_of(target.WildMaps().begin(), target.WildMaps().end(), [](const auto& map) {
        return map && map->Card() && map->Card()->Type() == CardLibrary::CardType::Wild;
    });
    if (!shared) {
        trial = target;
        return;
    }
    CopyMeldValues(trial, target);
    trial.Cards().assign(target.Cards().begin(), target.Cards().end());
    trial.WildMaps().assign(target.WildMaps().begin(), target.WildMaps().end());
    if (trial.UnmappedJokerCount() > 0) trial.UnmappedJokers()->RemoveAllCards();
    if (target.UnmappedJokerCount() > 0) {
        for (const auto& joker : *target.UnmappedJokers()) {
            const int index = trial.IndexOfCard(joker);
            if (index >= 0) trial.UnmappedJokers()->AppendCard(trial.Cards()[static_cast<std::size_t>(index)]);
        }
    }
}

/// The cards of a layoff bundle while it is being found: the hand's own objects, in the
/// order they join. Only a bundle that is listed becomes a meld of copies.
using Bundle = std::vector<CardPtr>;

/// Whether the bundle holds the card, as a meld tells (the same identity or face).
bool BundleHolds(const Bundle& bundle, const CardPtr& card) {
    return std::any_of(bundle.begin(), bundle.end(), [&card](const CardPtr& own) {
        return own == card || own->UniqueId() == card->UniqueId() ||
               (own->Rank() == card->Rank() && own->Suit() == card->Suit());
    });
}

/// Adds every natural hand card that `combined` (a trial meld) accepts to it and to
/// `bundle` (unless the bundle holds it already), pass after pass, until a pass adds
/// nothing: a layoff card may open the way for the next.
void ChainLayoff(const CardCollection& hand, RummyMeld& combined, Bundle& bundle) {
    bool added = true;
    while (added) {
        added = false;
        for (const auto& card : hand) {
            if (IsJoker(card) || !MayJoin(combined, card) || !combined.CanAddCard(card)) continue;
            combined.AppendCard(card);
            if (!BundleHolds(bundle, card)) bundle.push_back(card);
            added = true;
        }
    }
}

/// Whether `trial` holds every card of `bundle` (by identity: a joker showing a card's
/// face does not stand in for the card itself).
bool HoldsEveryCard(const RummyMeld& trial, const Bundle& bundle) {
    return std::all_of(bundle.begin(), bundle.end(),
                       [&](const CardPtr& card) { return trial.IndexOfCard(card) >= 0; });
}

/// Whether `moves` lists a move whose meld holds the same cards as `bundle` (what
/// MeldMove::Equals compares).
bool Listed(const RummyHand::MeldMoveList& moves, const Bundle& bundle) {
    return std::any_of(moves.begin(), moves.end(), [&bundle](const std::shared_ptr<MeldMove>& move) {
        const auto& meld = move ? move->Meld() : nullptr;
        if (!meld) return false;
        return std::all_of(bundle.begin(), bundle.end(), [&meld](const CardPtr& card) { return meld->ContainsCard(card); }) &&
               std::all_of(meld->begin(), meld->end(), [&bundle](const CardPtr& card) { return BundleHolds(bundle, card); });
    });
}

/// Lists the layoff of `bundle` (copies of its cards, its jokers unmapped) onto `target`
/// unless an equal layoff is listed already.
void ListLayoff(const Bundle& bundle, const RummyMeld& target, PlayerId player, RummyHand::MeldMoveList& moves) {
    if (Listed(moves, bundle)) return;
    auto layoff = CandidatePool::EmptyMeld(bundle.size());
    CopyMeldValues(*layoff, RummyMeld(MeldType::Layoff));
    for (const auto& card : bundle) layoff->AppendCard(CandidatePool::CopyOf(*card));
    auto move = std::make_shared<MeldMove>(player, layoff);
    move->SetLayoffId(target.UniqueId());
    moves.push_back(move);
}

/// An object kept per thread for the room of its lists, lent to one analysis at a time:
/// an analysis started while another holds it (none is today) gets one of its own. It
/// is emptied when given back, so that it holds no candidate or card in between.
template <typename T>
class ThreadLease {
public:
    ThreadLease() : slot(Kept().busy ? nullptr : &Kept()) {
        if (slot) slot->busy = true;
    }
    ~ThreadLease() {
        (**this).Clear();
        if (slot) slot->busy = false;
    }
    ThreadLease(const ThreadLease&) = delete;
    ThreadLease& operator=(const ThreadLease&) = delete;
    T& operator*() { return slot ? slot->object : own; }

private:
    struct Slot {
        T object;
        bool busy = false;
    };
    static Slot& Kept() {
        thread_local Slot kept;
        return kept;
    }
    Slot* slot;
    T own;
};

/// A list of its own over a hand's card objects, for an analysis that sorts it.
struct HandView {
    CardCollection cards;
    void Clear() { cards.Cards().clear(); }
};

/// The working lists of ComputeMeldsForCards: the jokers, the draft of each run and set,
/// and the lists of joker variants, reused from one run to the next.
struct MeldWorkspace {
    std::vector<CardPtr> jokers;
    RummyMeld runDraft;
    RummyHand::MeldList withOne;
    RummyHand::MeldList withTwo;
    void Clear() {
        jokers.clear();
        runDraft.Cards().clear();
        withOne.clear();
        withTwo.clear();
    }
};

/// The working lists of ComputePossibleLayoffs: the hand's jokers, the trial melds of the
/// table melds, and the trials and bundles of one candidate after another.
struct LayoffWorkspace {
    std::vector<CardPtr> jokers;
    std::vector<MeldPtr> targets;
    RummyMeld combined;
    RummyMeld jokerTrial;
    Bundle layoff;
    Bundle jokerLayoff;
    void Clear() {
        jokers.clear();
        targets.clear();
        for (RummyMeld* trial : {&combined, &jokerTrial}) {
            trial->Cards().clear();
            trial->WildMaps().clear();
            if (trial->UnmappedJokerCount() > 0) trial->UnmappedJokers()->RemoveAllCards();
        }
        layoff.clear();
        jokerLayoff.clear();
    }
};

}  // namespace

RummyHand::RummyHand(const CardCollection& hand) : CardCollection(hand) {}

RummyHand::RummyHand(const CardList& cards) {
    this->cards.reserve(cards.size());
    for (const auto& card : cards) {
        if (card) this->cards.push_back(card->Copy());
    }
}

void RummyHand::SortHand() { Sort(CardSort::SuitRank); }

RummyHand::MeldList RummyHand::ComputePossibleMelds() const {
    CardCollection copy(*this);
    return ComputeMeldsForCards(copy);
}

RummyHand::MeldList RummyHand::ComputeMeldsOfOwnCards() const {
    // A list of its own over the same card objects: the analysis sorts the list only.
    ThreadLease<HandView> view;
    (*view).cards.Cards().assign(cards.begin(), cards.end());
    return ComputeMeldsForCards((*view).cards);
}

RummyHand::MeldList RummyHand::ComputeMeldsForCards(CardCollection& playerHand) const {
    MeldList output;
    playerHand.Sort(CardSort::SuitRank);
    const auto& cards = playerHand.Cards();
    const int count = playerHand.Count();

    ThreadLease<MeldWorkspace> workspace;
    std::vector<CardPtr>& jokers = (*workspace).jokers;
    // How many natural cards of each rank there are, for the sets, and which suits hold
    // an ace (a run up to the king may end in it).
    std::array<int, KING + 1> naturalsOfRank{};
    std::array<bool, 4> aceInSuit{};
    for (const auto& card : cards) {
        if (IsJoker(card)) jokers.push_back(card);
    }
    const int jokerCount = static_cast<int>(jokers.size());
    // A hand with jokers has candidates by the dozen (every pair, every card next to
    // another, with two jokers every single card): room for them at once rather than a
    // list grown five times over.
    if (jokerCount > 0) output.reserve(JOKER_CANDIDATE_ROOM * static_cast<std::size_t>(std::min(jokerCount, 2)));

    // The draft of each run and set, and the lists of joker variants.
    RummyMeld& runDraft = (*workspace).runDraft;
    MeldList& withOne = (*workspace).withOne;
    MeldList& withTwo = (*workspace).withTwo;

    // The walk reads the sorted list in place (nothing below changes it): `card` and
    // `prev` point into it.
    static const CardPtr endMarker;
    const CardPtr* prevCard = &endMarker;
    int seriesLen = 0;
    // The step at index == count is an end marker without a card: it closes the last run.
    for (int index = 0; index <= count; ++index) {
        const CardPtr& card = index < count ? cards[index] : endMarker;
        const CardPtr& prev = *prevCard;
        if (card && !IsJoker(card) && card->Rank() >= ACE && card->Rank() <= KING && IsNaturalSuit(card->Suit())) {
            ++naturalsOfRank[card->Rank()];
            if (card->Rank() == ACE) aceInSuit[static_cast<int>(card->Suit())] = true;
        }
        if (card && prev && prev->Suit() == card->Suit() && prev->Rank() + 1 == card->Rank()) {
            ++seriesLen;
            prevCard = &card;
            continue;
        }

        if (prev) {
            // Close the run playerHand[index - seriesLen .. index - 1], which ends at prev.
            const PlayingCardSuit suit = prev->Suit();
            const bool wrap = IsNaturalSuit(suit) && aceInSuit[static_cast<int>(suit)] && seriesLen < MAX_RUN &&
                              prev->Rank() + jokerCount >= KING;
            if ((wrap ? 1 : 0) + seriesLen + jokerCount > 2) {
                StartDraft(runDraft, MeldType::Series);
                RummyMeld* const meld = &runDraft;
                for (int k = index - seriesLen; k < index; ++k) {
                    if (!IsJoker(cards[k])) AddToDraft(*meld, cards[k]);
                }
                // A run up to the king takes the ace of its suit as its high end.
                if (wrap && meld->Count() > 0 && meld->GetLastCard()->Rank() == KING) {
                    for (int k = std::min(index, count - 1); k >= 0; --k) {
                        if (cards[k]->Rank() == ACE && cards[k]->Suit() == suit) {
                            AddToDraft(*meld, cards[k]);
                            break;
                        }
                    }
                }
                FinishDraft(*meld);
                const bool jokerVariants = meld->Count() > 1 && jokerCount > 0;
                if (meld->Count() > 2) {
                    // As the joker variants below leave it: sorted by SuitRank.
                    if (jokerVariants) meld->Sort(CardSort::SuitRank);
                    output.push_back(TakeDraft(*meld));
                }
                if (jokerVariants) {
                    withOne.clear();
                    AddJokerMeldsForMeld(*meld, jokers[0], withOne, seriesLen, playerHand, index);
                    output.insert(output.end(), withOne.begin(), withOne.end());
                    if (jokerCount > 1) {
                        withTwo.clear();
                        for (const auto& candidate : withOne) {
                            AddJokerMeldsForMeld(*candidate, jokers[1], withTwo, seriesLen, playerHand, index);
                        }
                        output.insert(output.end(), withTwo.begin(), withTwo.end());
                    }
                }
                if (meld->Count() == 1 && jokerCount > 0 && wrap && meld->Cards()[0]->Rank() == QUEEN) {
                    // Queen, joker as king, ace.
                    auto copy = CopyCandidate(*meld);
                    PlaceJoker(*copy, jokers[0], suit, KING);
                    for (const auto& ace : cards) {
                        if (ace->Rank() == ACE && ace->Suit() == suit) {
                            copy->AppendCard(ace);
                            break;
                        }
                    }
                    if (copy->IsValidMeld()) output.push_back(copy);
                }
                if (meld->Count() == 1 && jokerCount >= 2) {
                    AddTwoJokerMeldsForMeld(*meld, jokers, output, seriesLen, playerHand, index);
                }
            }

            // A single card one rank below the gap: a joker fills it.
            if (seriesLen == 1 && card && jokerCount > 0 && !IsJoker(prev) && card->Suit() == prev->Suit() &&
                prev->Rank() + 2 == card->Rank()) {
                StartDraft(runDraft, MeldType::Series);
                AddToDraft(runDraft, prev);
                FinishDraft(runDraft);
                AddMiddleJokerMeld(runDraft, jokers[0], output, 1, playerHand, index);
            }
        }

        seriesLen = 1;
        prevCard = &card;
    }

    // Sets: every natural card of the rank, then the same with one or two jokers.
    for (int rank = ACE; rank <= KING; ++rank) {
        const int naturals = naturalsOfRank[rank];
        if (naturals + jokerCount <= 2) continue;
        StartDraft(runDraft, MeldType::Rank);
        RummyMeld* const meld = &runDraft;
        for (const auto& card : cards) {
            if (card->Rank() == rank && !IsJoker(card) && IsNaturalSuit(card->Suit())) AddToDraft(*meld, card);
        }
        FinishDraft(*meld);
        if (naturals > 2) output.push_back(TakeDraft(*meld));
        if (naturals > 1 && jokerCount > 0 && meld->Count() <= 3) {
            auto copy = CopyCandidate(*meld);
            copy->AppendCard(CandidatePool::CopyOf(*jokers[0]));
            output.push_back(copy);
        }
        if (naturals > 0 && jokerCount >= 2 && meld->Count() <= 2) {
            auto copy = CopyCandidate(*meld);
            copy->AppendCard(CandidatePool::CopyOf(*jokers[0]));
            copy->AppendCard(CandidatePool::CopyOf(*jokers[1]));
            output.push_back(copy);
        }
    }
    return output;
}

void RummyHand::AddJokerMeldsForMeld(RummyMeld& meld, const CardPtr& joker, MeldList& newMelds, int seriesLen,
                                     const CardCollection& playerHand, int i) const {
    if (meld.Count() == 0) return;
    const RunEnds ends = FindRunEnds(meld);
    const PlayingCardSuit suit = ends.low->Suit();
    const int start = i - seriesLen;
    const int before = start - 1;

    if (ends.low->Rank() > ACE) {
        auto copy = CopyCandidate(meld);
        PlaceJoker(*copy, joker, suit, ends.low->Rank() - 1);
        ExtendDown(*copy, playerHand, before);
        ExtendUp(*copy, playerHand, start);
        copy->Sort(CardSort::SuitRank);
        newMelds.push_back(copy);
    }
    if (ends.high->Rank() <= QUEEN) {
        auto copy = CopyCandidate(meld);
        PlaceJoker(*copy, joker, suit, ends.high->Rank() + 1);
        ExtendUp(*copy, playerHand, start);
        ExtendDown(*copy, playerHand, before);
        copy->Sort(CardSort::SuitRank);
        newMelds.push_back(copy);
    }
    if (!ends.highAce && ends.high->Rank() == KING) {
        auto copy = CopyCandidate(meld);
        PlaceJoker(*copy, joker, suit, ACE);
        ExtendDown(*copy, playerHand, before);
        ExtendUp(*copy, playerHand, start);
        copy->Sort(CardSort::SuitRank);
        newMelds.push_back(copy);
    }
}

void RummyHand::AddMiddleJokerMeld(const RummyMeld& meld, const CardPtr& joker, MeldList& newMelds, int seriesLen,
                                   const CardCollection& playerHand, int i) const {
    const auto& first = meld.Cards().front();
    auto copy = CopyCandidate(meld);
    PlaceJoker(*copy, joker, first->Suit(), first->Rank() + 1);
    copy->AppendCard(playerHand.Cards()[i]);
    ExtendDown(*copy, playerHand, i - seriesLen - 1);
    ExtendUp(*copy, playerHand, i);
    copy->Sort(CardSort::SuitRank);
    newMelds.push_back(copy);
}

void RummyHand::AddTwoJokerMeldsForMeld(RummyMeld& meld, const std::vector<CardPtr>& jokers, MeldList& newMelds,
                                        int seriesLen, const CardCollection& playerHand, int i) const {
    if (meld.Count() == 0 || jokers.size() < 2) return;
    const RunEnds ends = FindRunEnds(meld);
    const PlayingCardSuit suit = ends.low->Suit();
    const int low = ends.low->Rank();
    const int high = ends.high->Rank();
    const int start = i - seriesLen;
    const int before = start - 1;

    auto place = [&](int first, int second) {
        auto copy = CopyCandidate(meld);
        PlaceJoker(*copy, jokers[0], suit, first);
        PlaceJoker(*copy, jokers[1], suit, second);
        ExtendDown(*copy, playerHand, before);
        ExtendUp(*copy, playerHand, start);
        copy->Sort(CardSort::SuitRank);
        newMelds.push_back(copy);
    };
    if (low > 2) place(low - 1, low - 2);
    if (!ends.highAce && high <= QUEEN) place(high + 1, RankAbove(high + 1));
    if (low > ACE && high <= KING && !ends.highAce) place(low - 1, RankAbove(high));
}

RummyHand::MeldMoveList RummyHand::ComputePossibleLayoffs(const std::vector<MeldPtr>& tableMelds,
                                                          PlayerId player) const {
    MeldMoveList result;
    ThreadLease<LayoffWorkspace> workspace;
    std::vector<CardPtr>& jokers = (*workspace).jokers;
    for (const auto& card : cards) {
        if (IsJoker(card)) jokers.push_back(card);
    }
    // Trial copies: the acceptance test sorts a meld, and the table stays as it is. A
    // trial is made when a card first may join its table meld (the quick test reads
    // nothing that the order of the cards changes), so a meld no card may join costs no
    // copy, and a hand with no card for any meld not even the list of trials.
    std::vector<MeldPtr>& targets = (*workspace).targets;

    // The trials and bundles of one candidate after another, in the same lists.
    RummyMeld& combined = (*workspace).combined;
    RummyMeld& jokerTrial = (*workspace).jokerTrial;
    Bundle& layoff = (*workspace).layoff;
    Bundle& jokerLayoff = (*workspace).jokerLayoff;
    for (const auto& card : cards) {
        for (std::size_t t = 0; t < tableMelds.size(); ++t) {
            const RummyMeld* table = tableMelds[t].get();
            if (!table || !MayJoin(*table, card)) continue;
            if (targets.empty()) targets.resize(tableMelds.size());
            auto& target = targets[t];
            if (!target) {
                target = CandidatePool::EmptyMeld(table->Cards().size() + 1);
                MakeTrial(*target, *table);
            }
            if (!target->CanAddCard(card)) continue;
            MakeTrial(combined, *target);
            combined.AppendCard(TrialCard(card));
            layoff.assign(1, card);
            ChainLayoff(*this, combined, layoff);
            ListLayoff(layoff, *target, player, result);

            // The same with a joker, kept only when the joker lets a further natural card join
            // and the target would take the whole bundle. The trial starts again from the
            // target, the card and the joker, so a card chained on above may find its place
            // taken (the card itself a joker, the second joker placed elsewhere).
            for (const auto& joker : jokers) {
                if (joker->UniqueId() == card->UniqueId()) continue;
                jokerLayoff.assign(layoff.begin(), layoff.end());
                if (!BundleHolds(jokerLayoff, joker)) jokerLayoff.push_back(joker);
                MakeTrial(jokerTrial, *target);
                jokerTrial.AppendCard(TrialCard(card));
                jokerTrial.AppendCard(CandidatePool::CopyOf(*joker));
                ChainLayoff(*this, jokerTrial, jokerLayoff);
                if (jokerLayoff.size() > layoff.size() + 1 && HoldsEveryCard(jokerTrial, jokerLayoff)) {
                    ListLayoff(jokerLayoff, *target, player, result);
                }
            }
        }
    }
    return result;
}

std::vector<CardPtr> RummyHand::ComputeDiscardMelds(const CardCollection& discardPile,
                                                    const std::vector<MeldPtr>& tableMelds, PlayerId player) const {
    std::vector<CardPtr> result;
    CardCollection pile(discardPile);
    auto top = pile.DealCard();
    if (!top) return result;
    result.push_back(top);
    RummyHand trial(*this);
    trial.AppendCard(top);

    while (auto card = pile.DealCard()) {
        trial.AppendCard(card);
        for (const auto& meld : ComputeMeldsForCards(trial)) {
            if (meld->ContainsCard(card)) {
                result.push_back(card);
                break;
            }
        }
        for (const auto& move : trial.ComputePossibleLayoffs(tableMelds, player)) {
            if (move->Meld() && move->Meld()->ContainsCard(card)) {
                result.push_back(card);
                break;
            }
        }
    }
    for (const auto& card : trial) {
        if (card->Type() == CardLibrary::CardType::Wild) card->RevertWildTransform();
    }
    return result;
}

bool RummyHand::MayJoinMelds(const CardLibrary::PlayingCard& card) const {
    if (card.Suit() == PlayingCardSuit::Jokers || card.IsWildCard()) return true;
    // Ranks on a run's circle: the ace is 1 below the two and 14 above the king.
    auto nearInRun = [](int a, int b) {
        auto distance = [](int x, int y) { return x > y ? x - y : y - x; };
        int best = distance(a, b);
        if (a == ACE) best = std::min(best, distance(KING + 1, b));
        if (b == ACE) best = std::min(best, distance(a, KING + 1));
        return best <= 2;
    };
    int jokerCount = 0;
    int ofRank = 1;  // the card itself
    for (const auto& held : cards) {
        if (IsJoker(held)) {
            ++jokerCount;
            continue;
        }
        if (held->IsWildCard()) return true;
        if (held->Rank() == card.Rank()) ++ofRank;
        if (held->Suit() == card.Suit() && nearInRun(held->Rank(), card.Rank())) return true;
    }
    // Two jokers make a run of any single card; a set needs three cards with its jokers.
    return jokerCount >= 2 || ofRank + jokerCount > 2;
}

bool RummyHand::LayoffsOntoMayHold(const RummyMeld& target, const CardLibrary::PlayingCard& card) {
    if (card.Suit() == PlayingCardSuit::Jokers || card.IsWildCard()) return true;
    switch (target.Type()) {
        case MeldType::Rank:
            return card.Rank() == target.Rank();
        case MeldType::Series:
            return card.Suit() == target.SeriesSuit();
        default:
            return true;
    }
}

void RummyHand::AddMeldMove(const std::shared_ptr<MeldMove>& move, MeldMoveList& moves) {
    if (!move) return;
    for (const auto& existing : moves) {
        if (existing && existing->Equals(*move)) return;
    }
    moves.push_back(move);
}

}  // namespace Vantrel
