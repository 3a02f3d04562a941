#pragma once

#include <string>

namespace mirabo {

// The core speaks UTF-8; Windows' wide calls speak UTF-16. Invalid input
// becomes U+FFFD rather than being dropped.
std::wstring Utf8ToUtf16(const std::string& text);
std::string Utf16ToUtf8(const std::wstring& text);

}  // namespace mirabo
