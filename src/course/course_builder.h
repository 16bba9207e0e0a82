#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "course/lanes.h"
#include "engine/scene/template.h"

namespace brisquel {

class BaseGimmick;
class BaseGoalGimmick;
class BonusField;
class Field;
struct HybridStageDTO;
struct NamedRow;
struct StageContentDTO;

/// Lays the pieces of a course end to end along +z, for a race or for the home screen. A row that names no template
/// gets the first field or gimmick that there is, and no ride or finale.
class CourseBuilder {
public:
    /// The content rows of a hybrid stage. The stage's base reward is spread over them.
    static std::vector<StageContentDTO> TakeHybridRows(const HybridStageDTO& stage);
    /// The finale of the player's hybrid stage, if it has that type; 0 for none.
    static int GetHybridGoalGimmickId(HybridStageType type);

    /// How far into the first field the racers stand at the start, at z = 0.
    static constexpr float StartDepth = 2;

    CourseBuilder(Object& root, std::vector<Lane> lanes) : _root(root), _lanes(std::move(lanes)) {}

    /// The fields and the finale are left for the caller to initialise.
    Field& PlaceField(const StageContentDTO& row);
    Field& PlaceGoalField();
    BonusField& PlaceBonusField();
    /// Null without a row.
    BaseGoalGimmick* PlaceFinale(const NamedRow* row);
    /// One for each lane, with its ride.
    std::vector<BaseGimmick*> PlaceGimmicks(const StageContentDTO& row);

private:
    template <class Piece>
    Piece* Place(std::string_view folder, std::string_view name, Vec3 offset = {}) const;
    /// Falls back to the template of that name.
    template <class Piece>
    Piece& Place(std::string_view folder, const NamedRow* row, std::string_view fallback, Vec3 offset = {}) const;
    Field& Pass(Field& field);

    Object& _root;
    std::vector<Lane> _lanes;
    /// Where the next piece begins.
    Vec3 _cursor{0, 0, -StartDepth};
};

}  // namespace brisquel
