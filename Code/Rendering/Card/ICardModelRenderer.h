#pragma once
#include <memory>
#include <vector>

#include "Code/Rendering/Card/CardRenderingModel.h"
#include "Code/Rendering/Card/CardRenderingModelVariant.h"

namespace Velmora::Rendering {

// A renderer that takes rendering models: its default look and the variants it lists.
class ICardModelRenderer {
public:
    virtual ~ICardModelRenderer() = default;
    virtual std::shared_ptr<CardRenderingModel> Default() const = 0;
    virtual const std::vector<CardRenderingModelVariant>& RenderingVariants() const = 0;
    virtual void Apply(const std::shared_ptr<CardRenderingModel>& variant) = 0;
    // Apply(Default()), then the first applicable variant in list order.
    void ApplyModels();
};

} // namespace Velmora::Rendering
