#include "shell/theme_decoration.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "platform/random.h"

using Engine::Vector2;

namespace {

constexpr float kPi = 3.14159265f;
// Room kept between a still picture and the side edges, in the screen's units.
constexpr float kMargin = 24;
// The width of the game table (and of the menus) that screens are laid out at.
constexpr float kTableWidth = 1920;
// A rolling picture's speed (units per second) and its rest between two rolls.
constexpr float kRollSpeed = 120;
constexpr float kRollPause = 9;
// How many copies rise or twinkle.
constexpr int kRisingCopies = 9;
constexpr int kTwinklingCopies = 12;
// The band the twinkling copies are scattered in, as a fraction of the height.
constexpr float kTwinkleBand = 0.35f;
// Seconds a covered still picture takes to fade out (or back in).
constexpr float kCoverFade = 0.25f;

}  // namespace

std::optional<ThemeDecoration::Motion> ThemeDecoration::MotionFor(const std::string& type) {
    static const std::map<std::string, Motion> motions = {
        {"decoration", Motion::Still}, {"mover", Motion::Roll}, {"particles", Motion::Rise}, {"twinkle", Motion::Twinkle}};
    auto found = motions.find(type);
    if (found == motions.end()) return std::nullopt;
    return found->second;
}

std::optional<Vector2> ThemeDecoration::AnchorFor(const std::string& position) {
    static const std::map<std::string, Vector2> anchors = {
        {"bottomLeft", {-1, -1}}, {"bottom", {0, -1}}, {"bottomRight", {1, -1}}, {"left", {-1, 0}},
        {"center", {0, 0}},       {"right", {1, 0}},   {"topLeft", {-1, 1}},     {"top", {0, 1}},
        {"topRight", {1, 1}}};
    if (auto found = anchors.find(position); found != anchors.end()) return found->second;
    float x = 0, y = 0;
    int used = 0;
    if (std::sscanf(position.c_str(), "%f,%f%n", &x, &y, &used) != 2 || used != static_cast<int>(position.size())) {
        return std::nullopt;
    }
    if (!(std::abs(x) <= 1 && std::abs(y) <= 1)) return std::nullopt;
    return Vector2{x, y};
}

Vector2 ThemeDecoration::Area() const {
    Engine::GameObject* parent = Object()->Parent();
    return parent ? parent->Size() : Vector2{1920, 1080};
}

void ThemeDecoration::Setup(Engine::PicturePtr picture, Motion kind, Vector2 at) {
    motion = kind;
    anchor = at;
    pictureSize = {static_cast<float>(picture->width), static_cast<float>(picture->height)};
    int count = 1;
    if (motion == Motion::Rise) count = kRisingCopies;
    if (motion == Motion::Twinkle) count = kTwinklingCopies;
    // Copies spread over the half of the width the anchor names (all of it at the middle).
    const float low = anchor.x > 0 ? 0.05f : -0.95f, high = anchor.x < 0 ? -0.05f : 0.95f;
    for (int i = 0; i < count; ++i) {
        Engine::GameObject* object = Engine::GameObject::Create("Decoration", Object());
        auto* image = object->AddComponent<Engine::Image>(picture);
        image->SetRaycastTarget(false);
        images.push_back(image);
        Copy copy{image};
        if (motion == Motion::Rise) {
            copy.x = Platform::Random::Range(low, high);
            copy.y = Platform::Random::Range(0.f, 1.f);
            copy.speed = Platform::Random::Range(35.f, 75.f);
            copy.scale = Platform::Random::Range(0.45f, 1.1f);
        } else if (motion == Motion::Twinkle) {
            copy.x = Platform::Random::Range(low, high);
            copy.y = Platform::Random::Range(0.f, 1.f);
            copy.speed = Platform::Random::Range(2.f, 5.f);  // seconds of one twinkle
            copy.scale = Platform::Random::Range(0.3f, 0.8f);
        }
        copy.phase = Platform::Random::Range(0.f, 2 * kPi);
        copies.push_back(copy);
    }
    // The first roll is already on its way, so a screen shows it soon.
    if (motion == Motion::Roll) elapsed = (Area().x + 2 * pictureSize.x) / kRollSpeed * 0.3f;
    Place();
}

