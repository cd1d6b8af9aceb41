#include "engine/backend/sdl/SceneRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <span>
#include <utility>

#include "engine/backend/sdl/FrameBlend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Utf8.h"
#include "engine/media/Animator.h"
#include "engine/media/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layer.h"
#include "engine/ui/NumberBatch.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

/// A sprite's textures as kept in Sprite::texture: one for a picture of pixels, one per drawn size (the
/// last few) for a vector picture. It destroys them only while the renderer that made them lives: a
/// renderer destroys its own textures when it goes.
struct SpriteTexture {
    // One texture and the size it was made for; for a vector picture that is the rounded size, not
    // the drawn one.
    struct Size {
        int w = 0, h = 0;
        SDL_Texture* texture = nullptr;
        long used = 0;  ///< the draw that last used it
    };
    std::vector<Size> sizes;
    // Watches the alive_ of the renderer that made the textures. Once it has expired they belong
    // to SDL's cleanup of the renderer, and destroying them here would free them twice.
    std::weak_ptr<int> owner;
    ~SpriteTexture() {
        if (!owner.expired())
            for (Size& s : sizes) SDL_DestroyTexture(s.texture);
    }
};

/// Vector pictures are rasterised at the drawn size rounded up to 4 pixels, so a picture that grows or
/// shrinks a little is scaled, not rasterised again; a few sizes are kept per picture.
constexpr int kVectorStep = 4;
// A fifth size takes the place of the one that has gone unused the longest.
constexpr std::size_t kVectorSizesKept = 4;

Color tinted(const Color& c, const Color& tint) { return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a}; }

// Rounds to the nearest step: 0.5 becomes 128, and an alpha below about 0.002 becomes 0, which
// visit() takes as invisible.
std::uint8_t channel(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

/// A fill's pieces beyond this many are not worth their calls: the fill is drawn whole.
constexpr std::size_t kMaxPieces = 12;
/// The clip drawn with, while it is an item's own visible rectangle (not one of clips_).
constexpr int kNarrowed = -2;
/// Pictures of one colour kept for fills (a screen uses a few dozen colours).
constexpr std::size_t kSolidsKept = 48;

using Box = SceneRenderer::Box;

/// The pixels SDL's software renderer fills for a rectangle in output pixels: its corner and size cut to
/// whole pixels, at least one pixel large. Fills are drawn at these whole pixels on every renderer, so
/// what one covers is exact.
Box pixelBox(float x, float y, float w, float h) {
    // The size is cut by itself, not the far edge: x 10.7 with w 20.9 covers 10 to 30, though 10.7
    // + 20.9 is 31.6. A height of 0.3 still covers one row.
    int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
    return {x0, y0, x0 + std::max(static_cast<int>(w), 1), y0 + std::max(static_cast<int>(h), 1)};
}
SDL_Rect rectOf(const Box& b) { return {b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0}; }
/// A label's plate: its text's pixels and a margin around them.
Box plateBox(const Box& text, float pad) {
    return pixelBox(static_cast<float>(text.x0) - pad, static_cast<float>(text.y0) - pad,
                    static_cast<float>(text.x1 - text.x0) + 2 * pad, static_cast<float>(text.y1 - text.y0) + 2 * pad);
}
// Boxes that do not overlap give one whose end lies before its start, so the result has to be
// tested for being empty before its size means anything.
Box meet(const Box& a, const Box& b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}
long area(const Box& b) { return static_cast<long>(b.x1 - b.x0) * (b.y1 - b.y0); }
// Equal boxes count as within, so a fill of exactly the same size hides the one below.
bool within(const Box& inner, const Box& outer) {
    return inner.x0 >= outer.x0 && inner.y0 >= outer.y0 && inner.x1 <= outer.x1 && inner.y1 <= outer.y1;
}
/// Every pixel a rectangle of output pixels may touch, turned by `angle` degrees about its centre.
Box reach(float x, float y, float w, float h, float angle) {
    if (angle != 0) {
        float cx = x + w / 2, cy = y + h / 2, r = std::sqrt(w * w + h * h) / 2;
        x = cx - r, y = cy - r, w = h = 2 * r;
    }
    // One pixel more on each side leaves room for the renderer's own rounding: a left edge at 10.5
    // gives 9.
    return {static_cast<int>(std::floor(x)) - 1, static_cast<int>(std::floor(y)) - 1, static_cast<int>(std::ceil(x + w)) + 1,
            static_cast<int>(std::ceil(y + h)) + 1};
}

/// The eight directions a text's outline is drawn in, and the one place of the text itself.
constexpr std::array<std::pair<float, float>, 8> kOutlineOffsets{
    {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};
constexpr std::array<std::pair<float, float>, 1> kNoOffset{{{0, 0}}};

/// An outline's width in output pixels at scale `scale`: at least one pixel when it is drawn at all.
float outlinePixels(const Outline& outline, float scale) {
    if (outline.color.a <= 0 || outline.width <= 0) return 0;
    return std::max(1.0f, std::round(outline.width * scale));
}

}  // namespace

struct SceneRenderer::Context {
    float px = 0, py = 0;  ///< world position
    float sx = 1, sy = 1;  ///< world scale
    float alpha = 1;
    Color tint;  ///< disabled widgets' tints, multiplied down the tree
    bool clipped = false;
    float c0 = 0, c1 = 0, c2 = 0, c3 = 0;  ///< clip in world pixels: left, bottom, right, top
    int clip = -1;
    float canvasX = 0, canvasY = 0, canvasSx = 1, canvasSy = 1;
    int depth = 0;
    int layer = 0;  ///< Layer order the subtree is drawn at
    int minText = 0;  ///< the canvas's smallest text, pixels
};

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, FontFile font)
    : renderer_(renderer), texts_(renderer, std::move(font)), alive_(std::make_shared<int>(0)) {}

