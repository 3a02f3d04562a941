/*
 * Serves reads from byte ranges held in memory, looked up by exact path.
 */
#include "backends/headless/memory_input_file.h"

#include <algorithm>
#include <cstring>

namespace mirabo {

size_t MemoryInputFile::Read(void* buffer, size_t size) {
  const size_t count = std::min(size, m_size - m_pos);
  // An empty file may have a null data pointer, which memcpy must not get even for zero bytes.
  if (count > 0) std::memcpy(buffer, m_data + m_pos, count);
  m_pos += count;
  return count;
}

std::unique_ptr<InputFile> MemoryFileOpener::OpenForReading(const std::string& path) {
  const auto found = m_files.find(path);
  if (found == m_files.end()) return nullptr;
  return std::make_unique<MemoryInputFile>(found->second.data(), found->second.size());
}

}  // namespace mirabo
