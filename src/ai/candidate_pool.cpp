#include "ai/candidate_pool.h"

#include <vector>

namespace Vantrel {

namespace {

/// The most objects of one kind a thread keeps: more than the candidates of the
/// deepest look-ahead (a contract search holds a few lists of some dozens at once).
constexpr std::size_t kMostKept = 1024;
/// How many kept objects are looked at for a free one before a new one is made.
constexpr std::size_t kLookAhead = 8;

/// Objects handed out before, each free again when the list is its only holder. They
/// are looked at in turn, from where the last one was found: the candidates of one
/// analysis are let go together, so the next free one is usually the next in line.
template <typename T>
class Kept {
public:
    /// A kept object that nobody else holds, or null.
    std::shared_ptr<T>* Free() {
        const std::size_t count = objects.size();
        for (std::size_t step = 0; step < kLookAhead && step < count; ++step) {
            std::shared_ptr<T>& object = objects[next];
            next = next + 1 == count ? 0 : next + 1;
            // Only this list holds it (and only this thread ever handed it out).
            if (object.use_count() == 1) return &object;
        }
        return nullptr;
    }
    /// Keeps `object` for later, while there is room.
    void Keep(const std::shared_ptr<T>& object) {
        if (objects.size() < kMostKept) objects.push_back(object);
    }

private:
    std::vector<std::shared_ptr<T>> objects;
    std::size_t next = 0;
};

thread_local Kept<RummyMeld> keptMelds;
thread_local Kept<CardLibrary::PlayingCard> keptCards;

}  // namespace

CandidatePool::MeldPtr CandidatePool::EmptyMeld(std::size_t room) {
    if (auto* kept = keptMelds.Free()) {
        RummyMeld& meld = **kept;
        meld.Cards().clear();
        meld.WildMaps().clear();
        if (meld.UnmappedJokerCount() > 0) meld.UnmappedJokers()->RemoveAllCards();
        meld.Cards().reserve(room);
        return *kept;
    }
    auto meld = std::make_shared<RummyMeld>();
    meld->Cards().reserve(room);
    keptMelds.Keep(meld);
    return meld;
}

CandidatePool::CardPtr CandidatePool::CopyOf(const CardLibrary::PlayingCard& card) {
    if (auto* kept = keptCards.Free()) {
        **kept = card;
        return *kept;
    }
    auto copy = card.Copy();
    keptCards.Keep(copy);
    return copy;
}

}  // namespace Vantrel
