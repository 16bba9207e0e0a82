#pragma once

namespace brisquel {

/// The rule for when the player may be asked for a store review: once for each app version, after enough wins.
class ReviewService {
public:
    bool ShouldShowReview() const;
    void IncreaseClearCountForReview();
    void SetEnabledReview(bool enable);
    /// The same switch: `IsFirstReview` stays set, so that a new app version can ask again.
    void SetEnabledFirstReview(bool enable) { SetEnabledReview(enable); }
};

}  // namespace brisquel
