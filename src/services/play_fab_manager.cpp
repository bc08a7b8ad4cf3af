/*
 * Accumulates amounts in a JSON outbox that StorageManager holds. Publishing a statistic or
 * currency adds to its entry and then calls AppStateUpdated; the Pending calls read the same
 * entries without creating any, and clearing erases the whole map of that kind.
 */
#include "services/play_fab_manager.h"

#include "services/json_tags.h"
#include "services/storage_manager.h"
#include "services/wrapping_arithmetic.h"

namespace {

using Json = StorageManager::Json;

void AddToEntry(const char* mapName, const std::string& name, std::int64_t value) {
    Json& outbox = StorageManager::PlayfabObject();
    // A missing map is inserted as null here and becomes an object on the next line; a value of
    // another type is replaced too.
    Json& totals = outbox[mapName];
    if (!totals.is_object()) totals = Json::object();
    // An absent name starts at 0, so publishing 40 and then 5 leaves 45.
    const std::int64_t current = totals.contains(name) ? JsonTags::ToInteger(totals[name]) : 0;
    totals[name] = WrappingAdd(current, value);
    StorageManager::AppStateUpdated();
}

std::int64_t EntryOf(const char* mapName, const std::string& name) {
    const Json& outbox = StorageManager::PlayfabObject();
    auto totals = outbox.find(mapName);
    // A missing or malformed map reads as 0 and stays as it is, where AddToEntry would replace it.
    if (totals == outbox.end() || !totals->is_object()) return 0;
    auto entry = totals->find(name);
    return entry == totals->end() ? 0 : JsonTags::ToInteger(*entry);
}

void Clear(const char* mapName) {
    StorageManager::PlayfabObject().erase(mapName);
    StorageManager::AppStateUpdated();
}

}  // namespace

void PlayFabManager::PublishStatisticsUpdate(const std::string& name, std::int64_t value, bool) {
    AddToEntry(STATISTICS_KEY, name, value);
}

void PlayFabManager::PublishCurrencyUpdate(const std::string& name, std::int64_t value, bool) {
    AddToEntry(CURRENCIES_KEY, name, value);
}

void PlayFabManager::PublishThemeUnlock(const std::string&, bool) {
    Json& outbox = StorageManager::PlayfabObject();
    // A list already there keeps its entries.
    if (!outbox[UNLOCKS_KEY].is_array()) outbox[UNLOCKS_KEY] = Json::array();
}

void PlayFabManager::ClearStatisticsCache() { Clear(STATISTICS_KEY); }
void PlayFabManager::ClearCurrencyCache() { Clear(CURRENCIES_KEY); }

std::int64_t PlayFabManager::PendingStatistic(const std::string& name) { return EntryOf(STATISTICS_KEY, name); }
std::int64_t PlayFabManager::PendingCurrency(const std::string& name) { return EntryOf(CURRENCIES_KEY, name); }

std::string PlayFabManager::CreateStatisticName(Vantrel::GameMode variant, Vantrel::Difficulty difficulty,
                                                Vantrel::StatisticType type) {
    // Experience has one total across modes and difficulties, so both arguments are ignored for
    // it.
    if (type == Vantrel::StatisticType::Experience) return "Experience";
    return Vantrel::Enums::Name(variant) + "." + Vantrel::Enums::Name(type) + "." + Vantrel::Enums::Name(difficulty);
}
