// Writes the sample designs bundled with the saver.
#include "generator_main.h"
#include "sample_designs.h"

int main(int argc, char** argv) {
  return mirabo::gen::RunGenerator(argc, argv, "designgen",
                                   "Writes the sample embroidery designs (*.vxf) into OUTDIR, creating it if needed.",
                                   mirabo::designgen::SampleDesigns());
}
