#pragma once

namespace brisquel {

class Object;

/// The scene "Loading", and the audio manager's template.
void RegisterLoadingScene();
/// The audio, haptics and popup managers, which outlast the scene that they are added to.
void AddLastingManagers(Object& scene);

}  // namespace brisquel
