#pragma once

namespace brisquel {

/// Every template and material that the course's builder and its rules ask for.
void RegisterCourse();

// Its parts, each in a file of its own.
void RegisterFields();
void RegisterGimmicks();
void RegisterRides();
void RegisterFinales();
void RegisterGardenFinale();
void RegisterItems();
void RegisterAnimals();
void RegisterCourseEffects();

}  // namespace brisquel