// Must run while the SDL renderer still exists, as white_ and the colour pictures are destroyed
// here by hand.
SceneRenderer::~SceneRenderer() {
    alive_.reset();  // sprite textures outlive us in the resource cache; SDL frees them with the renderer
    if (white_) SDL_DestroyTexture(white_);
    for (Solid& solid : solids_)
        if (solid.texture) SDL_DestroyTexture(solid.texture);
}

bool SceneRenderer::init(std::string& error) {
    if (!texts_.check(error)) return false;
    white_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (!white_) {
        error = std::string("无法创建纹理: ") + SDL_GetError();
        return false;
    }
    // The one white pixel is stretched and coloured for turned fills, which SDL's rectangle fills
    // cannot draw.
    const std::uint8_t px[4] = {255, 255, 255, 255};
    SDL_UpdateTexture(white_, nullptr, px, 4);
    SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
    // Fills as pictures of one colour: only for the software renderer drawing into a window's 32-bit
    // frame without alpha, where SDL's copy and constant-alpha blend of a picture of the frame's own
    // format are several times faster than its fills.
    SDL_RendererInfo info;
    // A renderer without a window, or one not drawing in software, keeps to SDL's fills:
    // fillPieces() asks for colour pictures only when solidFormat_ is nonzero.
    SDL_Window* window = SDL_RenderGetWindow(renderer_);
    if (window && SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE)) {
        std::uint32_t format = SDL_GetWindowPixelFormat(window);
        if (SDL_BYTESPERPIXEL(format) == 4 && !SDL_ISPIXELFORMAT_ALPHA(format) && !SDL_ISPIXELFORMAT_INDEXED(format))
            solidFormat_ = format;
    }
    return true;
}

// The items keep bare pointers to the scene's texts, number batches and sprites, so draw() may be
// called only while those still live; a changed tree needs a new build().
std::uint64_t SceneRenderer::build(const Scene& scene, int width, int height) {
    width_ = width;
    height_ = height;
    items_.clear();
    clips_.clear();
    scrollClips_.clear();
    hash_ = 1469598103934665603ull;
    // Multiplying after each xor makes the hash depend on the order of the values too, so two
    // differing items that change places change it.
    auto mix = [this](std::uint64_t v) { hash_ = (hash_ ^ v) * 1099511628211ull; };
    mix(static_cast<std::uint64_t>(width));
    mix(static_cast<std::uint64_t>(height));

    const GameObject& root = scene.root();
    // The root gives only its position and scale: its components are not looked at, and its
    // children are visited at depth 1.
    Context base;
    base.px = root.transform().localPosition.x;
    base.py = root.transform().localPosition.y;
    base.sx = root.transform().localScale.x;
    base.sy = root.transform().localScale.y;
    layered_ = false;
    for (auto& child : root.children()) visit(*child, base);
    // The stable sort keeps tree order among items of one layer, and their clip indices stay valid
    // because clips_ is not reordered. The hash was taken in tree order with each item's layer in
    // it, so a changed layer still shows.
    if (layered_)
        std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) { return a.layer < b.layer; });
    return hash_;
}

void SceneRenderer::emitItem(Item item) {
    auto mix = [this](std::uint64_t v) { hash_ = (hash_ ^ v) * 1099511628211ull; };
    auto mixf = [&](float f) {
        std::uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        mix(bits);
    };
    item.layer = layerNow_;
    mix(static_cast<std::uint64_t>(item.kind) | static_cast<std::uint64_t>(static_cast<std::uint32_t>(item.layer)) << 8);
    mixf(item.x), mixf(item.y), mixf(item.w), mixf(item.h), mixf(item.angle), mixf(item.share);
    mix((std::uint64_t{item.r} << 24) | (std::uint64_t{item.g} << 16) | (std::uint64_t{item.b} << 8) | item.a);
    mix((item.flipX ? 1u : 0u) | (item.flipY ? 2u : 0u) | (item.circle ? 4u : 0u));
    if (item.clip >= 0) {
        const ClipRect& c = clips_[static_cast<std::size_t>(item.clip)];
        mix((static_cast<std::uint64_t>(static_cast<std::uint32_t>(c.x)) << 32) | static_cast<std::uint32_t>(c.y));
        mix((static_cast<std::uint64_t>(static_cast<std::uint32_t>(c.w)) << 32) | static_cast<std::uint32_t>(c.h));
    }
    mix(reinterpret_cast<std::uintptr_t>(item.sprite));
    if (item.text) {
        mix(reinterpret_cast<std::uintptr_t>(item.text));
        mix(item.objectId);
        mix(item.text->revision());
        mix(static_cast<std::uint64_t>(item.pixelSize) << 32 | static_cast<std::uint32_t>(item.wrapWidth));
        mix(static_cast<std::uint64_t>(item.minPixels));
        std::uint32_t plate;
        std::memcpy(&plate, item.plate, sizeof plate);
        mix(plate);
        mixf(item.platePad);
        std::uint32_t outline;
        std::memcpy(&outline, item.outline, sizeof outline);
        mix(outline);
        mixf(item.outlinePx);
    }
    if (item.kind == Item::Kind::Hole) mixf(item.hx), mixf(item.hy), mixf(item.hw), mixf(item.hh);
    if (item.numbers) {
        mix(reinterpret_cast<std::uintptr_t>(item.numbers));
        mix(item.objectId);
        mix(item.numbers->revision());
        mix(static_cast<std::uint64_t>(item.pixelSize));
    }
    items_.push_back(item);
}

