#pragma once

namespace gorvik {

class ControlPicker;
class Random;
class RecordedGame;

bool IsAskingToQuit();

// Does what a lost player would, short of restarting, until the main screen is clear and a load has been
// sold. Throws std::runtime_error if that cannot be done. Returns false if the game quit on the way.
bool GoHomeAndSell(RecordedGame& game, ControlPicker& picker, Random& random);

}  // namespace gorvik
