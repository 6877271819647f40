/*
 * Decides whether a variant's look applies by asking a shared list of validators, matched by
 * condition. Registering appends to the list and the query walks it in that order.
 */
#include "Code/Rendering/Card/CardRenderingModelVariant.h"

#include <algorithm>

namespace Velmora::Rendering {

std::vector<Engine::WeakReference<IRenderingModelVariantValidator>>& CardRenderingModelVariant::Validators() {
    // A function-local static is built on first use, so registering works even during static
    // initialisation.
    static std::vector<Engine::WeakReference<IRenderingModelVariantValidator>> validators;
    return validators;
}

bool CardRenderingModelVariant::Applicable() const {
    if (!m_RenderingModel) return false;
    auto& list = Validators();
    // Prunes the shared list although the method is const.
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& r) { return !r.Alive(); }), list.end());
    for (auto& r : list) {
        IRenderingModelVariantValidator* v = r.Get();
        // Returns on false as well: later validators of the same condition are not asked.
        if (v && v->Condition() == m_VariantCondition) return v->Valid();
    }
    return false;
}

void CardRenderingModelVariant::RegisterRenderVariantValidator(IRenderingModelVariantValidator* validator) {
    // Registering twice makes two entries, which take two removals.
    if (validator) Validators().emplace_back(validator);
}

void CardRenderingModelVariant::RemoveRenderVariantValidator(IRenderingModelVariantValidator* validator) {
    auto& list = Validators();
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& r) { return r.Refers(validator); });
    if (it != list.end()) list.erase(it);
}

// Destroyed validators count until Applicable prunes them.
size_t CardRenderingModelVariant::ValidatorCount() { return Validators().size(); }

} // namespace Velmora::Rendering