void SceneRenderer::visit(const GameObject& object, const Context& parent) {
    if (!object.activeSelf() || object.destroyPending()) return;
    const RectTransform& t = object.transform();
    Context ctx = parent;
    ctx.px = parent.px + t.localPosition.x * parent.sx;
    ctx.py = parent.py + t.localPosition.y * parent.sy;
    ctx.sx = parent.sx * t.localScale.x;
    ctx.sy = parent.sy * t.localScale.y;
    ctx.depth = parent.depth + 1;
    if (ctx.depth == 1) {  // a top-level object: the canvas whose local units effects are given in
        ctx.canvasX = ctx.px, ctx.canvasY = ctx.py, ctx.canvasSx = ctx.sx, ctx.canvasSy = ctx.sy;
    }

    float w = t.size.x * std::fabs(ctx.sx);
    float h = t.size.y * std::fabs(ctx.sy);
    float left = ctx.px - t.pivot.x * w;
    float bottom = ctx.py - t.pivot.y * h;

    const Animator* animator = nullptr;
    const ScrollRect* scroll = nullptr;
    const Layer* layer = nullptr;
    bool mask = false;
    for (auto& c : object.components()) {
        Component* comp = c.get();
        if (!comp->enabled) continue;
        if (auto* g = dynamic_cast<const CanvasGroup*>(comp)) ctx.alpha *= g->alpha;
        else if (dynamic_cast<const RectMask2D*>(comp)) mask = true;
        else if (auto* s = dynamic_cast<const ScrollRect*>(comp)) scroll = s;
        else if (auto* a = dynamic_cast<const Animator*>(comp)) animator = a;
        else if (auto* l = dynamic_cast<const Layer*>(comp)) layer = l;
        else if (auto* scaler = dynamic_cast<const CanvasScaler*>(comp)) ctx.minText = scaler->minimumTextPixels;
        if (auto* widget = dynamic_cast<const Selectable*>(comp); widget && widget->disabledTint != Color{} && !widget->IsInteractable()) {
            const Color& d = widget->disabledTint;
            ctx.tint = {ctx.tint.r * d.r, ctx.tint.g * d.g, ctx.tint.b * d.b, ctx.tint.a * d.a};
        }
    }
    if (ctx.alpha <= 0) return;
    if (layer) {
        ctx.layer = layer->order;
        layered_ = true;
    }
    layerNow_ = ctx.layer;

    auto clipTo = [&](float x0, float y0, float x1, float y1) {
        if (ctx.clipped) {
            x0 = std::max(x0, ctx.c0), y0 = std::max(y0, ctx.c1), x1 = std::min(x1, ctx.c2), y1 = std::min(y1, ctx.c3);
        }
        ctx.clipped = true;
        ctx.c0 = x0, ctx.c1 = y0, ctx.c2 = std::max(x0, x1), ctx.c3 = std::max(y0, y1);
        int l = static_cast<int>(std::lround(ctx.c0)), r = static_cast<int>(std::lround(ctx.c2));
        int top = height_ - static_cast<int>(std::lround(ctx.c3)), bot = height_ - static_cast<int>(std::lround(ctx.c1));
        clips_.push_back({l, top, r - l, bot - top});
        ctx.clip = static_cast<int>(clips_.size()) - 1;
        return r > l && bot > top;
    };
    for (const ScrollClip& sc : scrollClips_)
        if (sc.content == &object && !clipTo(sc.x0, sc.y0, sc.x1, sc.y1)) return;
    if (mask && !clipTo(left, bottom, left + w, bottom + h)) return;

    // Output rectangle (y down) and whether any of it can be seen.
    float x = left, y = static_cast<float>(height_) - (bottom + h);
    float angle = -t.localRotation;
    auto visible = [&](float ix, float iy, float iw, float ih) {
        float x0 = ix, y0 = iy, x1 = ix + iw, y1 = iy + ih;
        if (angle != 0) {
            float cx = ix + iw / 2, cy = iy + ih / 2, r = std::sqrt(iw * iw + ih * ih) / 2 + 1;
            x0 = cx - r, x1 = cx + r, y0 = cy - r, y1 = cy + r;
        }
        float vx0 = 0, vy0 = 0, vx1 = static_cast<float>(width_), vy1 = static_cast<float>(height_);
        if (ctx.clip >= 0) {
            const ClipRect& c = clips_[static_cast<std::size_t>(ctx.clip)];
            vx0 = static_cast<float>(c.x), vy0 = static_cast<float>(c.y);
            vx1 = static_cast<float>(c.x + c.w), vy1 = static_cast<float>(c.y + c.h);
        }
        return x1 > vx0 && x0 < vx1 && y1 > vy0 && y0 < vy1;
    };

    if (layer && layer->dim.a > 0 && x < static_cast<float>(width_) && x + w > 0 && y < static_cast<float>(height_) &&
        y + h > 0) {
        Color dim = layer->dim.clamped();
        Item shade;
        shade.r = channel(dim.r), shade.g = channel(dim.g), shade.b = channel(dim.b), shade.a = channel(dim.a * ctx.alpha);
        shade.w = static_cast<float>(width_), shade.h = static_cast<float>(height_);
        emitItem(shade);
    }
    for (auto& c : object.components()) {
        if (!c->enabled) continue;
        if (auto* image = dynamic_cast<const Image*>(c.get())) {
            Color col = tinted(image->color().clamped(), ctx.tint);
            if (animator && animator->playing()) {
                float p = animator->pulse();
                col.g *= 1 - 0.6f * p;
                col.b *= 1 - 0.6f * p;
            }
            Item item;
            item.r = channel(col.r), item.g = channel(col.g), item.b = channel(col.b), item.a = channel(col.a * ctx.alpha);
            if (item.a == 0 || w <= 0 || h <= 0) continue;
            item.x = x, item.y = y, item.w = w, item.h = h, item.angle = angle;
            item.cx = t.pivot.x * w, item.cy = (1 - t.pivot.y) * h;
            item.flipX = ctx.sx < 0, item.flipY = ctx.sy < 0;
            item.clip = ctx.clip;
            const Material* m = image->material.get();
            if (std::optional<HoleMask> hole = m ? m->mask() : std::nullopt) {
                item.kind = Item::Kind::Hole;
                item.hx = ctx.canvasX + hole->centre.x * ctx.canvasSx;
                item.hy = static_cast<float>(height_) - (ctx.canvasY + hole->centre.y * ctx.canvasSy);
                item.circle = hole->shape == HoleMask::Shape::Circle;
                if (item.circle) {
                    item.hw = item.hh = hole->radius * std::fabs(ctx.canvasSx);
                } else {
                    item.hw = hole->halfSize.x * std::fabs(ctx.canvasSx);
                    item.hh = hole->halfSize.y * std::fabs(ctx.canvasSy);
                }
                item.angle = 0;
                if (visible(x, y, w, h)) emitItem(item);
                continue;
            }
            item.share = std::clamp(image->fillAmount, 0.0f, 1.0f);
            if (item.share <= 0) continue;
            if (image->sprite) {
                if (!image->sprite->pixels && !image->sprite->vector && !image->sprite->texture) continue;
                item.kind = Item::Kind::Sprite;
                item.sprite = image->sprite.get();
            }
            if (visible(x, y, w * item.share, h)) emitItem(item);
        } else if (auto* text = dynamic_cast<const Text*>(c.get())) {
            if (text->text().empty()) continue;
            Item item;
            item.kind = Item::Kind::Text;
            item.r = channel(ctx.tint.r), item.g = channel(ctx.tint.g), item.b = channel(ctx.tint.b);
            item.a = channel(ctx.alpha * ctx.tint.a);
            item.pixelSize = textPixels(text->fontSize(), ctx);
            item.minPixels = ctx.minText;
            if (item.pixelSize <= 0 || item.a == 0) continue;
            item.wrapWidth = text->wrap() && w >= 1 ? static_cast<int>(std::floor(w)) : 0;
            item.text = text;
            item.objectId = object.id();
            if (text->plate.a > 0) {
                Color plate = text->plate.clamped();
                item.plate[0] = channel(plate.r), item.plate[1] = channel(plate.g), item.plate[2] = channel(plate.b);
                item.plate[3] = channel(plate.a * ctx.alpha);
                item.platePad = text->platePadding * std::fabs(ctx.sy);
            }
            if (const float d = outlinePixels(text->outline, std::fabs(ctx.sy)); d > 0) {
                Color edge = text->outline.color.clamped();
                item.outline[0] = channel(edge.r), item.outline[1] = channel(edge.g), item.outline[2] = channel(edge.b);
                item.outline[3] = channel(edge.a * ctx.alpha);
                item.outlinePx = d;
            }
            item.anchor = static_cast<int>(text->alignment());
            item.x = x, item.y = y, item.w = w, item.h = h;
            item.clip = ctx.clip;
            emitItem(item);  // its drawn size is known only once rasterised: plan() culls it then
        } else if (auto* batch = dynamic_cast<const NumberBatch*>(c.get())) {
            if (batch->entries().empty()) continue;
            Color col = tinted(batch->color().clamped(), ctx.tint);
            Item item;
            item.kind = Item::Kind::Numbers;
            item.r = channel(col.r), item.g = channel(col.g), item.b = channel(col.b), item.a = channel(col.a * ctx.alpha);
            item.pixelSize = textPixels(batch->fontSize(), ctx);
            if (item.pixelSize <= 0 || item.a == 0) continue;
            item.numbers = batch;
            item.objectId = object.id();
            item.x = ctx.px, item.y = ctx.py, item.w = ctx.sx, item.h = ctx.sy;
            item.clip = ctx.clip;
            emitItem(item);
        }
    }

    std::size_t scrollMark = scrollClips_.size();
    if (scroll && scroll->content) {
        Rect view = scroll->viewport ? scroll->viewport->transform().worldRect() : Rect{left, bottom, w, h};
        scrollClips_.push_back({scroll->content, view.x, view.y, view.x + view.width, view.y + view.height});
    }
    for (auto& child : object.children()) visit(*child, ctx);
    scrollClips_.resize(scrollMark);
}

