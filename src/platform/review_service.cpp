/*
 * Combines a tuned switch, the player's own flags and a win count into the decision to ask for a
 * review, and saves changes to the flag and count.
 */
#include "platform/review_service.h"

#include "data/db_model.h"
#include "framework/service.h"
#include "services/parameter_service.h"

namespace brisquel {

bool ReviewService::ShouldShowReview() const {
    const PlayerInfoDTO& player = *GD::M().Player.PlayerInfo.Value();
    const bool canReview = Service::Param()->GetParam("can_review_Android") != 0;
    // The threshold itself is enough: with a parameter of 10, nine wins fail and the tenth passes.
    const bool hasWonEnough =
        Service::Param()->GetParam("clear_count_for_review") <= static_cast<float>(player.ClearCountForReview);
    return canReview && player.EnableReview && player.IsFirstReview && hasWonEnough;
}

void ReviewService::IncreaseClearCountForReview() {
    GD::M().Player.PlayerInfo.AddAndSave(&PlayerInfoDTO::ClearCountForReview, 1);
}

void ReviewService::SetEnabledReview(bool enable) {
    GD::M().Player.PlayerInfo.SetAndSave(&PlayerInfoDTO::EnableReview, enable);
}

}  // namespace brisquel
