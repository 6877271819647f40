#pragma once
#include <memory>

#include "Engine/Render/Sprite.h"

namespace Velmora::Rendering {

// A swappable look of a card kind (its face and back art), chosen per game context.
class CardRenderingModel {
public:
    virtual ~CardRenderingModel() = default;
};

// Face and back sprites of rank cards.
class RankCardRenderingModel : public CardRenderingModel {
public:
    RankCardRenderingModel(std::shared_ptr<Engine::Sprite> face, std::shared_ptr<Engine::Sprite> back)
        : m_Face(std::move(face)), m_Back(std::move(back)) {}
    const std::shared_ptr<Engine::Sprite>& Face() const { return m_Face; }
    const std::shared_ptr<Engine::Sprite>& Back() const { return m_Back; }

private:
    std::shared_ptr<Engine::Sprite> m_Face;
    std::shared_ptr<Engine::Sprite> m_Back;
};

// Face and back sprites of rank-shift cards.
class RankShiftRankCardRenderingModel : public RankCardRenderingModel {
public:
    using RankCardRenderingModel::RankCardRenderingModel;
};

} // namespace Velmora::Rendering
