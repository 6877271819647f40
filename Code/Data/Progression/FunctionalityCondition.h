#pragma once

namespace Velmora::Data {
class ProgressionData;
}

namespace Velmora::Data::Progression {

// A feature gate: recomputed from the saved level index on every question.
class FunctionalityCondition {
public:
    virtual ~FunctionalityCondition() = default;
    virtual bool Satisfied(const ProgressionData& progression) const = 0;
};

} // namespace Velmora::Data::Progression