/// A font size in pixels at the subtree's scale, not below the canvas's smallest text.
int SceneRenderer::textPixels(int fontSize, const Context& ctx) {
    const int scaled = static_cast<int>(std::lround(static_cast<float>(fontSize) * std::fabs(ctx.sy)));
    return scaled > 0 ? std::max(scaled, ctx.minText) : scaled;
}

// Gives a texture for the sprite at its drawn size, taken from those kept with the sprite or newly
// made. A failure gives an empty result and records nothing, so the next draw tries again.
SceneRenderer::SpriteImage SceneRenderer::spriteTexture(Sprite& sprite, float drawnW, float drawnH) {
    auto held = std::static_pointer_cast<SpriteTexture>(sprite.texture);
    // A texture works only with the renderer that made it, so a holder left by another renderer is
    // replaced by a new one.
    if (!held || held->owner.lock() != alive_) {
        held = std::make_shared<SpriteTexture>();
        held->owner = alive_;
        sprite.texture = held;
    }
    int w = sprite.width, h = sprite.height;
    if (sprite.vector) {
        // Rounds up to a multiple of 4, and to 4 at least: 13.2 becomes 14, then (14 + 3) / 4 * 4
        // = 16.
        auto step = [](float v) { return std::max(kVectorStep, (static_cast<int>(std::ceil(v)) + kVectorStep - 1) / kVectorStep * kVectorStep); };
        w = step(drawnW), h = step(drawnH);
    }
    for (SpriteTexture::Size& s : held->sizes)
        if (s.w == w && s.h == h) {
            s.used = stats_.draws;
            return {s.texture, w, h};
        }

    SDL_Texture* tex = nullptr;
    if (sprite.vector) {
        // The stream reads the sprite's bytes in place, and closing it does not free them. It is
        // closed here because IMG_LoadSizedSVG_RW leaves it open.
        SDL_RWops* rw = SDL_RWFromConstMem(sprite.vector->data(), static_cast<int>(sprite.vector->size()));
        SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
        if (rw) SDL_RWclose(rw);
        if (!surface) return {};
        tex = SDL_CreateTextureFromSurface(renderer_, surface);
        SDL_FreeSurface(surface);
        if (!tex) return {};
        ++stats_.vectorsRasterised;
        // Room is made before the new size is added below, so a vector picture holds no more than
        // kVectorSizesKept textures.
        if (held->sizes.size() >= kVectorSizesKept) {
            auto oldest = std::min_element(held->sizes.begin(), held->sizes.end(),
                                           [](const auto& a, const auto& b) { return a.used < b.used; });
            SDL_DestroyTexture(oldest->texture);
            held->sizes.erase(oldest);
        }
    } else {
        // A buffer shorter than w * h * 4 bytes is refused, as SDL_UpdateTexture would read past
        // its end.
        if (!sprite.pixels || w <= 0 || h <= 0 || sprite.pixels->size() < static_cast<std::size_t>(w) * h * 4)
            return {};
        tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
        if (!tex) return {};
        SDL_UpdateTexture(tex, nullptr, sprite.pixels->data(), w * 4);
        ++stats_.spritesUploaded;
    }
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    held->sizes.push_back({w, h, tex, stats_.draws});
    return {tex, w, h};
}

