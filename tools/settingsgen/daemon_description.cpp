/*
 * Builds the XML that describes the saver's options as one string: a fixed head, the menus, the
 * sliders and a fixed tail. Ranges, defaults and option words come from the setting table, while
 * labels and units come from the wordings here, joined to a row by its id used as an index. A menu
 * whose labels do not match its row's option words ends the process instead of giving a partial
 * description.
 */
#include "daemon_description.h"

#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>

#include "saver/saver_settings.h"
#include "saver/setting_table.h"

namespace mirabo::settingsgen {
namespace {

// How the dialog speaks of a number: "1 pixel", "2 pixels", "30 %".
struct Unit {
  const char* one;
  const char* many;
};

// The dialog's own words for a setting; the numbers come from its row. A menu
// (a radio group) starts with `label`, the entry that passes no option, then
// has an entry a code whose label is `choices[code]` with '#' standing for
// the option's word as a quantity. A slider (a number box) is titled `label`
// and its ends are quantities of `shown(value)`, or of the value as stored.
struct Wording {
  // Menu and Slider do not read this; a wording is found by its position in the array.
  SettingId id;
  const char* label;
  Unit unit;
  std::span<const char* const> choices;
  int (*shown)(int stored);
};

constexpr const char* kThicknessChoices[] = {"Thin lines (#)", "Regular lines (#)", "Bold lines (#)"};
// No '#' here, so these labels stay as written and the setting's empty unit never shows.
constexpr const char* kRotationChoices[] = {"Not turned", "Turned a little", "Turned up to half a turn",
                                            "Turned any way"};
constexpr const char* kStitchesChoices[] = {"# per step", "# per step", "# per step", "# per step"};

// Indexed by setting id, so a new setting needs its entry at the matching place.
constexpr Wording kWordings[] = {
    {kPenSize, "Line thickness as in the settings file", {"pixel", "pixels"}, kThicknessChoices, nullptr},
    {kRotation, "Turning as in the settings file", {"", ""}, kRotationChoices, nullptr},
    {kDrawSpeed, "Time between steps", {"ms", "ms"}, {}, TimerPeriodOf},
    {kReduction, "Size of a design", {"%", "%"}, {}, nullptr},
    {kHoldTime, "How long a finished design stays", {"step", "steps"}, {}, nullptr},
    {kDrawStep, "Stitches per step as in the settings file", {"stitch", "stitches"}, kStitchesChoices, nullptr},
};
// Together with the order check below, this keeps `kWordings[row.id]` within the array and on the
// right setting at compile time.
static_assert(std::size(kWordings) == kSettingCount);

static_assert(InSettingIdOrder(kWordings));

// Opens the screensaver element that kTail closes, so the settings have to go between the two.
constexpr const char* kHead = R"xml(<?xml version="1.0" encoding="UTF-8"?>
<!-- Written by tools/settingsgen from the setting table (src/saver/setting_table.cpp): change those, not this file. -->
<screensaver name="mirabokun" _label="MiraboKun">

  <command arg="--root"/>

)xml";

constexpr const char* kTail = R"xml(  <file id="designs" _label="Designs (pick a .vxf file, or type a folder's path; ~/ is your home)" arg="--designs %"/>

  <_description>
Machine-embroidery designs being stitched, stitch by stitch, each turned and
placed anew, with the Harrowby Albarosa logo and caption.

The settings file ~/.config/mirabokun/MiraboKun.ini (edited with "vxf
config") holds the speed, the size, the thickness and the designs; without
it the bundled designs are shown. An option chosen here overrides the
file's value while the screen saver runs and never changes the file; a
slider left at its default leaves the file's value. A folder of designs
takes the place of the file's design list: twenty of its designs are taken
at random at each start.
  </_description>
</screensaver>
)xml";

[[noreturn]] void Fail(const SettingRow& row, const char* why) {
  std::fprintf(stderr, "settingsgen: %s: %s\n", row.valueName, why);
  std::exit(1);
}

// The value goes in unescaped, so it must hold no double quote, '&' or '<'.
std::string Attribute(const char* name, const std::string& value) { return std::string(" ") + name + "=\"" + value + "\""; }

std::string Quantity(const std::string& number, const Unit& unit) {
  // The number is compared as text, since a menu passes its option word: exactly "1" takes the
  // singular, anything else the plural.
  return number + " " + (number == "1" ? unit.one : unit.many);
}

std::string Menu(const SettingRow& row, const Wording& wording) {
  // Checked before the loop, which indexes both lists with the same code.
  if (wording.choices.size() != row.flagWords.size()) Fail(row, "the dialog needs a label for each code");
  const std::string flag = row.flag;
  std::string xml = "  <select" + Attribute("id", flag) + ">\n";
  // Without an arg-set this entry adds nothing to the command line, so the stored setting stays in
  // force.
  xml += "    <option" + Attribute("id", flag + "-stored") + Attribute("_label", wording.label) + "/>\n";
  for (size_t code = 0; code < row.flagWords.size(); ++code) {
    const std::string word = row.flagWords[code];
    std::string label = wording.choices[code];
    // Only the first '#' is replaced: with the word "2" and the unit pixels, "Regular lines (#)"
    // becomes "Regular lines (2 pixels)".
    if (const size_t at = label.find('#'); at != std::string::npos) label.replace(at, 1, Quantity(word, wording.unit));
    // The word makes the option's id unique within the menu and is also the argument passed after
    // the flag.
    xml += "    <option" + Attribute("id", flag + "-" + word) + Attribute("_label", label) +
           Attribute("arg-set", "--" + flag + " " + word) + "/>\n";
  }
  return xml + "  </select>\n\n";
}

std::string Slider(const SettingRow& row, const Wording& wording) {
  // Converts only the text at the slider's ends. The low, high and default attributes below keep
  // stored values, because that is what the flag receives; the drawing speed thus reads in ms but
  // is passed as stored.
  const auto end = [&](int stored) {
    return Quantity(std::to_string(wording.shown ? wording.shown(stored) : stored), wording.unit);
  };
  const std::string flag = row.flag;
  const std::string indent = "\n         ";
  // The daemon puts the slider's number in place of the '%'.
  return "  <number" + Attribute("id", flag) + Attribute("type", "slider") + Attribute("arg", "--" + flag + " %") +
         indent + Attribute("_label", wording.label) + Attribute("_low-label", end(row.lower)) +
         Attribute("_high-label", end(row.upper)) + indent + Attribute("low", std::to_string(row.lower)) +
         Attribute("high", std::to_string(row.upper)) + Attribute("default", std::to_string(row.defaultValue)) +
         "/>\n\n";
}

}  // namespace

std::vector<uint8_t> DaemonDescription() {
  // The menus first, then the sliders, each in the table's order.
  std::string xml = kHead;
  // Two passes over the same table put the menus first without reordering it; a row with neither
  // kind of control would appear in neither pass.
  for (const SettingRow& row : SettingTable()) {
    if (row.control == SettingControl::kRadioGroup) xml += Menu(row, kWordings[row.id]);
  }
  for (const SettingRow& row : SettingTable()) {
    if (row.control == SettingControl::kNumberBox) xml += Slider(row, kWordings[row.id]);
  }
  xml += kTail;
  return {xml.begin(), xml.end()};
}

}  // namespace mirabo::settingsgen
