#include "backends/win32/win32_file_opener.h"

#include <algorithm>
#include <string_view>

#include "backends/win32/utf16.h"
#include "backends/win32/windows_api.h"

namespace mirabo {

namespace {

class Win32InputFile : public InputFile {
 public:
  explicit Win32InputFile(HANDLE file) : m_file(file) {}
  ~Win32InputFile() override { CloseHandle(m_file); }
  Win32InputFile(const Win32InputFile&) = delete;
  Win32InputFile& operator=(const Win32InputFile&) = delete;

  size_t Read(void* buffer, size_t size) override {
    auto* bytes = static_cast<char*>(buffer);
    size_t total = 0;
    // ReadFile counts in 32 bits; larger requests go in pieces.
    while (total < size) {
      const auto chunk = static_cast<DWORD>(std::min<size_t>(size - total, 1u << 30));
      DWORD read = 0;
      if (!ReadFile(m_file, bytes + total, chunk, &read, nullptr) || read == 0) break;
      total += read;
    }
    return total;
  }

 private:
  HANDLE m_file;
};

bool IsDesignName(std::wstring_view name) {
  constexpr std::wstring_view kExtension = L".vxf";
  if (name.size() <= kExtension.size()) return false;
  for (size_t i = 0; i < kExtension.size(); ++i) {
    const wchar_t c = name[name.size() - kExtension.size() + i];
    if ((c >= L'A' && c <= L'Z' ? c - L'A' + L'a' : c) != kExtension[i]) return false;
  }
  return true;
}

}  // namespace

std::unique_ptr<InputFile> Win32FileOpener::OpenForReading(const std::string& path) {
  // No length limit of our own: a path the system will not open (MAX_PATH
  // units or more, where long paths are not enabled) fails here like a
  // missing file.
  const HANDLE file = CreateFileW(Utf8ToUtf16(path).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return nullptr;
  return std::make_unique<Win32InputFile>(file);
}

bool Win32FileOpener::ListDesignFolder(const std::string& path, std::vector<std::string>& designs) {
  // Every name, filtered here: a pattern "*.vxf" would also match the short
  // name of "a.vxfx".
  WIN32_FIND_DATAW found{};
  const HANDLE search = FindFirstFileExW(Utf8ToUtf16(path + "\\*").c_str(), FindExInfoBasic, &found,
                                         FindExSearchNameMatch, nullptr, 0);
  if (search == INVALID_HANDLE_VALUE) return false;
  std::vector<std::wstring> names;
  do {
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 && IsDesignName(found.cFileName)) {
      names.emplace_back(found.cFileName);
    }
  } while (FindNextFileW(search, &found));
  FindClose(search);
  std::sort(names.begin(), names.end(), [](const std::wstring& a, const std::wstring& b) {
    return CompareStringOrdinal(a.c_str(), -1, b.c_str(), -1, TRUE) == CSTR_LESS_THAN;
  });
  designs.clear();
  for (const std::wstring& name : names) designs.push_back(path + "\\" + Utf16ToUtf8(name));
  return true;
}

}  // namespace mirabo
