// Hand analysis: the melds of an 11-card hand (a hand just after its draw) with 0, 1 and
// 2 jokers, over a pool of seeded random hands, and the layoffs of a hand against a full
// table. Besides the mean time per call, worst_us is the slowest hand of the pool (at its fastest call),
// or for the layoffs the slowest call.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "ai/rummy_hand.h"
#include "cards/card_collection.h"
#include "cards/deck.h"
#include "computer_bench_positions.h"
#include "rules/rummy_meld.h"

namespace {

using CardLibrary::CardCollection;
using CardLibrary::PlayingCardSuit;
using ComputerBench::MicrosecondsSince;
using SteadyClock = std::chrono::steady_clock;

constexpr int kHandsPerPool = 256;
constexpr int kHandSize = 11;

// Random 11-card hands from shuffled joker decks, holding exactly `jokers` jokers.
std::vector<Vantrel::RummyHand> HandPool(int jokers) {
    ComputerBench::PrepareProcess();
    std::vector<Vantrel::RummyHand> pool;
    while (static_cast<int>(pool.size()) < kHandsPerPool) {
        auto deck = CardLibrary::Deck::NewStandardJokerDeck(1);
        deck->Shuffle();
        Vantrel::RummyHand hand;
        int jokersTaken = 0;
        for (const auto& card : *deck) {
            const bool joker = card->Suit() == PlayingCardSuit::Jokers;
            if (joker && jokersTaken == jokers) continue;
            if (!joker && hand.Count() - jokersTaken == kHandSize - jokers) continue;
            hand.AppendCard(card);
            if (joker) ++jokersTaken;
            if (hand.Count() == kHandSize) break;
        }
        pool.push_back(hand);
    }
    return pool;
}

void HandMelds(benchmark::State& state) {
    const auto pool = HandPool(static_cast<int>(state.range(0)));
    // Each hand's fastest call: the slowest of those is the worst hand, not a preemption.
    std::vector<double> fastest(pool.size(), std::numeric_limits<double>::infinity());
    std::size_t next = 0;
    std::size_t melds = 0;
    for (auto _ : state) {
        const auto& hand = pool[next];
        auto start = SteadyClock::now();
        auto found = hand.ComputePossibleMelds();
        fastest[next] = std::min(fastest[next], MicrosecondsSince(start));
        melds += found.size();
        benchmark::DoNotOptimize(found);
        next = (next + 1) % pool.size();
    }
    double worst = 0;
    for (double time : fastest) {
        if (time != std::numeric_limits<double>::infinity()) worst = std::max(worst, time);
    }
    state.counters["worst_us"] = worst;
    state.counters["melds_per_hand"] = static_cast<double>(melds) / static_cast<double>(state.iterations());
}
BENCHMARK(HandMelds)->ArgName("jokers")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// A late position of a hand: eight melds on the table (runs at both ends of their
// suits, sets, a run holding a joker) and a hand whose cards nearly all fit somewhere.
std::vector<std::shared_ptr<Vantrel::RummyMeld>> FullTable() {
    const char* melds[] = {"3H,4H,5H,6H", "9S,10S,JS", "7C,8C,9C,10C", "QD,KD,AD",
                           "5S,5D,5C",    "KH,KS,KC",  "2D,3D,4D(0J)", "8H,8S,8D"};
    std::vector<std::shared_ptr<Vantrel::RummyMeld>> table;
    int id = 1;
    for (const char* text : melds) {
        auto meld = std::make_shared<Vantrel::RummyMeld>(Vantrel::MeldType::Unknown);
        for (const auto& card : CardCollection(text)) meld->AppendCard(card);
        meld->SortMeld();
        meld->SetUniqueId(id);
        meld->SetPlayer(id % 2 ? Vantrel::PlayerId::One : Vantrel::PlayerId::Two);
        ++id;
        table.push_back(meld);
    }
    return table;
}

void LayoffsOnFullTable(benchmark::State& state) {
    ComputerBench::PrepareProcess();
    const auto table = FullTable();
    // 0, 1 or 2 jokers in place of the hand's last cards: the deck's second joker, and
    // with two the powerup joker (2J) as well, the first joker being on the table.
    const char* hands[] = {"AH,2H,7H,6C,JC,QS,JD,4D,10D,6D,3S", "AH,2H,7H,6C,JC,QS,JD,4D,10D,6D,1J",
                           "AH,2H,7H,6C,JC,QS,JD,4D,10D,1J,2J"};
    Vantrel::RummyHand hand;
    hand.AppendCardsFromCollection(CardCollection(hands[state.range(0)]));
    double worst = 0;
    std::size_t layoffs = 0;
    for (auto _ : state) {
        auto start = SteadyClock::now();
        auto found = hand.ComputePossibleLayoffs(table, Vantrel::PlayerId::One);
        worst = std::max(worst, MicrosecondsSince(start));
        layoffs = found.size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["worst_us"] = worst;
    state.counters["layoffs"] = static_cast<double>(layoffs);
}
BENCHMARK(LayoffsOnFullTable)->ArgName("jokers")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
