#include "content/content.h"

#include "content/figure/figure_templates.h"
#include "content/figure/portraits.h"

namespace brisquel {

void RegisterContent() {
    RegisterFigures();
    RegisterPortraits();
}

}  // namespace brisquel
