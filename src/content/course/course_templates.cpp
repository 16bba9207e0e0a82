#include "content/course/course_templates.h"

namespace brisquel {

void RegisterCourse() {
    RegisterFields();
    RegisterGimmicks();
    RegisterRides();
    RegisterFinales();
    RegisterItems();
}

}  // namespace brisquel
