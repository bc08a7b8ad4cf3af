/*
 * Keeps a header in step with the player and currency services. UpdatePlayerInfo puts up a loading
 * state and asks the player service to be ready; the callback, ShowPlayerInfo, fills in name,
 * level and bar, at once or through a timed sequence. Balances go a separate way, read from the
 * currency service on each balance notification. The bar's fill is the horizontal scale of one
 * object, so a screen can drive it with ShowLevel and StartLevelUp instead.
 */
#include "dialogs/player_info_node.h"

#include <string>

#include "dialogs/dialog_look.h"
#include "dialogs/dialog_pictures.h"
#include "dialogs/panel_layouts.h"
#include "engine/button.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/text_label.h"
#include "engine/tween.h"
#include "services/currency_manager.h"
#include "services/notification_manager.h"
#include "services/player_manager.h"
#include "services/sound_manager.h"
#include "widgets/picture_cache.h"
#include "widgets/widget_factory.h"

namespace {
/// What the header calls a player whose account gives no name.
constexpr const char* kDefaultName = "Me";
}  // namespace

void PlayerInfoNode::Start() {
    // The flag is read only here, so a screen that drives the bar has to clear it before Start
    // runs. The balances then also stay unwritten until a notification or a direct call of
    // UpdateCurrency.
    if (applyUpdatesAutomatically) {
        UpdatePlayerInfo(false);
        UpdateCurrency();
        // animatedUpdates is read when an update arrives, so it may be changed later; the first
        // showing above sets the bar without a tween.
        playerUpdates = PlayerManager::PlayerInfoUpdated().Subscribe([this] { UpdatePlayerInfo(animatedUpdates); });
    }
    balanceUpdates = NotificationManager::Subscribe(
        CurrencyManager::BALANCE_NOTIFICATION, [this](const Notification& notification) { UpdateCurrency(notification); });
}

void PlayerInfoNode::UpdateCurrency(const Notification&) { UpdateCurrency(); }

void PlayerInfoNode::UpdateCurrency() {
    if (currencyElement) {
        // A locked currency hides the whole group, but its label is still kept current. The chips
        // below have no such lock.
        currencyElement->SetActive(CurrencyManager::IsCurrencyUnlocked());
        if (currencyLabel) currencyLabel->SetText(std::to_string(CurrencyManager::CurrentBalance()));
    }
    if (chipsElement && chipsLabel) chipsLabel->SetText(std::to_string(CurrencyManager::CurrentChipsBalance()));
}

void PlayerInfoNode::UpdatePlayerInfo(bool animated) {
    // Checked before the text changes: once "Loading..." and the overlay are up, it is
    // ShowPlayerInfo that takes them away.
    if (!nameLabel || PlayerManager::GetCurrentState() != PlayerManager::State::Started) return;
    nameLabel->SetText("Loading...");
    if (overlayImage) overlayImage->SetActive(true);
    // The handler shows what the ready service holds; it must not ask again, or a
    // service that answers at once would be asked without end.
    PlayerManager::Initialize([this, animated] { ShowPlayerInfo(animated); });
}

void PlayerInfoNode::ShowPlayerInfo(bool animated) {
    if (nameLabel) nameLabel->SetText(PlayerManager::GetPlayerName().value_or(kDefaultName));
    if (levelLabel) levelLabel->SetText("Level " + std::to_string(PlayerManager::GetCurrentLevel()));
    if (overlayImage) overlayImage->SetActive(false);
    if (animated) {
        AnimateProgress();
    } else {
        SetFill(PlayerManager::GetLevelCompletionPercent());
    }
}

void PlayerInfoNode::ShowLevel(int level, float fill) {
    if (levelLabel) levelLabel->SetText("Level " + std::to_string(level));
    SetFill(fill);
}

// Changes only the horizontal scale: a fill of 0.25 shows a quarter of the bar. The value is not
// clamped, so callers pass a fraction from 0 to 1.
void PlayerInfoNode::SetFill(float fill) {
    if (!fillImage) return;
    Engine::Vector3 scale = fillImage->LocalScale();
    fillImage->SetLocalScale({fill, scale.y, scale.z});
}

