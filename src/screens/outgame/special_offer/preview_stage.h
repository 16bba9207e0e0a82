#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/scene/object.h"

namespace brisquel {

enum class PreviewStageType { Field, Gimmick };
enum class PreviewGimmickType { Stairs };

/// One section of the special offer's demo course.
class PreviewStageBase : public Component {
public:
    virtual PreviewStageType StageType() const = 0;
    /// At the start of every lap.
    virtual void Initialize() {}

    /// Around its origin.
    float Depth = 0;
    float Width = 0;
};

class PreviewField final : public PreviewStageBase {
public:
    PreviewStageType StageType() const override { return PreviewStageType::Field; }

    /// The points that the racer patrols, in order.
    std::vector<Ref<Object>> MovePointArr;
};

/// Its object is tagged `Tag`, and carries the triggers at its two ends.
class PreviewGimmickBase : public PreviewStageBase {
public:
    static constexpr char Tag[] = "PreviewGimmick";

    PreviewStageType StageType() const final { return PreviewStageType::Gimmick; }
    virtual PreviewGimmickType GimmickType() const = 0;
};

/// Stairs whose steps appear under the racer.
class StairsPreviewGimmick final : public PreviewGimmickBase {
public:
    PreviewGimmickType GimmickType() const override { return PreviewGimmickType::Stairs; }
    void Initialize() override;

    Vec3 StartPosition() const { return _start ? _start->Position() : Vec3(); }
    Vec3 EndPosition() const { return _end ? _end->Position() : Vec3(); }
    /// Shows the next step, if the racer is about to need it.
    void CheckStep(const Object& character);

private:
    friend struct SpecialOfferBlueprint;

    Ref<Object> _start;
    Ref<Object> _end;
    std::vector<Ref<Object>> _stepArr;
    std::size_t _currentIndex = 0;
};

/// Knows which section the racer is on.
class PreviewStageController {
public:
    explicit PreviewStageController(std::vector<Ref<PreviewStageBase>> stages);

    void Restart();
    /// May run one past the last section.
    void Next() { _currentIndex = std::min(_currentIndex + 1, _previewStageArr.size() + 1); }
    void Prev() { _currentIndex -= _currentIndex > 0 ? 1 : 0; }

    std::size_t CurrentIndex() const { return _currentIndex; }
    std::optional<Vec3> GetNextStagePosition() const;
    /// Empty unless the racer is on a field.
    std::span<const Ref<Object>> GetFieldMovePointArr() const;
    /// Somewhere on that field where the racer can stand.
    std::optional<Vec3> GetFieldRandomPosition() const;

private:
    const PreviewField* CurrentField() const;

    std::vector<Ref<PreviewStageBase>> _previewStageArr;
    std::size_t _currentIndex = 0;
};

}  // namespace brisquel
