// Draws a scene's widget tree with an SDL_Renderer.
//
// `build` walks the tree in drawing order (pre-order: a parent before its children, later siblings on
// top) into a list of draw items and returns a signature of that list; `draw` renders the list. The
// backend compares signatures to present only frames that differ. What is drawn:
//  - Images: the sprite (uploaded once from Sprite::pixels, or its vector picture rasterised at the
//    drawn size, and kept in Sprite::texture) or, without
//    one, a rectangle in the colour; tinted by the colour clamped to 0..1; `fillAmount` keeps that
//    share from the left; the object's localRotation turns it about its pivot; a negative scale
//    mirrors it. An object with a playing Animator flashes its images red by the clip's pulse.
//  - Images whose material has a mask (Material::mask, in the top-level canvas's local units): the
//    image's rectangle in its colour with that circle or rectangle left open (a highlight overlay).
//  - Texts through the TextCache, at fontSize × the object's scale, fitted to the object's rectangle
//    (shrunk before they wrap) and placed in it by the anchor, over their plate when they have one.
//  - Number batches: every entry's characters from the text cache's glyph atlas, all in one geometry
//    call, each entry centred in its cell as a centred label would be.
//  - CanvasGroup alphas multiply down the tree; a group at alpha 0 hides its subtree.
//  - A widget that takes no input multiplies the colours of its subtree by its disabledTint.
//  - A Layer lifts its subtree above all items of lower orders (the list is sorted by order, stably);
//    its dim colour, while the object is on screen, fills the whole output just beneath it.
//  - RectMask2D rectangles, and a ScrollRect's viewport for its content, clip what lies below them;
//    nested clips intersect.
// Inactive objects, disabled graphics and whatever lies wholly off screen are not drawn.
//
// Before drawing, the list is walked from the top down: what lies wholly under a later opaque fill (a
// panel over its page, a page over the black of the cleared output) is skipped, and a fill is drawn
// only where no later opaque fill covers it, in a few whole-pixel pieces (a picture or label of which
// one rectangle shows is clipped to it). The software renderer blends a translucent fill pixel by pixel
// in plain C and writes an opaque one past the cache; it copies a picture of one colour in the frame's
// own format several times faster, so there opaque fills are drawn from such pictures (the same
// pixels), and translucent ones are blended into the frame by FrameBlend (the pixels of SDL's blit of
// such a picture).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/sdl/TextCache.h"
#include "engine/media/FontLocator.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class GameObject;
class Scene;
class NumberBatch;
class Sprite;
class Text;

class SceneRenderer {
public:
    struct Stats {
        long draws = 0;            ///< calls of draw()
        long spritesUploaded = 0;  ///< sprite textures created from pixels
        long vectorsRasterised = 0;  ///< vector pictures rasterised (once per picture and drawn size)
        long itemsHidden = 0;      ///< draw items skipped because later opaque fills cover them wholly
    };

    /// Whole output pixels [x0, x1) × [y0, y1), y down.
    struct Box {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool empty() const { return x1 <= x0 || y1 <= y0; }
    };

    SceneRenderer(SDL_Renderer* renderer, FontFile font);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    /// Checks that the font opens; false with a reason otherwise.
    bool init(std::string& error);

    /// Walks `scene` into the draw list for an output of `width` × `height` pixels; returns its signature.
    std::uint64_t build(const Scene& scene, int width, int height);
    /// Clears the output and renders the draw list of the last build (does not present). The list
    /// points into the scene, so build and draw must happen in the same frame.
    void draw();

    std::size_t itemCount() const { return items_.size(); }
    const Stats& stats() const { return stats_; }
    TextCache& texts() { return texts_; }

