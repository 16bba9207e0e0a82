/*
 * Registers each group of course templates in turn, so that one call covers them all.
 */
#include "content/course/course_templates.h"

namespace brisquel {

void RegisterCourse() {
    RegisterFields();
    RegisterGimmicks();
    RegisterRides();
    RegisterFinales();
    RegisterGardenFinale();
    RegisterItems();
    RegisterAnimals();
    RegisterCourseEffects();
}

}  // namespace brisquel
