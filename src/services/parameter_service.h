#pragma once

#include <string_view>

#include "framework/numbers.h"

namespace brisquel {

/// Tuning numbers by keyword. The first row with exactly that keyword counts; a missing one reads as 0.
class TuningService {
public:
    virtual ~TuningService() = default;

    virtual float GetParam(std::string_view key) const = 0;
    /// A count, an id or whole seconds: the number without its fraction.
    int GetInt(std::string_view key) const { return TruncateToInt(GetParam(key)); }
    /// A switch is on exactly when its whole number is 1.
    bool IsOn(std::string_view key) const { return GetInt(key) == 1; }
};

/// The table `parameter`: the normal mode, the racers and the app as a whole.
class ParameterService final : public TuningService {
public:
    float GetParam(std::string_view key) const override;
};

/// The table `hybrid_parameter`.
class HybridParameterService final : public TuningService {
public:
    float GetParam(std::string_view key) const override;
};

}  // namespace brisquel
