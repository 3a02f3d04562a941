#pragma once

namespace mirabo {

// The words of the saver's messages. Windows keeps the Japanese heading of
// its missing-file box; the Linux programs speak English throughout, since a
// desktop with only Western fonts would show that heading as empty boxes.
enum class MessageLanguage { kWindows, kEnglish };

}  // namespace mirabo
