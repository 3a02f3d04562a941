// Writes the files that carry the settings' ranges, defaults and option words
// as data, from the setting table.
#include "daemon_description.h"
#include "generator_main.h"

int main(int argc, char** argv) {
  const mirabo::gen::GeneratedFile files[] = {{"linux/mirabokun.xml", mirabo::settingsgen::DaemonDescription}};
  return mirabo::gen::RunGenerator(argc, argv, "settingsgen",
                                   "Writes the daemon's description of the saver (linux/mirabokun.xml) into OUTDIR, "
                                   "creating it if needed.",
                                   files);
}