// Paints the item's rectangle except for the hole. For 800 by 600 with a hole centred at 400, 300
// and half sizes 100 and 50, that is 800 by 250 above and below and 300 by 100 on each side. The
// clamps deal with a hole that sticks out of the rectangle, and add() drops strips without a size.
void SceneRenderer::drawHole(const Item& item) {
    float x0 = item.x, y0 = item.y, x1 = item.x + item.w, y1 = item.y + item.h;
    float top = std::clamp(item.hy - item.hh, y0, y1), bottom = std::clamp(item.hy + item.hh, y0, y1);
    std::vector<Box>& boxes = holeBoxes_;
    boxes.clear();
    auto add = [&](float x, float y, float w, float h) {
        if (w > 0 && h > 0) boxes.push_back(pixelBox(x, y, w, h));
    };
    add(x0, y0, x1 - x0, top - y0);
    add(x0, bottom, x1 - x0, y1 - bottom);
    if (!item.circle) {
        float l = std::clamp(item.hx - item.hw, x0, x1), r = std::clamp(item.hx + item.hw, x0, x1);
        add(x0, top, l - x0, bottom - top);
        add(r, top, x1 - r, bottom - top);
    } else {
        // One row of pixels at a time around the circle.
        for (float row = std::floor(top); row < bottom; row += 1) {
            float y = row + 0.5f - item.hy;
            // Half the circle's width at the middle of the row: radius 10 at a distance of 6 gives
            // 8. A row whose middle misses the circle gets 0 instead of the root of a negative
            // number, and is filled right across.
            float half = item.hw * item.hw - y * y > 0 ? std::sqrt(item.hw * item.hw - y * y) : 0;
            float l = std::clamp(item.hx - half, x0, x1), r = std::clamp(item.hx + half, x0, x1);
            // Rows start at whole pixels while the band need not, so the first and last are cut to
            // what lies between top and bottom.
            float ry = std::max(row, top), rh = std::min(row + 1, bottom) - ry;
            add(x0, ry, l - x0, rh);
            add(r, ry, x1 - r, rh);
        }
    }
    fillPieces(boxes.data(), static_cast<int>(boxes.size()), item.r, item.g, item.b, item.a);
}

void SceneRenderer::drawNumbers(const Item& item) {
    const TextCache::GlyphAtlas* atlas = texts_.atlas(item.pixelSize, NumberBatch::kAlphabet);
    if (!atlas) return;
    const NumberBatch& batch = *item.numbers;
    const float cellW = batch.cellSize.x * std::fabs(item.w), cellH = batch.cellSize.y * std::fabs(item.h);
    const float u = 1.0f / static_cast<float>(atlas->width);
    const SDL_Color tint{item.r, item.g, item.b, item.a};
    const Color edge = batch.outline.color.clamped();
    const SDL_Color edgeTint{channel(edge.r), channel(edge.g), channel(edge.b), channel(edge.a * static_cast<float>(item.a) / 255)};
    const float d = outlinePixels(batch.outline, std::fabs(item.h));
    std::vector<SDL_Vertex>& v = numberVertices_;
    std::vector<int>& index = numberIndices_;
    v.clear();
    index.clear();
    auto quad = [&](float x, float y, float right, float bottom, float u0, float u1, SDL_Color c) {
        const int first = static_cast<int>(v.size());
        v.push_back({{x, y}, c, {u0, 0}});
        v.push_back({{right, y}, c, {u1, 0}});
        v.push_back({{right, bottom}, c, {u1, 1}});
        v.push_back({{x, bottom}, c, {u0, 1}});
        for (int k : {0, 1, 2, 0, 2, 3}) index.push_back(first + k);
    };
    for (const NumberBatch::Entry& e : batch.entries()) {
        const std::string_view text = e.view();
        int textW = 0;
        for (std::size_t i = 0; i < text.size();) textW += atlas->glyph(utf8::next(text, i)).w;
        // The cell's centre in output pixels; the text centred in it, on whole pixels as a label is.
        const float cx = item.x + e.position.x * item.w;
        const float cy = static_cast<float>(height_) - (item.y + e.position.y * item.h);
        const float x0 = static_cast<float>(std::lround(cx - cellW / 2 + (cellW - static_cast<float>(textW)) / 2));
        const float y = static_cast<float>(std::lround(cy - cellH / 2 + (cellH - static_cast<float>(atlas->height)) / 2));
        if (x0 - d > static_cast<float>(width_) || x0 + static_cast<float>(textW) + d < 0 || y - d > static_cast<float>(height_) ||
            y + static_cast<float>(atlas->height) + d < 0)
            continue;
        const float bottom = y + static_cast<float>(atlas->height);
        // The outline first (the glyphs moved round the eight directions), then the glyphs over it.
        for (int pass = d > 0 && edgeTint.a > 0 ? 0 : 1; pass < 2; ++pass) {
            const std::span<const std::pair<float, float>> offsets =
                pass == 0 ? std::span<const std::pair<float, float>>(kOutlineOffsets) : std::span<const std::pair<float, float>>(kNoOffset);
            for (const auto& [ox, oy] : offsets) {
                float x = x0;
                for (std::size_t i = 0; i < text.size();) {
                    const TextCache::GlyphAtlas::Glyph g = atlas->glyph(utf8::next(text, i));
                    if (g.w == 0) continue;
                    const float right = x + static_cast<float>(g.w);
                    const float u0 = static_cast<float>(g.x) * u, u1 = static_cast<float>(g.x + g.w) * u;
                    quad(x + ox * d, y + oy * d, right + ox * d, bottom + oy * d, u0, u1, pass == 0 ? edgeTint : tint);
                    x = right;
                }
            }
        }
    }
    if (!v.empty())
        SDL_RenderGeometry(renderer_, atlas->texture, v.data(), static_cast<int>(v.size()), index.data(),
                           static_cast<int>(index.size()));
}

