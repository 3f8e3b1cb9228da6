#pragma once

namespace gorvik {

// When a window is destroyed from outside, X reports an error at the next thing drawn in it, and Xlib's own
// answer to any error ends the program on the spot, before the game can save. This answer notes the error
// instead, from the first call on, for the rest of the run.
void CatchXErrors();
// Installs it again if it was, for SDL's message box may leave Xlib's own answer behind.
void KeepCatchingXErrors();
// X has reported an error since.
bool HadXError();

}  // namespace gorvik
