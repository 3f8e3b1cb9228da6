/*
 * Passes the arguments, without the program's name, to RunGame under RunProgram.
 */
#include "app/play.h"

int main(int argc, char** argv) {
  return gorvik::RunProgram("gorvik", [&] { return gorvik::RunGame({argv + 1, argv + argc}); });
}
