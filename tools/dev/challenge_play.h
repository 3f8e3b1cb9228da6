#pragma once

namespace gorvik {

class Driver;

// From the main screen: taps the challenge button, sits out any ad and waits until the timer runs.
void StartChallenge(Driver& game);
// Taps the field six times a second and presses whenever it can, until the challenge is won or lost.
void PlayChallenge(Driver& game);

}  // namespace gorvik
