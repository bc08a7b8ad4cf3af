#pragma once
// StretchedPictureCache: regions of textures' kept pixels stretched to the sizes they are
// drawn at, by SDL's own stretch, so that a software frame draws a picture shown at
// another size than its texture's (a card at half size on a meld table, a scaled panel's
// text) with a plain copy instead of stretching it again at every frame, as SDL's
// software renderer does. Entries are found by the texture's identity, the region and
// the size, so a new texture (another theme's card back, repainted faces) never meets
// the stretch of an old one; the least recently used go once the cache holds more than
// its budget of bytes.
#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_map>

struct SDL_Surface;

namespace Engine {

class Texture;

class StretchedPictureCache {
public:
    /// A region of a texture in texels (y down).
    struct Region {
        int x, y, w, h;
    };

    explicit StretchedPictureCache(std::size_t budgetBytes);
    ~StretchedPictureCache();
    StretchedPictureCache(const StretchedPictureCache&) = delete;
    StretchedPictureCache& operator=(const StretchedPictureCache&) = delete;

    /// `region` of the texture's kept pixels stretched to width x height with SDL's
    /// linear filter, as SDL stretches a texture of linear scale mode, in the pixels'
    /// own format; null when
    /// the texture keeps no pixels, the region leaves them or the stretch fails. The
    /// surface stays valid until the next call.
    const SDL_Surface* Stretched(const Texture& texture, Region region, int width, int height);

    std::size_t Bytes() const { return bytes; }
    std::size_t Count() const { return entries.size(); }
    void Clear();

private:
    struct Key {
        std::uint64_t texture;
        Region region;
        int width, height;
        bool operator==(const Key& other) const;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Entry {
        Key key;
        SDL_Surface* pixels;
    };
    void Evict();

    std::size_t budget;
    std::size_t bytes = 0;
    /// Most recently used first.
    std::list<Entry> entries;
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index;
};

}  // namespace Engine
