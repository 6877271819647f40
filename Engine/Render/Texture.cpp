/*
 * Holds pixels on the CPU and uploads them when a context first binds the texture, when the
 * context changes, or after SetPixels. Painted textures start with no pixels: Pixels() runs the
 * stored m_repaint function on demand, and LetGo frees the copy again after an upload. An empty
 * m_pixels together with a set m_repaint therefore means "paint when asked". Mipmap levels are
 * textures of their own, each made from the level above, and follow the same cycle.
 */
#include "Engine/Render/Texture.h"

#include <algorithm>
#include <cmath>

#include "Engine/Log/Log.h"

namespace Velmora::Engine {

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba)
    : m_width(width > 0 ? width : 0), m_height(height > 0 ? height : 0), m_pixels(std::move(rgba)) {
    // Computed from the clamped members, so a negative dimension gives an empty texture. The
    // resize below also cuts a buffer that is too long.
    size_t want = static_cast<size_t>(m_width) * static_cast<size_t>(m_height) * 4;
    if (m_pixels.size() != want) {
        Log::Warning("[Texture] pixel buffer size does not match " + std::to_string(m_width) + "x" +
                     std::to_string(m_height) + "; padded with transparent pixels");
        m_pixels.resize(want, 0);
    }
    Inspect();
}

// Leaves m_pixels empty without a warning and skips Inspect, so m_solidWhite stays false.
Texture::Texture(int width, int height, Unpainted) : m_width(width > 0 ? width : 0), m_height(height > 0 ? height : 0) {}

std::shared_ptr<Texture> Texture::Painted(int width, int height, std::function<Image()> paint, std::string name) {
    // The constructor is private, which rules out make_shared.
    std::shared_ptr<Texture> texture(new Texture(width, height, Unpainted{}));
    const int w = texture->m_width, h = texture->m_height;
    if (w == 0 || h == 0) return texture;
    // Captures the size by value and not the texture, so the stored function neither keeps its
    // owner alive nor points back at it.
    texture->m_repaint = [w, h, paint = std::move(paint), name = std::move(name)] {
        const Image image = paint ? paint() : Image();
        const std::size_t rowBytes = static_cast<std::size_t>(w) * 4;
        if (image.Width() == w && image.Height() == h) {
            const std::uint8_t* b = image.Bytes();
            return std::vector<std::uint8_t>(b, b + rowBytes * static_cast<std::size_t>(h));
        }
        Log::Warning("[Texture] painted " + (name.empty() ? std::string("art") : name) + " is " + std::to_string(image.Width()) + "x" +
                     std::to_string(image.Height()) + ", not the " + std::to_string(w) + "x" + std::to_string(h) +
                     " announced; fitted with transparent pixels");
        // Row by row, so a wrong width does not shear the picture.
        std::vector<std::uint8_t> fitted(rowBytes * static_cast<std::size_t>(h), 0);
        // Only the overlap is copied: a 6 × 2 image for an announced 4 × 4 gives the left 4
        // columns of 2 rows, and the lower 2 rows stay transparent.
        const int copyW = std::min(w, image.Width()), copyH = std::min(h, image.Height());
        for (int y = 0; y < copyH; ++y) {
            const std::uint8_t* from = image.Bytes() + static_cast<std::size_t>(y) * static_cast<std::size_t>(image.Width()) * 4;
            std::copy(from, from + static_cast<std::size_t>(copyW) * 4, fitted.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * rowBytes));
        }
        return fitted;
    };
    return texture;
}

void Texture::Inspect() {
    // An empty texture does not count as white, and the first byte other than 255 settles the
    // answer.
    m_solidWhite = !m_pixels.empty();
    for (std::uint8_t b : m_pixels)
        if (b != 255) {
            m_solidWhite = false;
            return;
        }
}

// The context may already be gone when a texture outlives it, so nothing is released here: the backend frees
// its textures when it closes.
Texture::~Texture() = default;

std::shared_ptr<Texture> Texture::Create(int width, int height, const std::uint8_t* rgba) {
    size_t n = static_cast<size_t>(width > 0 ? width : 0) * static_cast<size_t>(height > 0 ? height : 0) * 4;
    std::vector<std::uint8_t> px(n, 0);
    // A null pointer leaves the texture transparent; otherwise `rgba` must hold at least n bytes.
    if (rgba) px.assign(rgba, rgba + n);
    return std::make_shared<Texture>(width, height, std::move(px));
}

