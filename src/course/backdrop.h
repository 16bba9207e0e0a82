#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace brisquel {

/// The skies and seas that a course can stand in.
class Backdrop : public Component {
public:
    /// By the id of a `bg` row, or of a `hybrid_bg` row. An unknown id or name changes nothing.
    void CreateBg(int bgId);
    void CreateHybridBg(int bgId);

private:
    friend struct BackdropBlueprint;

    void Show(std::string_view name);

    /// Inactive until chosen: the skies "Sky", "Night", "Evening", "Aurora", "GreenSky" and "BlueNight", and the seas
    /// "BlueSea", "GreenSea" and "Magma".
    std::map<std::string, Ref<Object>, std::less<>> _choices;
};

}  // namespace brisquel
