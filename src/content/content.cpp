#include "content/content.h"

#include "content/figure/figure_templates.h"

namespace brisquel {

void RegisterContent() {
    RegisterFigures();
}

}  // namespace brisquel
