#pragma once

#include "engine/core/color.h"

namespace brisquel {

class ButtonItem;
class Object;
class ShortCutGimmick;

/// Each of these fills an empty object.
struct ItemBlueprint {
    static void BuildNeedleTrap(Object& root);
    static void BuildSpeedUp(Object& root);
    static void BuildShortCutButton(Object& root);

private:
    static void AddButton(ButtonItem& item, Color color);
};

/// A portal's mouth faces its -z.
struct ShortCutBlueprint {
    static ShortCutGimmick& BuildEntry(Object& root);
    static ShortCutGimmick& BuildExit(Object& root);
};

}  // namespace brisquel