void SceneRenderer::plan() {
    const Box output{0, 0, width_, height_};
    plans_.assign(items_.size(), Plan{});
    pieces_.clear();
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const Item& item = items_[i];
        Plan& p = plans_[i];
        Box limit = output;
        if (item.clip >= 0) {
            const ClipRect& c = clips_[static_cast<std::size_t>(item.clip)];
            limit = meet(limit, {c.x, c.y, c.x + c.w, c.y + c.h});
        }
        switch (item.kind) {
            case Item::Kind::Fill:
                if (item.angle == 0) {
                    p.bounds = meet(pixelBox(item.x, item.y, item.w * item.share, item.h), limit);
                    p.pieces = true;
                    if (item.a == 255) p.cover = p.bounds;
                } else {
                    p.bounds = meet(reach(item.x, item.y, item.w * item.share, item.h, item.angle), limit);
                }
                break;
            case Item::Kind::Sprite:
                p.bounds = meet(reach(item.x, item.y, item.w * item.share, item.h, item.angle), limit);
                break;
            case Item::Kind::Text: {
                p.text = texts_.get(*item.text, item.objectId, item.pixelSize, item.wrapWidth, stats_.draws,
                                    static_cast<int>(item.w), static_cast<int>(item.h), item.minPixels);
                if (!p.text.texture) {
                    p.drawn = false;
                    continue;
                }
                int hAlign = item.anchor % 3, vAlign = item.anchor / 3;
                float tx = hAlign == 0 ? item.x : hAlign == 1 ? item.x + (item.w - static_cast<float>(p.text.width)) / 2
                                                             : item.x + item.w - static_cast<float>(p.text.width);
                float ty = vAlign == 0 ? item.y : vAlign == 1 ? item.y + (item.h - static_cast<float>(p.text.height)) / 2
                                                             : item.y + item.h - static_cast<float>(p.text.height);
                int x0 = static_cast<int>(std::lround(tx)), y0 = static_cast<int>(std::lround(ty));
                p.textAt = {x0, y0, x0 + p.text.width, y0 + p.text.height};
                const int edge = static_cast<int>(std::ceil(item.outlinePx));
                p.bounds = meet({p.textAt.x0 - edge, p.textAt.y0 - edge, p.textAt.x1 + edge, p.textAt.y1 + edge}, limit);
                if (item.plate[3] > 0) {
                    Box plate = meet(plateBox(p.textAt, item.platePad), limit);
                    p.bounds = {std::min(p.bounds.x0, plate.x0), std::min(p.bounds.y0, plate.y0), std::max(p.bounds.x1, plate.x1),
                                std::max(p.bounds.y1, plate.y1)};
                    if (item.plate[3] == 255) p.cover = plate;
                }
                break;
            }
            case Item::Kind::Hole:
                p.bounds = meet(reach(item.x, item.y, item.w, item.h, 0), limit);
                break;
            case Item::Kind::Numbers:  // its entries lie anywhere
                p.bounds = limit;
                break;
        }
    }

    // From the top down: what later opaque fills cover wholly is not drawn, fills only where they show.
    occluders_.clear();
    for (std::size_t i = items_.size(); i-- > 0;) {
        Plan& p = plans_[i];
        if (!p.drawn) continue;
        bool hidden = p.bounds.empty() ||
                      std::any_of(occluders_.begin(), occluders_.end(), [&](const Box& o) { return within(p.bounds, o); });
        if (hidden) {
            p.drawn = false;
            ++stats_.itemsHidden;
            continue;
        }
        const std::size_t mark = pieces_.size();
        subtract(p.bounds, occluders_);
        if (p.pieces) {
            p.first = static_cast<int>(mark);
            p.count = static_cast<int>(pieces_.size() - mark);
        } else {
            // A picture or label of which one rectangle shows is clipped to it: less to blend.
            if (pieces_.size() == mark + 1 && area(pieces_.back()) < area(p.bounds)) p.shown = pieces_.back();
            pieces_.resize(mark);
        }
        if (!p.cover.empty()) {  // the largest first: they hide the most and cut fills into the fewest pieces
            auto at = std::find_if(occluders_.begin(), occluders_.end(), [&](const Box& o) { return area(o) < area(p.cover); });
            occluders_.insert(at, p.cover);
        }
    }
    clearFirst_ = static_cast<int>(pieces_.size());
    subtract(output, occluders_);
    clearCount_ = static_cast<int>(pieces_.size()) - clearFirst_;
}