void ThemeDecoration::FixedUpdate() {
    const float step = Engine::App::Current() ? Engine::App::Current()->FixedDeltaTime() : 0.02f;
    elapsed += step;
    const float target = covered ? 0.f : 1.f;
    shown = shown < target ? std::min(target, shown + step / kCoverFade) : std::max(target, shown - step / kCoverFade);
    Place();
}

void ThemeDecoration::SetCovered(bool value, bool atOnce) {
    if (motion != Motion::Still) return;
    covered = value;
    if (atOnce) {
        shown = covered ? 0.f : 1.f;
        Place();
    }
}

bool ThemeDecoration::Seen() const { return motion != Motion::Still || shown > 0; }

Engine::Box ThemeDecoration::ScreenBox() const {
    return images.empty() ? Engine::Box{} : images.front()->Object()->WorldBox();
}

void ThemeDecoration::Place() {
    const Vector2 area = Area();
    const Vector2 size = pictureSize;
    for (Copy& copy : copies) {
        Engine::GameObject* object = copy.image->Object();
        switch (motion) {
            case Motion::Still: {
                // Within the sides, the table's width: the table keeps its width on a
                // wider screen, and the room a picture fills between its furniture with it.
                const float width = std::abs(anchor.x) < 1 ? std::min(area.x, kTableWidth) : area.x;
                const float x = anchor.x * (width / 2 - size.x / 2 - kMargin);
                // A picture at the bottom stands on the edge; elsewhere it keeps the margin.
                const float y = anchor.y * (area.y / 2 - size.y / 2 - (anchor.y < 0 ? 0 : kMargin));
                object->SetSize(size);
                object->SetLocalPosition({x, y, 0});
                object->SetActive(shown > 0);
                copy.image->SetColor(Engine::Color::White().WithAlpha(shown));
                break;
            }
            case Motion::Roll: {
                const float path = area.x + 2 * size.x;
                const float cycle = path / kRollSpeed + kRollPause;
                const float travelled = std::min(std::fmod(elapsed, cycle) * kRollSpeed, path);
                const float radius = size.x / 2;
                const float hop = std::abs(std::sin(travelled / (radius * 2.5f))) * radius * 0.3f;
                const float baseY = anchor.y * (area.y / 2 - size.y / 2 - (anchor.y < 0 ? 2 : kMargin));
                object->SetSize(size);
                object->SetLocalPosition({-area.x / 2 - size.x / 2 + travelled, baseY + hop, 0});
                object->SetLocalEulerAngles({0, 0, -travelled / radius * 180 / kPi});
                break;
            }
            case Motion::Rise: {
                const Vector2 own = size * copy.scale;
                const float path = area.y + 2 * own.y;
                const float risen = std::fmod(copy.y * path + elapsed * copy.speed, path);
                const float x = copy.x * (area.x / 2) + std::sin(elapsed * 1.3f + copy.phase) * 14;
                object->SetSize(own);
                object->SetLocalPosition({x, -area.y / 2 - own.y / 2 + risen, 0});
                // In from nothing at the bottom, out into nothing near the top.
                const float along = risen / path;
                const float alpha = std::min({1.f, along / 0.1f, (1 - along) / 0.3f});
                copy.image->SetColor(Engine::Color::White().WithAlpha(std::max(0.f, alpha) * 0.85f));
                break;
            }
            case Motion::Twinkle: {
                const float pulse = 0.5f + 0.5f * std::sin(elapsed * 2 * kPi / copy.speed + copy.phase);
                const Vector2 own = size * (copy.scale * (0.85f + 0.3f * pulse));
                const float bandTop = anchor.y >= 0 ? area.y / 2 : -area.y / 2 + area.y * kTwinkleBand;
                object->SetSize(own);
                object->SetLocalPosition({copy.x * (area.x / 2), bandTop - size.y / 2 - copy.y * area.y * kTwinkleBand, 0});
                copy.image->SetColor(Engine::Color::White().WithAlpha(0.3f + 0.7f * pulse));
                break;
            }
        }
    }
}
