#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <vector>

#include "design/stitch_point.h"

namespace mirabo::test {

// One point list entry as plain values, so lists can be written down and
// compared in a single expectation.
struct Entry {
  int32_t x = 0;
  int32_t y = 0;
  uint8_t attribute = 0;

  friend bool operator==(const Entry&, const Entry&) = default;
  friend void PrintTo(const Entry& entry, std::ostream* out) {
    *out << "(" << entry.x << ", " << entry.y << ", " << int{entry.attribute} << ")";
  }
};

inline constexpr Entry kRawEndMarker{kEndMarkerX, kEndMarkerY, kAttrStitch};
inline constexpr Entry kEndEntry{0, 0, kAttrEnd};
// Fills a buffer behind its list: code that reads or writes past the list's
// end shows up as a changed or misplaced filler.
inline constexpr Entry kFiller{-7777, 7777, 77};

// A point buffer holding `entries`, then `fillers` filler entries.
inline std::vector<CStitchPoint> PointBuffer(std::initializer_list<Entry> entries, size_t fillers = 4) {
  std::vector<CStitchPoint> points(entries.size() + fillers);
  size_t i = 0;
  for (const Entry& entry : entries) points[i++].SetPoint(entry.x, entry.y, entry.attribute);
  for (; i < points.size(); ++i) points[i].SetPoint(kFiller.x, kFiller.y, kFiller.attribute);
  return points;
}

inline Entry EntryOf(const CStitchPoint& point) { return {point.x, point.y, point.attribute}; }

// The first `count` entries of a buffer.
inline std::vector<Entry> Entries(const CStitchPoint* points, size_t count) {
  std::vector<Entry> entries;
  for (size_t i = 0; i < count; ++i) entries.push_back(EntryOf(points[i]));
  return entries;
}

// A normalised list up to and including its end entry (attribute 255); stops
// at the buffer's end if there is none, so a missing end entry fails a
// comparison instead of running off.
inline std::vector<Entry> NormalisedList(const std::vector<CStitchPoint>& points) {
  std::vector<Entry> entries;
  for (const CStitchPoint& point : points) {
    entries.push_back(EntryOf(point));
    if (point.attribute == kAttrEnd) break;
  }
  return entries;
}

}  // namespace mirabo::test
