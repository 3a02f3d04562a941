// The page's designs, thumbnails, settings and player (page_exports.h).
#include "page_exports.h"

#include <emscripten/emscripten.h>

#include <string>
#include <vector>

#include "backends/pixels/pixel_buffer_dc.h"
#include "design_thumbnail.h"
#include "page_designs.h"
#include "page_settings.h"
#include "stage_player.h"
#include "stage_saver.h"

namespace {

constexpr int kThumbnailSize = 96;

// The designs in play from the page, and those of a choice being made: a
// choice that keeps none leaves the others playing.
struct Choices {
  mirabo::PageDesigns playing;
  mirabo::PageDesigns coming;
};

// Built at the first call and kept from then on, so a choice can be spread over many calls from
// the page.
Choices& PageChoices() {
  static Choices choices;
  return choices;
}

// The player is tied to the stage once, at whichever export needs it first.
StagePlayer& Player() {
  static StagePlayer player(Stage());
  return player;
}

// A thumbnail draws no text.
class NoText : public mirabo::TextPainter {
 public:
  int MeasureWidth(const std::string&, const mirabo::FontDescription&) override { return 0; }
  int CellHeight(const mirabo::FontDescription&) override { return 0; }
  void PaintText(mirabo::PixelTarget&, const std::string&, const mirabo::FontDescription&, mirabo::COLORREF) override {}
};

// A string handed to the page: kept until the next call of the same export.
const char* Kept(std::string& slot, std::string text) {
  // The pointer must come from the slot, since text itself is gone when this returns.
  slot = std::move(text);
  return slot.c_str();
}

// Null for an index outside the table, which the setting exports pass on to the page as null.
const mirabo::SettingRow* Row(int index) {
  const auto table = mirabo::SettingTable();
  return index >= 0 && static_cast<size_t>(index) < table.size() ? &table[static_cast<size_t>(index)] : nullptr;
}

}  // namespace