    /// Draws after which an unused text texture is dropped.
    static constexpr long kTextMaxAge = 120;

private:
    struct Item {
        enum class Kind : std::uint8_t { Fill, Sprite, Text, Hole, Numbers };
        Kind kind = Kind::Fill;
        float x = 0, y = 0, w = 0, h = 0;  ///< output pixels, y down, top-left corner
        float angle = 0;                   ///< degrees clockwise
        float cx = 0, cy = 0;              ///< rotation centre relative to (x, y)
        std::uint8_t r = 255, g = 255, b = 255, a = 255;
        bool flipX = false, flipY = false;
        float share = 1;                   ///< fill amount
        int clip = -1;                     ///< index into clips_, -1: none
        Sprite* sprite = nullptr;
        const Text* text = nullptr;
        std::size_t objectId = 0;
        int pixelSize = 0, wrapWidth = 0, anchor = 0;
        bool circle = false;
        float hx = 0, hy = 0, hw = 0, hh = 0;  ///< hole centre and half sizes (or radius in hw), output pixels
        int layer = 0;                     ///< Layer order; higher orders are drawn after lower ones
        std::uint8_t plate[4] = {0, 0, 0, 0};  ///< a text's plate colour
        float platePad = 0;                ///< its margin around the text, output pixels
        std::uint8_t outline[4] = {0, 0, 0, 0};  ///< a text's outline colour
        float outlinePx = 0;               ///< its width, output pixels
        int minPixels = 0;                 ///< a text is never fitted below this size
        const NumberBatch* numbers = nullptr;  ///< with x, y its object's world position and w, h its scale
    };
    struct ClipRect {
        int x, y, w, h;
    };
    /// What the top-down walk decided for one item of the list.
    struct Plan {
        Box bounds;           ///< every pixel the item may touch
        Box cover;            ///< pixels it paints opaque (empty: none)
        Box shown;            ///< when not empty, the one rectangle of it that shows: drawn clipped to it
        bool drawn = true;
        bool pieces = false;  ///< a fill drawn as pieces_[first, first + count)
        int first = 0, count = 0;
        TextCache::Rendered text;  ///< a label's texture, and where it goes
        Box textAt;
    };
    struct Context;

    void visit(const GameObject& object, const Context& parent);
    static int textPixels(int fontSize, const Context& ctx);
    void emitItem(Item item);
    struct SpriteImage {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;  ///< the texture's size
    };
    /// The sprite's texture for drawing it `drawnW` × `drawnH` output pixels large.
    SpriteImage spriteTexture(Sprite& sprite, float drawnW, float drawnH);
    /// Plans every item of the list (see the top of this file) and the clear beneath them.
    void plan();
    /// Appends to pieces_ what of `box` none of `over` covers, in a few pieces: a cover that
    /// would cut it into more is left out (the fill is drawn under it).
    void subtract(const Box& box, const std::vector<Box>& over);
    void fillPieces(const Box* boxes, int count, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);
    /// Blends a translucent fill's pieces straight into the software renderer's frame (engine/backend/sdl/
    /// FrameBlend.h), within the clip; false where SDL must draw it.
    bool blendIntoFrame(const Box* boxes, int count, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);
    /// A picture of one colour at least `w` × `h` large (software renderer only); nullptr in the first
    /// frame that fills with the colour and when every kept one is in use by this frame.
    SDL_Texture* solid(std::uint8_t r, std::uint8_t g, std::uint8_t b, int w, int h);
    /// Makes the picture of `rgb` (0xRRGGBB) and keeps it last in solids_; false when SDL cannot.
    bool makeSolid(std::uint32_t rgb, int w, int h);
    void drawHole(const Item& item);
    void drawNumbers(const Item& item);

    SDL_Renderer* renderer_;
    TextCache texts_;
    std::shared_ptr<int> alive_;  ///< sprite textures check this before destroying themselves
    SDL_Texture* white_ = nullptr;
    std::vector<Item> items_;
    std::vector<SDL_Vertex> numberVertices_;  ///< reused by drawNumbers
    std::vector<int> numberIndices_;
    std::vector<ClipRect> clips_;
    std::vector<Plan> plans_;            ///< one per item, made by plan()
    std::vector<Box> pieces_;            ///< the fills' visible pieces; the clear's come last
    int clearFirst_ = 0, clearCount_ = 0;
    std::vector<Box> occluders_, work_, next_;  ///< reused by plan() and subtract()
    std::vector<Box> holeBoxes_;                 ///< reused by drawHole()
    struct Solid {
        std::uint32_t rgb = 0;
        int w = 0, h = 0;
        SDL_Texture* texture = nullptr;  ///< nullptr: seen in one frame, not made yet
        long used = 0;                   ///< the frame that last filled with it
    };
    std::vector<Solid> solids_;
    std::uint32_t solidFormat_ = 0;  ///< the output's pixel format when fills use solids_
    struct ScrollClip {
        const GameObject* content;
        float x0, y0, x1, y1;
    };
    std::vector<ScrollClip> scrollClips_;
    int width_ = 0, height_ = 0;
    std::uint64_t hash_ = 0;
    bool layered_ = false;  ///< some item of this build lies above layer 0
    int layerNow_ = 0;      ///< the layer of the items being emitted
    Stats stats_;
};

}  // namespace engine
