/*
 * Reads and writes settings in the current user's registry, one value per call. Each call builds
 * the path of its section, opens the key through Key, queries or sets the value, and closes the
 * key on return. Names and texts are converted between the callers' UTF-8 and the registry's
 * UTF-16. A failed read gives the caller's default, a failed write gives false.
 */
#include "backends/win32/registry_profile.h"

#include <utility>
#include <vector>

#include "backends/win32/utf16.h"
#include "backends/win32/windows_api.h"

namespace mirabo {

namespace {

// A registry key closed when it goes out of scope.
class Key {
 public:
  explicit Key(const std::wstring& path) {
    // Opens the key if it exists, otherwise creates it together with any missing parents.
    if (RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_READ | KEY_WRITE, nullptr, &m_key, nullptr) == ERROR_SUCCESS) {
      return;
    }
    // A branch we may not write can still be read.
    if (RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &m_key) != ERROR_SUCCESS) m_key = nullptr;
  }
  ~Key() {
    if (m_key != nullptr) RegCloseKey(m_key);
  }
  // A copy would close the same handle twice.
  Key(const Key&) = delete;
  Key& operator=(const Key&) = delete;

  HKEY Handle() const { return m_key; }

 private:
  HKEY m_key = nullptr;
};

}  // namespace

RegistryProfile::RegistryProfile(std::wstring company, std::wstring application)
    : m_company(std::move(company)), m_application(std::move(application)) {}

std::wstring RegistryProfile::SectionPath(const std::string& section) const {
  return L"Software\\" + m_company + L"\\" + m_application + L"\\" + Utf8ToUtf16(section);
}

int RegistryProfile::GetProfileInt(const std::string& section, const std::string& name, int defaultValue) {
  const Key key(SectionPath(section));
  if (key.Handle() == nullptr) return defaultValue;
  DWORD type = 0;
  DWORD value = 0;
  DWORD size = sizeof value;
  // Only four bytes are offered: a longer value fails with ERROR_MORE_DATA, and a shorter one or
  // one of another type fails the checks that follow.
  if (RegQueryValueExW(key.Handle(), Utf8ToUtf16(name).c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&value),
                       &size) != ERROR_SUCCESS ||
      type != REG_DWORD || size != sizeof value) {
    return defaultValue;
  }
  // Undoes the cast in WriteProfileInt: -1 is stored as 0xFFFFFFFF and comes back as -1.
  return static_cast<int>(value);
}

std::string RegistryProfile::GetProfileString(const std::string& section, const std::string& name,
                                              const std::string& defaultValue) {
  const Key key(SectionPath(section));
  if (key.Handle() == nullptr) return defaultValue;
  const std::wstring valueName = Utf8ToUtf16(name);
  DWORD type = 0;
  DWORD size = 0;
  // Without a buffer this query only tells the type and the size in bytes.
  if (RegQueryValueExW(key.Handle(), valueName.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
      type != REG_SZ) {
    return defaultValue;
  }
  // One spare character: a stored string need not end in a NUL.
  std::vector<wchar_t> text(size / sizeof(wchar_t) + 1, L'\0');
  // Leaves the spare unit out of the offer. Six bytes without a NUL make a vector of four units,
  // and the last one stays NUL. A value that has grown since the first query no longer fits and
  // gives the default.
  DWORD bytes = static_cast<DWORD>((text.size() - 1) * sizeof(wchar_t));
  if (RegQueryValueExW(key.Handle(), valueName.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(text.data()),
                       &bytes) != ERROR_SUCCESS ||
      type != REG_SZ) {
    return defaultValue;
  }
  // Built from a pointer, so the text ends at the first NUL and the stored terminator is not part
  // of it.
  return Utf16ToUtf8(std::wstring(text.data()));
}

bool RegistryProfile::WriteProfileInt(const std::string& section, const std::string& name, int value) {
  const Key key(SectionPath(section));
  if (key.Handle() == nullptr) return false;
  const auto data = static_cast<DWORD>(value);
  // A key that could only be opened for reading gets this far too; the call then fails and the
  // result is false.
  return RegSetValueExW(key.Handle(), Utf8ToUtf16(name).c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&data),
                        sizeof data) == ERROR_SUCCESS;
}

bool RegistryProfile::WriteProfileString(const std::string& section, const std::string& name,
                                         const std::string& value) {
  const Key key(SectionPath(section));
  if (key.Handle() == nullptr) return false;
  const std::wstring data = Utf8ToUtf16(value);
  // The size of a REG_SZ includes its NUL: "ab" is three units, so six bytes.
  const auto bytes = static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t));
  return RegSetValueExW(key.Handle(), Utf8ToUtf16(name).c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(data.c_str()),
                        bytes) == ERROR_SUCCESS;
}

}  // namespace mirabo
