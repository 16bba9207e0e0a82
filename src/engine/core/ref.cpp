/*
 * Hands out table slots to objects and takes them back for reuse.
 */
#include "engine/core/ref.h"

namespace brisquel {

constinit Immortal<Referable::Table> Referable::_slots;

Referable::Referable() {
    auto& [generations, unused] = _slots.value;
    if (unused.empty()) {
        unused.push_back(generations.size());
        generations.push_back(0);
    }
    _ticket = {unused.back(), generations[unused.back()]};
    unused.pop_back();
}

Referable::~Referable() {
    Expire();
    _slots.value.unused.push_back(_ticket.slot);
}

void Referable::Expire() {
    // Set from the ticket, not incremented, so an early `Expire` followed by the destructor's
    // moves the generation on only once.
    _slots.value.generations[_ticket.slot] = _ticket.generation + 1;
}

}  // namespace brisquel
