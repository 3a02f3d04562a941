#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "design/point_buffer.h"
#include "platform/input_file.h"

namespace mirabo {

// The largest file the page takes as a design. A design of 64,000 stitches
// and 72 colours takes 128,404 bytes laid out tight; the bound leaves room
// for what other programs keep between the thread list and the stitches,
// and keeps a file that is no design from being read whole into memory.
inline constexpr uint64_t kLargestDesignBytes = 1024 * 1024;

// The designs chosen on the page: each file checked with the saver's reader
// as it arrives, the readable ones kept in memory (the first twenty; a show
// plays at most that many) and served to the saver and the player by name,
// the others named with the reader's reason.
class PageDesigns : public FileOpener {
 public:
  // Forgets the designs of the last choice: a new choice replaces them.
  void Clear();
  // The line that refuses a file before it is read: too large to be a
  // design, or twenty designs taken already. Empty when its bytes are wanted.
  std::string RefusalBeforeReading(const std::string& name, uint64_t size) const;
  // The line for a file whose bytes the browser could not give (gone since
  // it was chosen, say).
  static std::string UnopenableLine(const std::string& name);
  // Takes a file's bytes. Empty when the design is kept; otherwise the line
  // that names it and says why not.
  std::string Offer(const std::string& name, std::vector<uint8_t> bytes);

  // The designs kept, in the order they came, each under a name of its own.
  const std::vector<std::string>& Paths() const { return m_paths; }
  std::unique_ptr<InputFile> OpenForReading(const std::string& path) override;

 private:
  std::string UniquePath(const std::string& name) const;

  std::vector<std::string> m_paths;
  // Where a file is read to be checked: one buffer for every check.
  PointBuffer m_checkPoints;
  std::map<std::string, std::vector<uint8_t>> m_bytes;
};

// What a design path shows as: its file name, without the folders.
std::string DesignFileName(const std::string& path);

}  // namespace mirabo
