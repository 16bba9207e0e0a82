#include "content/course/backdrop_blueprint.h"

#include "content/world/backdrops.h"
#include "course/backdrop.h"
#include "engine/scene/object.h"

namespace brisquel {
namespace {

constexpr float SeaLevel = -14;

Object& AddSky(Object& parent, const std::string& name, const SkyDef& def) {
    return parent.AddChild(name).Add<Sky>(def).GetObject();
}

Object& AddSea(Object& parent, const std::string& name, const SeaDef& def) {
    return parent.AddChild(name, Axis::Up * SeaLevel).Add<Sea>(def).GetObject();
}

}  // namespace

Backdrop& BackdropBlueprint::Build(Object& parent) {
    Object& root = parent.AddChild("Backdrop");
    AddSky(root, "DefaultSky", Skies::Day());
    AddSea(root, "DefaultSea", Seas::Blue());
    auto& backdrop = root.Add<Backdrop>();
    for (Object* choice : {&AddSky(root, "Sky", Skies::Day()), &AddSky(root, "Night", Skies::Night()),
                           &AddSky(root, "Evening", Skies::Evening()), &AddSky(root, "Aurora", Skies::Aurora()),
                           &AddSky(root, "GreenSky", Skies::Green()), &AddSky(root, "BlueNight", Skies::BlueNight()),
                           &AddSea(root, "BlueSea", Seas::Blue()), &AddSea(root, "GreenSea", Seas::Green()),
                           &AddSea(root, "Magma", Seas::Magma())}) {
        choice->SetActive(false);
        backdrop._choices[choice->Name()] = choice;
    }
    return backdrop;
}

}  // namespace brisquel