std::shared_ptr<Texture> Texture::Solid(int width, int height, Color c) {
    std::vector<std::uint8_t> px(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    for (size_t i = 0; i < px.size(); i += 4) {
        px[i] = c.R8();
        px[i + 1] = c.G8();
        px[i + 2] = c.B8();
        px[i + 3] = c.A8();
    }
    return std::make_shared<Texture>(width, height, std::move(px));
}

void Texture::SetPixels(std::vector<std::uint8_t> rgba) {
    const size_t want = static_cast<size_t>(m_width) * static_cast<size_t>(m_height) * 4;
    if (rgba.size() != want) {
        Log::Warning("[Texture] SetPixels with a buffer of the wrong size ignored");
        return;
    }
    // Without this, LetGo would drop the new pixels after the upload and the old painter would
    // bring back the old picture.
    m_repaint = nullptr;
    m_pixels = std::move(rgba);
    m_dirty = true;
    // The levels were averaged from the old pixels; Bind makes them again when one is asked for.
    m_mips.clear();
    Inspect();
}

const std::vector<std::uint8_t>& Texture::Pixels() const {
    // Painting happens inside a const getter, hence the mutable members. The returned reference
    // stays filled only until the next LetGo, so callers should not keep it across a Bind.
    if (m_pixels.empty() && m_repaint) {
        m_pixels = m_repaint();
        ++m_paints;
        const size_t want = static_cast<size_t>(m_width) * static_cast<size_t>(m_height) * 4;
        if (m_pixels.size() != want) {
            Log::Warning("[Texture] repainted pixels do not match " + std::to_string(m_width) + "x" + std::to_string(m_height) +
                         "; padded with transparent pixels");
            m_pixels.resize(want, 0);
        }
    }
    return m_pixels;
}

void Texture::LetGoOnceUploaded(std::function<std::vector<std::uint8_t>()> repaint, bool now) {
    m_repaint = std::move(repaint);
    // Mipmaps made before are dropped: they would keep their copies; new ones are made from this level.
    m_mips.clear();
    // Without `now`, a texture that is already uploaded keeps its copy until a later upload or
    // until a mipmap level is bound.
    if (now) LetGo();
}

void Texture::LetGo() {
    // Swapping with an empty vector releases the memory, which clear() would not. Pixels without a
    // repaint function are kept, as nothing could make them again.
    if (m_repaint) std::vector<std::uint8_t>().swap(m_pixels);
}

namespace {
// Half the size (rounded up), each pixel the alpha-weighted mean of up to 2 × 2 source pixels, so
// transparent texels do not darken the edges of what is drawn.
std::vector<std::uint8_t> HalfSizePixels(const Texture& source) {
    const int sw = source.Width(), sh = source.Height();
    const int w = std::max(1, (sw + 1) / 2), h = std::max(1, (sh + 1) / 2);
    const std::vector<std::uint8_t>& in = source.Pixels();
    std::vector<std::uint8_t> out(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned r = 0, g = 0, b = 0, a = 0, n = 0;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    // Odd sizes repeat the last column or row: a width of 5 gives 3 pixels, and
                    // the third reads source column 4 twice.
                    const int sx = std::min(2 * x + dx, sw - 1), sy = std::min(2 * y + dy, sh - 1);
                    const std::uint8_t* p = &in[(static_cast<size_t>(sy) * static_cast<size_t>(sw) + static_cast<size_t>(sx)) * 4];
                    r += p[0] * p[3];
                    g += p[1] * p[3];
                    b += p[2] * p[3];
                    a += p[3];
                    ++n;
                }
            std::uint8_t* q = &out[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4];
            // One opaque red pixel among three transparent ones gives r = 65025 / 255 = 255, still
            // full red, with alpha (255 + 2) / 4 = 64. When all are transparent the colour stays 0
            // and nothing is divided by zero.
            if (a > 0) {
                q[0] = static_cast<std::uint8_t>(r / a);
                q[1] = static_cast<std::uint8_t>(g / a);
                q[2] = static_cast<std::uint8_t>(b / a);
            }
            q[3] = static_cast<std::uint8_t>((a + n / 2) / n);
        }
    return out;
}
} // namespace

int Texture::LevelFor(float texelsPerPixel) const {
    // Written as a negated comparison so that NaN also gives level 0.
    if (m_mipLevels <= 0 || !(texelsPerPixel > 1.0f)) return 0;
    // A little below the halving point, so a level is magnified slightly rather than minified much.
    const int level = static_cast<int>(std::floor(std::log2(texelsPerPixel) + 0.3f));
    return std::clamp(level, 0, m_mipLevels);
}

TextureId Texture::Bind(RenderContext& context, int level) {
    if (level <= 0 || m_mipLevels <= 0) return Bind(context);
    level = std::min(level, m_mipLevels);
    // Missing levels are made in order, since each one needs the one before it. The chain ends at
    // 1 × 1, so there may be fewer levels than asked for.
    while (static_cast<int>(m_mips.size()) < level) {
        const Texture& previous = m_mips.empty() ? *this : *m_mips.back();
        if (previous.Width() <= 1 && previous.Height() <= 1) break;
        auto mip = std::make_unique<Texture>(std::max(1, (previous.Width() + 1) / 2), std::max(1, (previous.Height() + 1) / 2),
                                             HalfSizePixels(previous));
        if (m_repaint) {
            // Made again from the level above, which this texture owns as long as the level lives.
            const Texture* above = &previous;
            // The raw pointer holds because levels sit behind unique_ptr: growing m_mips moves the
            // pointers, not the textures. Repainting a level may in turn repaint those above it,
            // up to this texture.
            mip->m_repaint = [above] { return HalfSizePixels(*above); };
        }
        m_mips.push_back(std::move(mip));
    }
    if (m_mips.empty()) return Bind(context);
    // Level 1 is at index 0, and a level beyond the end of the chain falls back to the smallest
    // one.
    const TextureId id = m_mips[static_cast<size_t>(std::min(level, static_cast<int>(m_mips.size()))) - 1]->Bind(context);
    if (m_repaint) {
        // Levels painted on the way to this one are let go too: they are made again when drawn.
        LetGo();
        for (auto& mip : m_mips) mip->LetGo();
    }
    return id;
}

TextureId Texture::Bind(RenderContext& context) {
    if (m_width == 0 || m_height == 0) return 0;
    // An id belongs to one context, so another serial forces a new upload. An id of 0 is tried
    // again on each call.
    if (m_contextSerial != context.Serial() || m_id == 0) {
        m_id = context.CreateTexture(m_width, m_height, Pixels().data());
        m_contextSerial = context.Serial();
        m_dirty = false;
        // Has to follow the upload, which reads straight from the buffer freed here.
        LetGo();
    } else if (m_dirty) {
        context.UpdateTexture(m_id, Pixels().data());
        m_dirty = false;
        LetGo();
    }
    return m_id;
}

} // namespace Velmora::Engine
