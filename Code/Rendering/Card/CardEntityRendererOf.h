/*
 * Adds typed look handling to a card renderer. Callers hand in a base-class model, Apply narrows
 * it to M with a run-time cast, and a match goes on to the subclass's ApplyVariant. The default
 * model and the variants are kept here for callers to choose from; storing them applies nothing.
 */
#pragma once
#include <memory>
#include <vector>

#include "Code/Rendering/Card/CardEntityRenderer.h"
#include "Code/Rendering/Card/ICardModelRenderer.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Log/Log.h"

namespace Velmora::Rendering {

// A renderer that takes rendering models of class M.
template <class M>
class CardEntityRendererOf : public CardEntityRenderer, public ICardModelRenderer {
public:
    std::shared_ptr<CardRenderingModel> Default() const override { return m_RenderingModelDefault; }
    const std::vector<CardRenderingModelVariant>& RenderingVariants() const override { return m_RenderingModelVariants; }
    // A model of another class (or none) is logged and ignored.
    void Apply(const std::shared_ptr<CardRenderingModel>& variant) override {
        // A class derived from M passes too: a RankShiftRankCardRenderingModel is accepted where M
        // is RankCardRenderingModel.
        if (auto typed = std::dynamic_pointer_cast<M>(variant)) {
            ApplyVariant(typed);
            return;
        }
        Engine::Log::Error("failed to cast variant to expected CardRenderingModel type " + Engine::PrettyTypeName<M>());
    }
    void SetRenderingModels(std::shared_ptr<M> defaultModel, std::vector<CardRenderingModelVariant> variants) {
        // Replaces both earlier values; variants are not added to the old list.
        m_RenderingModelDefault = std::move(defaultModel);
        m_RenderingModelVariants = std::move(variants);
    }

protected:
    virtual void ApplyVariant(const std::shared_ptr<M>& model) = 0;

private:
    std::shared_ptr<M> m_RenderingModelDefault;
    std::vector<CardRenderingModelVariant> m_RenderingModelVariants;
};

} // namespace Velmora::Rendering
