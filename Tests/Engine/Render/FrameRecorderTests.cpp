// The frame recorder's kept copy: a frame drawn from the copy plus what lies above the first change is, pixel
// for pixel, the frame a full replay draws; on SDL's software renderer and on our rasteriser alike.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "Engine/Backend/FrameLoop.h"
#include "Engine/Backend/Input.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/FrameRecorder.h"
#include "Engine/Render/RenderSystem.h"
#include "Engine/Render/SoftwareRenderTarget.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Tests/Support/EngineFixture.h"

using namespace Velmora::Engine;

namespace {

// One drawing command of a made-up frame.
struct Op {
    enum Kind { Clear, Quad, Clip, NoClip } kind = Quad;
    Color color;
    TextureId texture = 0;
    float x = 0, y = 0, w = 0, h = 0, turn = 0;
};

void Issue(RenderContext& c, const Op& op) {
    switch (op.kind) {
    case Op::Clear: c.Clear(op.color); break;
    case Op::Clip: c.SetClip(Rect{op.x, op.y, op.w, op.h}); break;
    case Op::NoClip: c.SetClip(std::nullopt); break;
    case Op::Quad: {
        // A turned rectangle, as a card on the table is.
        const float cx = op.x + op.w / 2, cy = op.y + op.h / 2, cs = std::cos(op.turn), sn = std::sin(op.turn);
        auto at = [&](float dx, float dy) { return Vector2{cx + dx * cs - dy * sn, cy + dx * sn + dy * cs}; };
        RenderVertex v[4] = {{at(-op.w / 2, -op.h / 2), op.color, {0, 0}},
                             {at(op.w / 2, -op.h / 2), op.color, {1, 0}},
                             {at(op.w / 2, op.h / 2), op.color, {1, 1}},
                             {at(-op.w / 2, op.h / 2), op.color, {0, 1}}};
        const int idx[6] = {0, 1, 2, 0, 2, 3};
        c.DrawTriangles(op.texture, v, 4, idx, 6);
        break;
    }
    }
}

std::vector<std::uint8_t> Pattern(int w, int h, std::uint32_t seed) {
    std::vector<std::uint8_t> px(static_cast<size_t>(w * h * 4));
    for (size_t i = 0; i < px.size(); ++i) px[i] = static_cast<std::uint8_t>((i * 37 + seed * 101) ^ (i >> 5));
    for (size_t i = 3; i < px.size(); i += 8) px[i] = 255; // half opaque, half translucent
    return px;
}

// A surface drawn on the processor by our rasteriser (every headless screenshot's, and the window's where the
// only OpenGL draws on the processor).
using ProcessorSurface = SoftwareRenderTarget;

// Draws every frame twice: through a recorder over a surface that keeps copies, and straight onto a second
// surface of the same kind. The two must always read back alike.
class KeptCopy : public ::testing::Test {
protected:
    static constexpr int W = 160, H = 240;
    ProcessorSurface m_layered{W, H}, m_full{W, H};
    FrameRecorder m_recorder{m_layered.Context()};
    std::vector<TextureId> m_textures;
    int m_restored = 0;

    void SetUp() override {
        for (std::uint32_t t = 0; t < 3; ++t) {
            auto px = Pattern(16, 16, t);
            TextureId a = m_recorder.CreateTexture(16, 16, px.data());
            TextureId b = m_full.Context().CreateTexture(16, 16, px.data());
            ASSERT_EQ(a, b);
            m_textures.push_back(a);
        }
    }
    // Repaints a texture in the next frame, while it is recorded, as a drawer does.
    void UpdateTexture(size_t which, std::uint32_t seed) { m_repaint = {{which, seed}}; }
    std::optional<std::pair<size_t, std::uint32_t>> m_repaint;
    // Draws one frame both ways; false with a message when the pictures differ.
    ::testing::AssertionResult Frame(const std::vector<Op>& ops, bool force = false) {
        m_recorder.Begin();
        if (m_repaint) {
            auto px = Pattern(16, 16, m_repaint->second);
            m_recorder.UpdateTexture(m_textures[m_repaint->first], px.data());
            m_full.Context().UpdateTexture(m_textures[m_repaint->first], px.data());
            m_repaint.reset();
        }
        for (const Op& op : ops) Issue(m_recorder, op);
        if (force || m_recorder.Changed()) {
            m_recorder.Replay();
            if (m_recorder.LastReplayRestored() > 0) ++m_restored;
        }
        // A frame starts with no clip, whatever the last one left set.
        m_full.Context().SetClip(std::nullopt);
        for (const Op& op : ops) Issue(m_full.Context(), op);
        if (m_layered.ReadPixels() != m_full.ReadPixels())
            return ::testing::AssertionFailure() << "pictures differ (replay restored " << m_recorder.LastReplayRestored()
                                                 << " of " << m_recorder.LastReplayCommands() << " commands)";
        return ::testing::AssertionSuccess();
    }
    bool Resize(int w, int h) { return m_layered.Resize(w, h) && m_full.Resize(w, h); }

