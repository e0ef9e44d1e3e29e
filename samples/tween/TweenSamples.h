#pragma once

namespace mavu {

// Each is in the file of its subject.
void registerEasingGallery();
void registerCubeDemo();
void registerRingDemo();
void registerControlExamples();
void registerMaterialExamples();
void registerRoutineExamples();
void registerLayoutCheck();
void registerPauseDemo();

void registerTweenSamples();

}  // namespace mavu
