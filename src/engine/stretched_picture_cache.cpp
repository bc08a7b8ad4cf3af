/*
 * Looks up a stretched surface by texture id, region and target size, and has SDL make it only on
 * a miss. The list owns the surfaces in order of use, and the index points into its nodes, so both
 * must change together. The byte total follows each insertion and removal, and eviction frees from
 * the list's back.
 */
#include "engine/stretched_picture_cache.h"

#include <SDL.h>

#include "engine/picture.h"

namespace Engine {

bool StretchedPictureCache::Key::operator==(const Key& other) const {
    return texture == other.texture && region.x == other.region.x && region.y == other.region.y &&
           region.w == other.region.w && region.h == other.region.h && width == other.width && height == other.height;
}

std::size_t StretchedPictureCache::KeyHash::operator()(const Key& key) const {
    std::uint64_t hash = key.texture * 0x9E3779B97F4A7C15ull;
    for (int part : {key.region.x, key.region.y, key.region.w, key.region.h, key.width, key.height}) {
        hash = (hash ^ static_cast<std::uint32_t>(part)) * 0x100000001B3ull;
    }
    // Multiplication carries differences only towards higher bits, so the high bits are folded
    // back into the low ones.
    return static_cast<std::size_t>(hash ^ (hash >> 29));
}

StretchedPictureCache::StretchedPictureCache(std::size_t budgetBytes) : budget(budgetBytes) {}

StretchedPictureCache::~StretchedPictureCache() { Clear(); }

void StretchedPictureCache::Clear() {
    for (Entry& entry : entries) SDL_FreeSurface(entry.pixels);
    entries.clear();
    index.clear();
    bytes = 0;
}

const SDL_Surface* StretchedPictureCache::Stretched(const Texture& texture, Region region, int width, int height) {
    const SDL_Surface* pixels = texture.Pixels();
    // The region may touch the far edge but not cross it: in pixels 100 wide, x 60 with w 40
    // passes and w 41 gives null.
    if (!pixels || width <= 0 || height <= 0 || region.w <= 0 || region.h <= 0 || region.x < 0 || region.y < 0 ||
        region.x + region.w > pixels->w || region.y + region.h > pixels->h) {
        return nullptr;
    }
    const Key key{texture.Id(), region, width, height};
    if (auto found = index.find(key); found != index.end()) {
        // Splicing relinks the node without copying it, so the iterator stored in the index stays
        // valid.
        entries.splice(entries.begin(), entries, found->second);
        return found->second->pixels;
    }
    SDL_Surface* stretched = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, pixels->format->format);
    if (!stretched) return nullptr;
    SDL_Rect source{region.x, region.y, region.w, region.h};
    // SDL's stretch reads the source without changing it.
    if (SDL_SoftStretchLinear(const_cast<SDL_Surface*>(pixels), &source, stretched, nullptr) != 0) {
        SDL_FreeSurface(stretched);
        return nullptr;
    }
    entries.push_front(Entry{key, stretched});
    index.emplace(key, entries.begin());
    bytes += static_cast<std::size_t>(stretched->pitch) * static_cast<std::size_t>(height);
    // Runs after the new entry is at the front, so the surface about to be returned is not the one
    // freed.
    Evict();
    return stretched;
}

void StretchedPictureCache::Evict() {
    // The newest entry stays even when it alone is over the budget: it is drawn now.
    while (bytes > budget && entries.size() > 1) {
        Entry& oldest = entries.back();
        bytes -= static_cast<std::size_t>(oldest.pixels->pitch) * static_cast<std::size_t>(oldest.pixels->h);
        // The key lives in the list node, so the index entry must go before pop_back destroys it.
        index.erase(oldest.key);
        SDL_FreeSurface(oldest.pixels);
        entries.pop_back();
    }
}

}  // namespace Engine