    static Op Card(float x, float y, TextureId texture, float turn = 0.2f, Color color = Color::White()) {
        return {Op::Quad, color, texture, x, y, 40, 62, turn};
    }
    // A still table: a backdrop, a clipped panel and a dozen turned, textured cards.
    std::vector<Op> Table() const {
        std::vector<Op> ops{{Op::Clear, Color{0.1f, 0.3f, 0.2f, 1}},
                            {Op::Quad, Color{0.2f, 0.5f, 0.3f, 1}, 0, 0, 0, W, H, 0}};
        ops.push_back({Op::Clip, {}, 0, 10, 10, 100, 50});
        ops.push_back({Op::Quad, Color{0.9f, 0.9f, 1, 0.5f}, 0, 0, 0, 140, 80, 0.1f});
        ops.push_back({Op::NoClip, {}});
        for (int i = 0; i < 12; ++i)
            ops.push_back(Card(10.0f + static_cast<float>(i % 4) * 35, 70.0f + static_cast<float>(i / 4) * 50,
                               m_textures[static_cast<size_t>(i) % m_textures.size()], 0.1f * static_cast<float>(i - 6),
                               Color{1, 1, 1, i % 3 ? 1.0f : 0.7f}));
        return ops;
    }
};

TEST_F(KeptCopy, ACardFlyingOverAStillTableRedrawsOnlyAboveIt) {
    ASSERT_TRUE(m_layered.Valid());
    std::vector<Op> table = Table();
    ASSERT_TRUE(Frame(table));
    const int below = static_cast<int>(table.size());
    for (int f = 0; f < 20; ++f) {
        std::vector<Op> ops = table;
        ops.push_back(Card(5.0f + 6.0f * static_cast<float>(f), 150.0f - 4.0f * static_cast<float>(f), m_textures[0], 0.05f * f));
        ops.push_back({Op::Quad, Color{1, 0.8f, 0, 1}, 0, 5, 5, 20.0f + static_cast<float>(f), 10, 0}); // a label
        ASSERT_TRUE(Frame(ops)) << "frame " << f;
        if (f >= 2) EXPECT_EQ(m_recorder.LastReplayRestored(), below) << "frame " << f;
    }
    EXPECT_EQ(m_recorder.KeptCommands(), below);
}

TEST_F(KeptCopy, ChangesUnderTheKeptPartDrawTheFrameWhole) {
    std::vector<Op> table = Table();
    auto withCard = [&](float x) {
        std::vector<Op> ops = table;
        ops.push_back(Card(x, 100, m_textures[1]));
        return ops;
    };
    ASSERT_TRUE(Frame(withCard(0)));
    ASSERT_TRUE(Frame(withCard(10)));
    ASSERT_TRUE(Frame(withCard(20)));
    ASSERT_GT(m_recorder.LastReplayRestored(), 0);

    // A texture the kept part drew with is repainted.
    UpdateTexture(2, 77);
    ASSERT_TRUE(Frame(withCard(30)));
    EXPECT_EQ(m_recorder.LastReplayRestored(), 0);
    ASSERT_TRUE(Frame(withCard(40)));

    // The first command changes (the backdrop's colour).
    table[0].color = Color{0.4f, 0.1f, 0.1f, 1};
    table[1].color = Color{0.5f, 0.2f, 0.2f, 1};
    ASSERT_TRUE(Frame(withCard(50)));
    EXPECT_EQ(m_recorder.LastReplayRestored(), 0);
    ASSERT_TRUE(Frame(withCard(60)));

    // The surface changes size.
    ASSERT_TRUE(Resize(W + 20, H - 40));
    ASSERT_TRUE(Frame(withCard(70)));
    EXPECT_EQ(m_recorder.LastReplayRestored(), 0);
    ASSERT_TRUE(Frame(withCard(80)));
    ASSERT_TRUE(Frame(withCard(90)));
    EXPECT_GT(m_recorder.LastReplayRestored(), 0);

    // A texture repainted straight on the surface, past the recorder.
    m_layered.Context().UpdateTexture(m_textures[0], Pattern(16, 16, 5).data());
    m_full.Context().UpdateTexture(m_textures[0], Pattern(16, 16, 5).data());
    ASSERT_TRUE(Frame(withCard(100)));
    EXPECT_EQ(m_recorder.LastReplayRestored(), 0);

    // A frame asked for again although nothing changed draws the same picture.
    ASSERT_TRUE(Frame(withCard(100), true));
    ASSERT_TRUE(Frame(withCard(100), true));
}

TEST_F(KeptCopy, RandomFramesDrawAsFullReplaysDo) {
    std::mt19937 rng(20261227);
    auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    auto randomOp = [&]() -> Op {
        int k = pick(10);
        if (k == 0) return {Op::Clip, {}, 0, uniform(-10, 100), uniform(-10, 150), uniform(0, 120), uniform(0, 150)};
        if (k == 1) return {Op::NoClip, {}};
        Color c{uniform(0, 1), uniform(0, 1), uniform(0, 1), pick(2) ? 1.0f : uniform(0, 1)};
        TextureId t = pick(4) ? m_textures[static_cast<size_t>(pick(3))] : 0;
        return {Op::Quad, c, t, uniform(-30, 170), uniform(-30, 250), uniform(5, 90), uniform(5, 120), uniform(-1, 1)};
    };
    std::vector<Op> ops = Table();
    int w = W, h = H;
    for (int f = 0; f < 300; ++f) {
        switch (pick(12)) {
        case 0: ops[0].color = Color{uniform(0, 1), uniform(0, 1), uniform(0, 1), 1}; break; // the first command
        case 1: ops[static_cast<size_t>(pick(static_cast<int>(ops.size())))] = randomOp(); break;
        case 2: if (ops.size() > 3) ops.erase(ops.begin() + 1 + pick(static_cast<int>(ops.size()) - 1)); break;
        case 3: ops.insert(ops.begin() + 1 + pick(static_cast<int>(ops.size())), randomOp()); break;
        case 4: UpdateTexture(static_cast<size_t>(pick(3)), static_cast<std::uint32_t>(f)); break;
        case 5:
            if (pick(4) == 0) {
                w = 100 + pick(120), h = 100 + pick(200);
                ASSERT_TRUE(Resize(w, h));
            }
            break;
        case 6: break; // the same frame again
        default: ops.back() = randomOp(); break; // what lies on top moves
        }
        if (ops.size() < 12) ops.push_back(randomOp());
        ASSERT_TRUE(Frame(ops, pick(8) == 0)) << "frame " << f;
    }
    EXPECT_GT(m_restored, 30) << "the kept copy stood in for the table below in many of the frames";
}


// The frame loop's own recorder, over a surface drawn on the processor, while a sprite moves over a still
// scene: every drawn frame is the picture the render system draws whole.
class KeptCopyInTheLoop : public Velmora::Tests::EngineFixture {};

TEST_F(KeptCopyInTheLoop, AMovingSpriteOverAStillSceneDrawsAsAFullFrame) {
    FrameLoop::ClearSystems();
    Screen::SetSize(120, 160);
    ProcessorSurface window(120, 160), reference(120, 160);
    RenderSystem::Install();
    auto* cam = SceneObject::Create("Main Camera");
    cam->GetTransform().SetPosition({0, 0, -10});
    cam->AddComponent<Camera>()->SetBackgroundColor(Color{0.1f, 0.2f, 0.1f, 1});
    auto square = [](const char* name, Vector3 pos, float size, Color color, int order) {
        auto* o = SceneObject::Create(name);
        o->GetTransform().SetPosition(pos);
        o->GetTransform().SetLocalScale({size, size, 1});
        o->GetTransform().SetEulerZ(static_cast<float>(order * 7));
        auto* r = o->AddComponent<SpriteRenderer>();
        r->SetSprite(Sprite::White());
        r->SetColor(color);
        r->SetSortingOrder(order);
        return o;
    };
    for (int i = 0; i < 30; ++i)
        square("still", {static_cast<float>(i % 5) - 2.0f, static_cast<float>(i / 5) - 3.0f, 0}, 3.0f,
               Color{0.2f + 0.02f * static_cast<float>(i), 0.5f, 0.7f, 0.8f}, i);
    SceneObject* mover = square("mover", {-3, -3, 0}, 1.5f, Color{1, 0.3f, 0.2f, 1}, 100);
    int drawn = 0;
    for (int f = 0; f < 30; ++f) {
        mover->GetTransform().SetPosition({-3.0f + 0.2f * static_cast<float>(f), -3.0f + 0.25f * static_cast<float>(f), 0});
        if (FrameLoop::RunFrame(1.0f / 60.0f, &window.Context(), FrameLoop::FrameDraw::WhenChanged)) ++drawn;
        RenderSystem::DrawFrame(reference.Context());
        ASSERT_EQ(window.ReadPixels(), reference.ReadPixels()) << "frame " << f;
    }
    EXPECT_EQ(drawn, 30);
    FrameLoop::ClearSystems();
}

} // namespace