// Adds to pieces_ what of box lies outside the boxes in over, as rectangles that do not overlap,
// so a translucent fill is blended once per pixel. A box from 0, 0 to 100, 100 cut by one from 20,
// 30 to 60, 70 leaves 100 by 30 above and below, 20 by 40 on the left and 40 by 40 on the right.
void SceneRenderer::subtract(const Box& box, const std::vector<Box>& over) {
    work_.assign(1, box);
    for (const Box& o : over) {
        next_.clear();
        for (const Box& b : work_) {
            Box m = meet(b, o);
            if (m.empty()) {
                next_.push_back(b);
                continue;
            }
            // What of b lies above, below, left and right of o.
            if (b.y0 < m.y0) next_.push_back({b.x0, b.y0, b.x1, m.y0});
            if (m.y1 < b.y1) next_.push_back({b.x0, m.y1, b.x1, b.y1});
            if (b.x0 < m.x0) next_.push_back({b.x0, m.y0, m.x0, m.y1});
            if (m.x1 < b.x1) next_.push_back({m.x1, m.y0, b.x1, m.y1});
        }
        if (next_.size() > kMaxPieces) continue;  // this one would cut it too finely: drawn over instead
        std::swap(work_, next_);
        if (work_.empty()) break;
    }
    pieces_.insert(pieces_.end(), work_.begin(), work_.end());
}

void SceneRenderer::fillPieces(const Box* boxes, int count, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    if (count <= 0) return;
    if (a < 255 && blendIntoFrame(boxes, count, r, g, b, a)) return;
    SDL_Texture* tex = nullptr;
    if (solidFormat_) {
        int w = 0, h = 0;
        for (int i = 0; i < count; ++i) w = std::max(w, boxes[i].x1 - boxes[i].x0), h = std::max(h, boxes[i].y1 - boxes[i].y0);
        tex = solid(r, g, b, w, h);
    }
    if (tex) {
        SDL_SetTextureBlendMode(tex, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetTextureAlphaMod(tex, a);
        for (int i = 0; i < count; ++i) {
            SDL_Rect dst = rectOf(boxes[i]);
            SDL_Rect src{0, 0, dst.w, dst.h};
            SDL_RenderCopy(renderer_, tex, &src, &dst);
        }
        return;
    }
    // Opaque fills need no blending (much cheaper for the software renderer).
    SDL_SetRenderDrawBlendMode(renderer_, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, r, g, b, a);
    std::array<SDL_Rect, 32> rects;
    for (int i = 0; i < count;) {
        int n = 0;
        for (; n < static_cast<int>(rects.size()) && i < count; ++n, ++i) rects[static_cast<std::size_t>(n)] = rectOf(boxes[i]);
        SDL_RenderFillRects(renderer_, rects.data(), n);
    }
}

bool SceneRenderer::blendIntoFrame(const Box* boxes, int count, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    if (!solidFormat_) return false;
    SDL_Surface* frame = SDL_GetWindowSurface(SDL_RenderGetWindow(renderer_));
    if (!frame || frame->w != width_ || frame->h != height_ || SDL_MUSTLOCK(frame) || !blendsLikeSdl(*frame)) return false;
    SDL_RenderFlush(renderer_);  // what is drawn beneath is in the frame
    Box limit{0, 0, width_, height_};
    if (SDL_RenderIsClipEnabled(renderer_)) {
        SDL_Rect c;
        SDL_RenderGetClipRect(renderer_, &c);
        limit = meet(limit, {c.x, c.y, c.x + c.w, c.y + c.h});
    }
    const Uint32 pixel = SDL_MapRGB(frame->format, r, g, b);
    for (int i = 0; i < count; ++i)
        if (const Box shown = meet(boxes[i], limit); !shown.empty()) blendFill(*frame, rectOf(shown), pixel, a);
    return true;
}

// Gives a picture of the colour at least w by h large, or nullptr when the caller has to fill
// instead. An entry without a texture only notes that the colour was asked for, how large, and in
// which draw.
SDL_Texture* SceneRenderer::solid(std::uint8_t r, std::uint8_t g, std::uint8_t b, int w, int h) {
    const std::uint32_t rgb = (std::uint32_t{r} << 16) | (std::uint32_t{g} << 8) | b;
    auto found = std::find_if(solids_.begin(), solids_.end(), [&](const Solid& s) { return s.rgb == rgb; });
    if (found != solids_.end() && found->texture && found->w >= w && found->h >= h) {
        found->used = stats_.draws;
        return found->texture;
    }
    // A colour gets its picture from the second frame that fills with it on: making one costs more than
    // SDL's fill, and the first frame of a window (or of a new screen) is not held up by it.
    if (found != solids_.end() && !found->texture && found->used == stats_.draws) return nullptr;
    if (found != solids_.end()) {  // seen before, or too small: made as large as both
        // Taking the larger of both keeps two fills of different shape from replacing each other's
        // picture in turn: 100 by 20 and 30 by 200 come to share one of 100 by 200.
        w = std::max(w, found->w), h = std::max(h, found->h);
        if (found->texture) SDL_DestroyTexture(found->texture);
        solids_.erase(found);
        // makeSolid() adds the new entry at the end, where back() finds it. Should it fail, the
        // colour has no entry left and starts again as unseen.
        if (!makeSolid(rgb, w, h)) return nullptr;
        return solids_.back().texture;
    }
    if (solids_.size() >= kSolidsKept) {
        auto oldest = std::min_element(solids_.begin(), solids_.end(), [](const Solid& x, const Solid& y) { return x.used < y.used; });
        if (oldest->used == stats_.draws) return nullptr;  // all in use by this frame: fill the rest
        if (oldest->texture) SDL_DestroyTexture(oldest->texture);
        solids_.erase(oldest);
    }
    solids_.push_back({rgb, w, h, nullptr, stats_.draws});
    return nullptr;
}

bool SceneRenderer::makeSolid(std::uint32_t rgb, int w, int h) {
    // SDL copies rows of a picture whose pitch is a multiple of 16 bytes with stores that bypass the
    // cache, which makes the copy, and every blend that then reads the frame, several times slower.
    if (w % 4 == 0) ++w;
    SDL_PixelFormat* format = SDL_AllocFormat(solidFormat_);
    if (!format) return false;
    const Uint32 pixel = SDL_MapRGB(format, static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb));
    SDL_FreeFormat(format);
    SDL_Texture* tex = SDL_CreateTexture(renderer_, solidFormat_, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (!tex) return false;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(tex, nullptr, &pixels, &pitch) != 0) {
        SDL_DestroyTexture(tex);
        return false;
    }
    // Rows are stepped by the pitch SDL reports, which can be larger than w * 4.
    for (int y = 0; y < h; ++y) std::fill_n(reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + y * pitch), w, pixel);
    SDL_UnlockTexture(tex);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    solids_.push_back({rgb, w, h, tex, stats_.draws});
    return true;
}

