/*
 * Checks each offered file by size, by count and by a full read, keeps the bytes of those that
 * pass, and later opens them from memory by path. The list of paths keeps the order of arrival and
 * the map keeps the bytes under the same paths, so the two must change together.
 */
#include "page_designs.h"

#include "app/design_refusal_lines.h"
#include "backends/headless/memory_input_file.h"
#include "design/point_buffer.h"
#include "design/vxf_reader.h"
#include "saver/saver_settings.h"

namespace mirabo {
namespace {

// Thousands grouped, as the reader's own reasons write 64,000.
std::string GroupedNumber(uint64_t value) {
  std::string digits = std::to_string(value);
  // Working from the right leaves the positions still to come unshifted: 1048576 takes a comma at
  // 4, then at 1, and becomes 1,048,576.
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<size_t>(at), ",");
  return digits;
}

}  // namespace

void PageDesigns::Clear() {
  m_paths.clear();
  m_bytes.clear();
}

std::string PageDesigns::RefusalBeforeReading(const std::string& name, uint64_t size) const {
  if (size > kLargestDesignBytes) {
    return NotADesignFileLine(name, GroupedNumber(size) + " bytes, more than the " + GroupedNumber(kLargestDesignBytes) +
                                 " a design may take");
  }
  if (m_paths.size() >= kMaxDesignFiles) {
    return "left out: " + name + " (" + std::to_string(kMaxDesignFiles) + " designs play at most, the first chosen)";
  }
  return {};
}

// The Linux programs' words, the name not escaped: the page shows it as text, never as markup.
std::string PageDesigns::UnopenableLine(const std::string& name) { return UnopenableDesignLine(name); }

std::string PageDesigns::Offer(const std::string& name, std::vector<uint8_t> bytes) {
  // Asked again with the real byte count, so the limits hold even if the caller skipped the
  // question.
  if (std::string line = RefusalBeforeReading(name, bytes.size()); !line.empty()) return line;
  if (!m_checkPoints) m_checkPoints = MakePointBuffer();
  MemoryInputFile file(bytes.data(), bytes.size());
  const VxfReadStatus status = ReadVxf(file, m_checkPoints.get()).status;
  if (status != VxfReadStatus::kOk) return UnreadableDesignLine(name, status);
  // The name must be chosen before the map gains its entry, or it would collide with itself.
  const std::string path = UniquePath(name);
  m_paths.push_back(path);
  m_bytes[path] = std::move(bytes);
  return {};
}

std::unique_ptr<InputFile> PageDesigns::OpenForReading(const std::string& path) {
  const auto found = m_bytes.find(path);
  if (found == m_bytes.end()) return nullptr;
  return std::make_unique<MemoryInputFile>(found->second.data(), found->second.size());
}

std::string PageDesigns::UniquePath(const std::string& name) const {
  // Two folders may hold files of one name; each keeps a place of its own.
  std::string path = name;
  // A second rose.vxf is kept as "rose.vxf (2)"; if that name is taken too, the count goes on to
  // 3.
  for (int copy = 2; m_bytes.count(path) != 0; ++copy) path = name + " (" + std::to_string(copy) + ")";
  return path;
}

std::string DesignFileName(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace mirabo
