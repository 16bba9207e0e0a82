#include "content/course/backdrop_blueprint.h"

#include "content/world/backdrops.h"
#include "course/backdrop.h"
#include "course/field.h"
#include "engine/scene/object.h"

namespace brisquel {
namespace {

constexpr float SeaLevel = -11;

/// Lowers the backdrop to the course's lowest field once there is one, so that no ride down ends in the sea.
class SeaKeeper : public Component {
public:
    explicit SeaKeeper(Object& scene) : _scene(scene) {}

private:
    void LateUpdate() override {
        const std::vector<Field*> fields = _scene->GetAllInChildren<Field>();
        float lowest = 0;
        for (const Field* field : fields) lowest = std::min(lowest, field->GetObject().Position().y);
        GetObject().SetLocalPosition(Axis::Up * lowest);
        SetEnabled(fields.empty());
    }

    Ref<Object> _scene;
};

Object& AddSea(Object& parent, const std::string& name, const SeaDef& def) {
    return parent.AddChild(name, Axis::Up * SeaLevel).Add<Sea>(def).GetObject();
}

Object& AddSky(Object& parent, const std::string& name, const SkyDef& def, const std::optional<SeaDef>& sea = {}) {
    Object& sky = parent.AddChild(name).Add<Sky>(def).GetObject();
    if (sea) AddSea(sky, "Sea", *sea);
    return sky;
}

}  // namespace

Backdrop& BackdropBlueprint::Build(Object& parent) {
    Object& root = parent.AddChild("Backdrop");
    AddSky(root, "DefaultSky", Skies::Day());

    root.Add<SeaKeeper>(parent);
    auto& backdrop = root.Add<Backdrop>();
    // The night skies have no sea: the playing camera looks down, and a sea would hide their stars.
    for (Object* choice :
         {&AddSky(root, "Sky", Skies::Day(), Seas::Blue()), &AddSky(root, "Night", Skies::Night()),
          &AddSky(root, "Evening", Skies::Evening(), Seas::Dusk()), &AddSky(root, "Aurora", Skies::Aurora()),
          &AddSky(root, "GreenSky", Skies::Green(), Seas::Green()), &AddSky(root, "BlueNight", Skies::BlueNight()),
          &AddSea(root, "BlueSea", Seas::Blue()), &AddSea(root, "GreenSea", Seas::Green()),
          &AddSea(root, "Magma", Seas::Magma())}) {
        choice->SetActive(false);
        backdrop._choices[choice->Name()] = choice;
    }
    return backdrop;
}

}  // namespace brisquel