void SceneRenderer::draw() {
    ++stats_.draws;
    plan();
    SDL_RenderSetClipRect(renderer_, nullptr);
    fillPieces(pieces_.data() + clearFirst_, clearCount_, 0, 0, 0, 255);  // the black no item covers
    int clip = -1;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const Item& item = items_[i];
        const Plan& p = plans_[i];
        if (!p.drawn) continue;
        if (!p.shown.empty()) {
            SDL_Rect r = rectOf(p.shown);
            SDL_RenderSetClipRect(renderer_, &r);
            clip = kNarrowed;
        } else if (item.clip != clip) {
            clip = item.clip;
            if (clip < 0) {
                SDL_RenderSetClipRect(renderer_, nullptr);
            } else {
                const ClipRect& c = clips_[static_cast<std::size_t>(clip)];
                SDL_Rect r{c.x, c.y, c.w, c.h};
                SDL_RenderSetClipRect(renderer_, &r);
            }
        }
        int flip = (item.flipX ? SDL_FLIP_HORIZONTAL : 0) | (item.flipY ? SDL_FLIP_VERTICAL : 0);
        SDL_FPoint centre{item.cx, item.cy};
        switch (item.kind) {
            case Item::Kind::Fill: {
                if (p.pieces) {
                    fillPieces(pieces_.data() + p.first, p.count, item.r, item.g, item.b, item.a);
                } else if (white_) {
                    SDL_FRect dst{item.x, item.y, item.w * item.share, item.h};
                    SDL_SetTextureColorMod(white_, item.r, item.g, item.b);
                    SDL_SetTextureAlphaMod(white_, item.a);
                    SDL_RenderCopyExF(renderer_, white_, nullptr, &dst, item.angle, &centre, SDL_FLIP_NONE);
                }
                break;
            }
            case Item::Kind::Sprite: {
                SpriteImage image = spriteTexture(*item.sprite, item.w, item.h);
                SDL_Texture* tex = image.texture;
                if (!tex) break;
                SDL_SetTextureColorMod(tex, item.r, item.g, item.b);
                SDL_SetTextureAlphaMod(tex, item.a);
                SDL_Rect src{0, 0, std::max(1, static_cast<int>(std::lround(static_cast<float>(image.w) * item.share))),
                             image.h};
                SDL_FRect dst{item.x, item.y, item.w * item.share, item.h};
                SDL_RenderCopyExF(renderer_, tex, &src, &dst, item.angle, &centre, static_cast<SDL_RendererFlip>(flip));
                break;
            }
            case Item::Kind::Text: {
                if (item.plate[3] > 0) {
                    Box plate = plateBox(p.textAt, item.platePad);
                    fillPieces(&plate, 1, item.plate[0], item.plate[1], item.plate[2], item.plate[3]);
                }
                SDL_Rect dst = rectOf(p.textAt);
                if (item.outline[3] > 0) {  // the text moved round the eight directions, in the outline's colour
                    SDL_SetTextureColorMod(p.text.texture, item.outline[0], item.outline[1], item.outline[2]);
                    SDL_SetTextureAlphaMod(p.text.texture, item.outline[3]);
                    const int d = static_cast<int>(item.outlinePx);
                    for (const auto& [ox, oy] : kOutlineOffsets) {
                        SDL_Rect moved{dst.x + static_cast<int>(ox) * d, dst.y + static_cast<int>(oy) * d, dst.w, dst.h};
                        SDL_RenderCopy(renderer_, p.text.texture, nullptr, &moved);
                    }
                }
                SDL_SetTextureColorMod(p.text.texture, item.r, item.g, item.b);
                SDL_SetTextureAlphaMod(p.text.texture, item.a);
                SDL_RenderCopy(renderer_, p.text.texture, nullptr, &dst);
                break;
            }
            case Item::Kind::Hole:
                drawHole(item);
                break;
            case Item::Kind::Numbers:
                drawNumbers(item);
                break;
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    texts_.evict(stats_.draws, kTextMaxAge);
    std::erase_if(solids_, [&](const Solid& solid) {
        if (stats_.draws - solid.used <= kTextMaxAge) return false;
        if (solid.texture) SDL_DestroyTexture(solid.texture);
        return true;
    });
}

}  // namespace engine
