#pragma once
#include <memory>
#include <vector>

#include "Engine/Core/WeakReference.h"
#include "Code/Rendering/Card/CardRenderingModel.h"

namespace Velmora::Rendering {

enum class VariantCondition { GameMode_TreasureHunt = 0 };

// Answers whether the variants of one condition apply now.
class IRenderingModelVariantValidator {
public:
    virtual ~IRenderingModelVariantValidator() = default;
    virtual VariantCondition Condition() const = 0;
    virtual bool Valid() const = 0;
};

// A rendering model that replaces a kind's default look while its condition holds.
//
// The validators are a process-wide list that outlives scenes, and the handler that registers
// itself is never removed; so they are held weakly: a validator that is an engine object and has been
// destroyed with its scene is skipped (and dropped) instead of being called.
class CardRenderingModelVariant {
public:
    CardRenderingModelVariant(std::shared_ptr<CardRenderingModel> model, VariantCondition condition)
        : m_RenderingModel(std::move(model)), m_VariantCondition(condition) {}

    const std::shared_ptr<CardRenderingModel>& RenderingModel() const { return m_RenderingModel; }
    VariantCondition Condition() const { return m_VariantCondition; }

    // False without a model; otherwise the first live registered validator of the variant's
    // condition decides; false when there is none.
    bool Applicable() const;

    static void RegisterRenderVariantValidator(IRenderingModelVariantValidator* validator);
    // Removes the first entry of the validator.
    static void RemoveRenderVariantValidator(IRenderingModelVariantValidator* validator);
    static size_t ValidatorCount();

private:
    static std::vector<Engine::WeakReference<IRenderingModelVariantValidator>>& Validators();

    std::shared_ptr<CardRenderingModel> m_RenderingModel;
    VariantCondition m_VariantCondition;
};

} // namespace Velmora::Rendering
