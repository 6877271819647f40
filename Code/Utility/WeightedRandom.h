#pragma once
#include <algorithm>
#include <stdexcept>
#include <vector>

#include "Engine/Random/Random.h"

namespace Velmora {

// Weighted choice with the engine's global generator.
class WeightedRandom {
public:
    template <class T>
    struct RandomWeight {
        RandomWeight(T value, float weight) : Value(std::move(value)), Weight(weight > 0 ? weight : 0.0f) {}
        T Value;
        float Weight;
    };

    // Walks the candidates in ascending weight (stable) subtracting weights from total × r; when the walk
    // ends without an answer (r exactly 1, or rounding) the first candidate as passed is the answer.
    template <class T>
    static T Choose(const std::vector<RandomWeight<T>>& weights) {
        double sum = 0;
        for (auto& w : weights) sum += w.Weight;
        float total = static_cast<float>(sum);
        if (weights.empty() || total <= 0) throw std::runtime_error("all weights are 0. make sure to provide valid weights");
        float target = total * Engine::Random::Value();
        std::vector<const RandomWeight<T>*> order;
        for (auto& w : weights) order.push_back(&w);
        std::stable_sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->Weight < b->Weight; });
        for (auto* w : order) {
            if (target < w->Weight) return w->Value;
            target -= w->Weight;
        }
        return weights.front().Value;
    }
};

} // namespace Velmora