Platform::Sequence PlayerInfoNode::AnimateToFill(float fill) {
    if (fillImage) {
        Engine::Vector3 scale = fillImage->LocalScale();
        Engine::TweenManager::Current().ScaleLocal(fillImage, {fill, scale.y, scale.z}, FILL_SECONDS);
    }
    // The tween runs beside this sequence, so a wait of equal length is what holds a caller back
    // until the bar has arrived. Without a bar the wait remains and the timing stays the same.
    co_await Platform::WaitForSeconds(FILL_SECONDS);
}

// From 0.8 the bar takes a second to reach 1, drops to 0.01 under the new level and takes another
// second to reach, say, 0.3. Level and progress are read from the service only after the first
// second, so it must hold the new level by then.
Platform::Sequence PlayerInfoNode::AnimateLevelUp() {
    co_await AnimateToFill(1);
    if (levelLabel) levelLabel->SetText("Level " + std::to_string(PlayerManager::GetCurrentLevel()));
    // Raised while the bar is still full, before it drops to its empty scale.
    PlayerInfoLevelUp.Invoke();
    if (fillImage) fillImage->SetLocalScale({EMPTY_FILL, 1, 1});
    co_await AnimateToFill(PlayerManager::GetLevelCompletionPercent());
}

void PlayerInfoNode::StartLevelUp() { StartSequence(AnimateLevelUp()); }

void PlayerInfoNode::AnimateProgress() { StartSequence(AnimateToFill(PlayerManager::GetLevelCompletionPercent())); }

void PlayerInfoNode::PlayerInfoTapped() {
    PlayerInfoSelected.Invoke();
}

PlayerInfoNode* PlayerInfoNode::Make(Engine::GameObject* parent, Engine::Vector2 centre, bool balances) {
    using PlayerHeaderLayout::Id;
    const LayoutTable<Id>& table = balances ? PlayerHeaderLayout::kBalancesTable : PlayerHeaderLayout::kTable;
    LayoutObjects<Id> objects = BuildLayout(table, parent);
    Engine::GameObject* frame = objects.Root();
    frame->SetLocalPosition({centre.x, centre.y, 0});
    const ThemeShades shades = ThemeShades::Current();
    DialogLook::WearTheme(table, objects, shades);
    DialogLook::Frame(frame, shades.felt);
    auto* node = frame->AddComponent<PlayerInfoNode>();
    node->nameLabel = DialogLook::Bold(objects.Label(Id::Name));
    node->nameLabel->SetAlignment(Engine::TextAlignment::Left);
    node->levelLabel = DialogLook::Bold(objects.Label(Id::Level));
    // The fill grows from the bar's left end: its pivot is there.
    Engine::GameObject* bar = objects[Id::Bar];
    const Engine::Vector2 size = bar->Size();
    Engine::GameObject* fill = Engine::GameObject::Create("Fill", bar);
    // With a bar 400 wide the fill starts at -200; its pivot holds that end still, so a scale of
    // 0.5 covers -200 to 0.
    fill->SetLocalPosition({-size.x / 2, 0, 0});
    fill->SetSize(size);
    fill->SetPivot({0, 0.5f});
    fill->AddComponent<Engine::Image>(
            PictureCache::Panel(size, DialogLook::kBarFill, Engine::Color::Clear(), 0, size.y / 2))
        ->SetSliced(true);
    fill->SetLocalScale({EMPTY_FILL, 1, 1});
    node->fillImage = fill;
    node->overlayImage = objects[Id::Loading];
    node->overlayImage->SetActive(false);
    // Without balances these pointers stay null, and UpdateCurrency skips them.
    if (balances) {
        node->currencyElement = objects[Id::Coins];
        objects[Id::Coin]->AddComponent<Engine::Image>(
            DialogPictures::Disc(objects[Id::Coin]->Size().x, DialogLook::kGold, DialogLook::kButtonText));
        node->currencyLabel = objects.Label(Id::CoinBalance);
        node->chipsElement = objects[Id::Chips];
        objects[Id::Chip]->AddComponent<Engine::Image>(
            DialogPictures::Disc(objects[Id::Chip]->Size().x, DialogLook::kChip, Engine::Color::White()));
        node->chipsLabel = objects.Label(Id::ChipBalance);
    }
    // The name is a button of its own.
    auto* nameButton = node->nameLabel->Object()->AddComponent<Engine::Button>();
    nameButton->OnClick().Add([] { SoundManager::PlaySound(Sounds::ButtonTap); });
    nameButton->OnClick().Add([node] { node->PlayerInfoTapped(); });
    node->nameLabel->SetRaycastTarget(true);
    return node;
}
