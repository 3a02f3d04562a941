#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Dialog templates as stored in a program's resources, read byte by byte. No
// Windows header here, so that the native tests can check it.
namespace mirabo {

// A copy of the template (either layout: the plain one or the extended one)
// with its font replaced by `face` at `pointSize`; the controls are kept as
// they are. Empty when the template names no font or is malformed.
std::vector<uint8_t> WithDialogFont(const uint8_t* data, size_t size, uint16_t pointSize, const std::u16string& face);

}  // namespace mirabo
