// Writes the program's pictures (res/logo.bmp and the like) from code, so
// they can be rebuilt and checked rather than kept as opaque binaries.
#include "generator_main.h"
#include "resources.h"

int main(int argc, char** argv) {
  return mirabo::gen::RunGenerator(argc, argv, "resgen",
                                   "Writes the program's pictures (logo.bmp, emblem.ico, invisible.cur, windows/setup-picture.bmp, linux/icons/*.png) into OUTDIR, creating it if needed.",
                                   mirabo::resgen::Resources());
}