extern "C" {

// Empties only the coming choice; the designs in play stay until mirabo_page_choice_end finds at
// least one kept.
EMSCRIPTEN_KEEPALIVE void mirabo_page_choice_begin(void) { PageChoices().coming.Clear(); }

EMSCRIPTEN_KEEPALIVE const char* mirabo_page_offer_size(const char* name, double size) {
  static std::string line;
  // A double carries whole byte counts exactly up to 2^53, far above the size limit.
  Kept(line, PageChoices().coming.RefusalBeforeReading(name, static_cast<uint64_t>(size)));
  // Null means the bytes are wanted, unlike mirabo_page_offer_design, which answers an accepted
  // design with an empty string.
  return line.empty() ? nullptr : line.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* mirabo_page_offer_design(const char* name, const uint8_t* bytes, size_t size) {
  static std::string line;
  // The vector is a copy, so the page may release its own bytes once this returns.
  return Kept(line, PageChoices().coming.Offer(name, std::vector<uint8_t>(bytes, bytes + size)));
}

EMSCRIPTEN_KEEPALIVE const char* mirabo_page_unopenable(const char* name) {
  static std::string line;
  return Kept(line, mirabo::PageDesigns::UnopenableLine(name));
}

EMSCRIPTEN_KEEPALIVE int mirabo_page_choice_end(void) {
  Choices& choices = PageChoices();
  // Counted before the swap, because coming is empty by the end.
  const int kept = static_cast<int>(choices.coming.Paths().size());
  if (kept == 0) return 0;
  // After the swap coming holds the former designs, and clearing it lets their bytes go. The stage
  // is then given the object that has just become playing, together with its paths.
  std::swap(choices.playing, choices.coming);
  choices.coming.Clear();
  Stage().PlayDesigns(choices.playing, choices.playing.Paths());
  return kept;
}

// Bounds the index that the name and thumbnail exports take. It comes from the stage, not from
// PageChoices(), so indexes from before a successful choice may name other designs afterwards.
EMSCRIPTEN_KEEPALIVE int mirabo_page_design_count(void) { return static_cast<int>(Stage().DesignsInPlay().size()); }

EMSCRIPTEN_KEEPALIVE const char* mirabo_page_design_name(int index) {
  static std::string name;
  const auto& designs = Stage().DesignsInPlay();
  if (index < 0 || static_cast<size_t>(index) >= designs.size()) return nullptr;
  return Kept(name, mirabo::DesignFileName(designs[static_cast<size_t>(index)]));
}

EMSCRIPTEN_KEEPALIVE const uint32_t* mirabo_page_thumbnail(int index) {
  // One picture serves every call, so the page must copy the 96 x 96 pixels before it asks for the
  // next thumbnail.
  static mirabo::PixelBuffer picture(kThumbnailSize, kThumbnailSize);
  static NoText noText;
  const auto& designs = Stage().DesignsInPlay();
  if (index < 0 || static_cast<size_t>(index) >= designs.size()) return nullptr;
  mirabo::PixelBufferDC dc(picture, noText, mirabo::kStandardLogPixels);
  const mirabo::VxfReadStatus status = mirabo::DrawDesignThumbnail(
      Stage().DesignFiles(), designs[static_cast<size_t>(index)], dc, kThumbnailSize, kThumbnailSize);
  // A refused design leaves the previous thumbnail's pixels in the picture; null keeps them from
  // being taken for this one.
  return status == mirabo::VxfReadStatus::kOk ? picture.pixels.data() : nullptr;
}

EMSCRIPTEN_KEEPALIVE int mirabo_page_thumbnail_size(void) { return kThumbnailSize; }

EMSCRIPTEN_KEEPALIVE const char* mirabo_page_design_playing(void) {
  static std::string path;
  // The path as the stage gives it, not cut to the file name as mirabo_page_design_name does.
  return Kept(path, Stage().DesignPlaying());
}

EMSCRIPTEN_KEEPALIVE int mirabo_page_setting_count(void) { return static_cast<int>(mirabo::SettingTable().size()); }

EMSCRIPTEN_KEEPALIVE const char* mirabo_page_setting_name(int index) {
  const mirabo::SettingRow* row = Row(index);
  return row ? row->flag : nullptr;
}

EMSCRIPTEN_KEEPALIVE const char* mirabo_page_setting_label(int index) {
  const mirabo::SettingRow* row = Row(index);
  return row ? row->description : nullptr;
}

EMSCRIPTEN_KEEPALIVE const char* mirabo_page_setting_values(int index) {
  static std::string values;
  const mirabo::SettingRow* row = Row(index);
  return row ? Kept(values, mirabo::FlagValues(*row)) : nullptr;
}

EMSCRIPTEN_KEEPALIVE const char* mirabo_page_setting_default(int index) {
  static std::string text;
  const mirabo::SettingRow* row = Row(index);
  // Given in the form the option takes: a default of 1 becomes the second word of a setting with
  // words, otherwise "1".
  return row ? Kept(text, mirabo::SettingValueText(*row, row->defaultValue)) : nullptr;
}

EMSCRIPTEN_KEEPALIVE const char* mirabo_page_check_setting(int index, const char* text) {
  static std::string refusal;
  // Index -1 asks about the seed. It is tested before Row(), which would turn it into null.
  if (index == -1) {
    uint32_t seed = 0;
    return mirabo::ReadPageSeed(text, seed, refusal) ? nullptr : refusal.c_str();
  }
  const mirabo::SettingRow* row = Row(index);
  int value = 0;
  // An index outside the table gets the same null as accepted text, so the page should keep to
  // mirabo_page_setting_count.
  if (row == nullptr) return nullptr;
  return mirabo::ReadPageSetting(*row, text, value, refusal) ? nullptr : refusal.c_str();
}

EMSCRIPTEN_KEEPALIVE int mirabo_player_open(int index) { return Player().Open(index) ? 1 : 0; }

EMSCRIPTEN_KEEPALIVE int mirabo_player_is_open(void) { return Player().IsOpen() ? 1 : 0; }

EMSCRIPTEN_KEEPALIVE int mirabo_player_key(const char* key) { return Player().Key(key) ? 1 : 0; }

EMSCRIPTEN_KEEPALIVE void mirabo_player_seek(int position) { Player().SeekTo(position); }

// Position, count, paused and speed each ask for the state anew, so values read in separate calls
// need not belong to one moment.
EMSCRIPTEN_KEEPALIVE int mirabo_player_position(void) { return Player().State().position; }

EMSCRIPTEN_KEEPALIVE int mirabo_player_count(void) { return Player().State().stitchCount; }

EMSCRIPTEN_KEEPALIVE int mirabo_player_paused(void) { return Player().State().paused ? 1 : 0; }

EMSCRIPTEN_KEEPALIVE int mirabo_player_speed(void) { return Player().State().speed; }

EMSCRIPTEN_KEEPALIVE const char* mirabo_player_status(void) {
  static std::string status;
  // The status has a slot of its own, so the other player exports leave the returned pointer
  // valid.
  return Kept(status, Player().StatusText());
}

}  // extern "C"
