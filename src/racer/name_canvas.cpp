/*
 * Writes a racer's name and keeps the label turned to the camera. Both depend on the display
 * switch: while it is off, Init stores no camera, and LateUpdate then leaves the label alone.
 */
#include "racer/name_canvas.h"

#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/ui/world_text.h"
#include "framework/service.h"
#include "platform/ab_test_service.h"

namespace brisquel {

void NameCanvas::Init(const std::string& name) {
    if (!Service::ABTest()->IsDisplayCharaName()) return;
    _nameText->SetText(name);
    if (const Camera* camera = Camera::Main()) _camTrn = camera->GetObject();
}

void NameCanvas::SetPlayerName(const std::string& name) {
    if (Service::ABTest()->IsDisplayCharaName()) _nameText->SetText(name);
}

void NameCanvas::LateUpdate() {
    if (_camTrn) GetObject().LookAt(_camTrn->Position());
}

}  // namespace brisquel
