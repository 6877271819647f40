#pragma once
#include "Code/Data/Card/CardFace.h"
#include "Code/Data/Card/CardModel.h"

namespace Velmora::Data::Card {

// Record of a MegaCard. Own fields, in order: m_RankA, m_SuitA, m_RankB, m_SuitB; Ace of Clubs on
// both faces by default.
class MegaCardModel : public CardModel {
public:
    MegaCardModel() = default;

    Game::CardRank RankA() const { return m_RankA; }
    void SetRankA(Game::CardRank rank) { m_RankA = rank; }
    Game::CardSuit SuitA() const { return m_SuitA; }
    void SetSuitA(Game::CardSuit suit) { m_SuitA = suit; }
    Game::CardRank RankB() const { return m_RankB; }
    void SetRankB(Game::CardRank rank) { m_RankB = rank; }
    Game::CardSuit SuitB() const { return m_SuitB; }
    void SetSuitB(Game::CardSuit suit) { m_SuitB = suit; }
    Game::CardFace FaceA() const { return Game::CardFace::From(m_SuitA, m_RankA); }
    Game::CardFace FaceB() const { return Game::CardFace::From(m_SuitB, m_RankB); }

    Game::CardKind Kind() const override { return Game::CardKind::MegaCard; }
    const char* TypeName() const override { return "MegaCardModel"; }
    std::unique_ptr<CardModel> Clone() const override;
    Game::ClearSubject ToClearSubject() const override { return Game::ClearSubject::Mega(FaceA(), FaceB()); }

protected:
    void WriteOwnFields(nlohmann::ordered_json& out) const override;
    void ReadOwnFields(const nlohmann::json& in) override;
    std::string OwnFieldsText() const override;

private:
    Game::CardRank m_RankA = Game::CardRank::Ace;
    Game::CardSuit m_SuitA = Game::CardSuit::Clubs;
    Game::CardRank m_RankB = Game::CardRank::Ace;
    Game::CardSuit m_SuitB = Game::CardSuit::Clubs;
};

} // namespace Velmora::Data::Card
