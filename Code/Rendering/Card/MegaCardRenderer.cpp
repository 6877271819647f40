/*
 * Draws two card faces on one card. Wire stores the six glyph renderers and registers their sprite
 * renderers as details, so that showing, hiding and sorting treat them together. The plain
 * RenderFace and RenderBack turn the card by swapping the face sprite and toggling the details,
 * while the two-argument RenderFace only changes which suits and ranks the glyphs show.
 */
#include "Code/Rendering/Card/MegaCardRenderer.h"

namespace Velmora::Rendering {

namespace {
Data::Card::SuitColor GlyphColor(Data::Card::CardSuit suit) {
    return suit == Data::Card::CardSuit::Clubs || suit == Data::Card::CardSuit::Spades ? Data::Card::SuitColor::Black : Data::Card::SuitColor::Red;
}
void Show(CardRankRenderer* r, Data::Card::CardFace face) {
    if (!r) return;
    r->SetColor(GlyphColor(face.Suit));
    r->SetRank(face.Rank);
}
} // namespace

void MegaCardRenderer::Wire(CardSuitRenderer* suitA, CardSuitRenderer* suitB, CardRankRenderer* rankALarge,
                            CardRankRenderer* rankBLarge, CardRankRenderer* rankASmall, CardRankRenderer* rankBSmall) {
    m_SuitARenderer.Reset(suitA);
    m_SuitBRenderer.Reset(suitB);
    m_RankRendererALarge.Reset(rankALarge);
    m_RankRendererBLarge.Reset(rankBLarge);
    m_RankRendererASmall.Reset(rankASmall);
    m_RankRendererBSmall.Reset(rankBSmall);
    for (auto* s : {suitA, suitB})
        if (s) AddDetail(s->SuitRenderer());
    for (auto* r : {rankALarge, rankBLarge, rankASmall, rankBSmall})
        if (r) AddDetail(r->RankRenderer());
}

void MegaCardRenderer::RenderFace() {
    CardEntityRenderer::RenderFace();
    if (auto* face = FaceRenderer()) face->SetSprite(m_FaceFront);
    ShowDetails(true);
}

void MegaCardRenderer::RenderBack() {
    CardEntityRenderer::RenderBack();
    if (auto* face = FaceRenderer()) face->SetSprite(m_FaceBack);
    ShowDetails(false);
}

// Does not turn the card or touch the details' visibility. A seven of Hearts as A and a King of
// Spades as B give two red sevens and two black kings, large and small.
void MegaCardRenderer::RenderFace(Data::Card::CardFace faceA, Data::Card::CardFace faceB) {
    Show(m_RankRendererASmall.Get(), faceA);
    Show(m_RankRendererALarge.Get(), faceA);
    Show(m_RankRendererBSmall.Get(), faceB);
    Show(m_RankRendererBLarge.Get(), faceB);
    if (auto* s = m_SuitARenderer.Get()) s->SetSuit(faceA.Suit);
    if (auto* s = m_SuitBRenderer.Get()) s->SetSuit(faceB.Suit);
}

void MegaCardRenderer::ApplyAlpha(float alpha) {
    // The glyphs are looked up again on each call, and those that come back null are skipped.
    for (auto* r : {m_RankRendererALarge.Get(), m_RankRendererBLarge.Get(), m_RankRendererASmall.Get(), m_RankRendererBSmall.Get()})
        if (r) r->SetAlpha(alpha);
    for (auto* s : {m_SuitARenderer.Get(), m_SuitBRenderer.Get()})
        if (s) s->SetAlpha(alpha);
}

} // namespace Velmora::Rendering
