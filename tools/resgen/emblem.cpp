#include "emblem.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "canvas.h"
#include "curves.h"
#include "icon_file.h"

namespace mirabo::resgen {

namespace {

// The logo's colours, on the saver's own background blue.
constexpr uint32_t kBadge = 0xBED7FF;
constexpr uint32_t kNavy = 0x1F3A66;
constexpr uint32_t kRose = 0xB8305A;
constexpr uint32_t kSteel = 0x5E6878;

constexpr Vec2 kCentre{16, 16};
constexpr double kBadgeRadius = 15.5;
constexpr double kRingRadius = kBadgeRadius - 1;
constexpr double kRingWidth = 1.6;

// Curves cut into more pieces as the picture grows, so that none shows as a
// corner; the 32-pixel picture keeps its pieces.
int PiecesFor(int size, int piecesAt32) { return piecesAt32 * std::max(1, size / kEmblemSize); }

Vec2 Along(Vec2 from, Vec2 to, double t, double across) {
  const Vec2 d = to - from;
  const double length = std::sqrt(Dot(d, d));
  const Vec2 normal{-d.y / length, d.x / length};
  return from + t * d + across * normal;
}

// A needle from its point to its head, tapering over the first third, with
// its eye as a hole near the head.
std::vector<Polyline> Needle(Vec2 point, Vec2 head, double halfWidth) {
  Polyline body{point};
  body.push_back(Along(point, head, 0.35, halfWidth));
  body.push_back(Along(point, head, 0.95, halfWidth));
  body.push_back(Along(point, head, 1.0, halfWidth * 0.5));
  body.push_back(Along(point, head, 1.0, -halfWidth * 0.5));
  body.push_back(Along(point, head, 0.95, -halfWidth));
  body.push_back(Along(point, head, 0.35, -halfWidth));
  const double eye = halfWidth * 0.45;
  Polyline hole{Along(point, head, 0.72, eye), Along(point, head, 0.90, eye), Along(point, head, 0.90, -eye),
                Along(point, head, 0.72, -eye)};
  return {body, hole};
}

}  // namespace

BmpImage DrawEmblem(int size) {
  Canvas canvas(size, size, kBadge);
  // Drawn in the 32-pixel design's units; a scale of 1 multiplies exactly,
  // so the 32-pixel picture stays as it always was.
  const double scale = size / static_cast<double>(kEmblemSize);

  const Vec2 point{7, 26};
  const Vec2 head{25, 6};
  // The thread leaves the eye and loops once around the needle's shaft.
  const Vec2 eye = Along(point, head, 0.81, 0);
  std::vector<Vec2> loop{{eye.x + 5, eye.y + 1}, {25, 18}, {19, 22}, {13, 26}, {8, 18},
                         {13, 15},               {18, 12}, {24, 22}, {27, 27}};
  for (Vec2& control : loop) control = control * scale;
  CoverageMask thread = canvas.BlankMask();
  thread.StrokePolyline(CubicPath(eye * scale, loop, PiecesFor(size, 16)), 1.5 * scale);
  canvas.Paint(thread, kRose);

  CoverageMask needle = canvas.BlankMask();
  needle.FillPolygons(Needle(point * scale, head * scale, 1.7 * scale));
  canvas.Paint(needle, kSteel);

  CoverageMask ring = canvas.BlankMask();
  ring.StrokePolyline(Ellipse(kCentre * scale, kRingRadius * scale, kRingRadius * scale, PiecesFor(size, 12)),
                      kRingWidth * scale);
  canvas.Paint(ring, kNavy);
  return canvas.Image();
}

std::vector<uint8_t> EmblemTransparency() {
  // Pixels whose centre lies outside the badge; the mask has no half tones.
  std::vector<uint8_t> transparent(kEmblemSize * kEmblemSize, 0);
  for (int y = 0; y < kEmblemSize; ++y) {
    for (int x = 0; x < kEmblemSize; ++x) {
      const double dx = x + 0.5 - kCentre.x;
      const double dy = y + 0.5 - kCentre.y;
      transparent[static_cast<size_t>(y * kEmblemSize + x)] = dx * dx + dy * dy > kBadgeRadius * kBadgeRadius ? 1 : 0;
    }
  }
  return transparent;
}

AlphaImage EmblemWithAlpha(int size) {
  const BmpImage picture = DrawEmblem(size);
  // Opaque as far as the ring's outer edge covers a pixel, so no badge colour
  // shows outside the ring.
  const double scale = size / static_cast<double>(kEmblemSize);
  const double outer = (kRingRadius + kRingWidth / 2) * scale;
  CoverageMask disc(size, size);
  disc.FillPolygons({Ellipse(kCentre * scale, outer, outer, PiecesFor(size, 12))});

  AlphaImage image{size, size, std::vector<uint32_t>(picture.pixels.size(), 0)};
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const int coverage = disc.Coverage(x, y);
      if (coverage == 0) continue;  // clear pixels stay 0, black
      const auto alpha = static_cast<uint32_t>((coverage * 255 + CoverageMask::kFullCoverage / 2) /
                                               CoverageMask::kFullCoverage);
      const size_t at = static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x);
      image.pixels[at] = alpha << 24 | picture.pixels[at];
    }
  }
  return image;
}

std::vector<uint8_t> EmblemIconFile() {
  const BmpImage picture = DrawEmblem();
  const std::vector<uint8_t> transparent = EmblemTransparency();

  // The palette: black first (what see-through pixels carry), then the
  // colours in order of frequency, ties by value; rare ones beyond 256 go to
  // the nearest colour kept.
  std::map<uint32_t, int> counts;
  for (size_t i = 0; i < picture.pixels.size(); ++i) {
    if (!transparent[i]) ++counts[picture.pixels[i]];
  }
  std::vector<std::pair<uint32_t, int>> byFrequency(counts.begin(), counts.end());
  std::stable_sort(byFrequency.begin(), byFrequency.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  IndexedImage image;
  image.width = kEmblemSize;
  image.height = kEmblemSize;
  image.bitsPerPixel = 8;
  image.palette.push_back(0x000000);
  for (const auto& [color, count] : byFrequency) {
    if (image.palette.size() == 256) break;
    if (color != 0x000000) image.palette.push_back(color);
  }

  auto nearest = [&image](uint32_t color) {
    size_t best = 0;
    int bestDistance = -1;
    for (size_t i = 0; i < image.palette.size(); ++i) {
      int distance = 0;
      for (int shift = 0; shift <= 16; shift += 8) {
        const int d = static_cast<int>((color >> shift) & 0xFF) - static_cast<int>((image.palette[i] >> shift) & 0xFF);
        distance += d * d;
      }
      if (bestDistance < 0 || distance < bestDistance) {
        best = i;
        bestDistance = distance;
      }
    }
    return static_cast<uint8_t>(best);
  };
  image.indexes.resize(picture.pixels.size());
  for (size_t i = 0; i < picture.pixels.size(); ++i) image.indexes[i] = transparent[i] ? 0 : nearest(picture.pixels[i]);
  image.transparent = transparent;
  std::vector<AlphaImage> alphaImages;
  for (const int size : kEmblemAlphaSizes) alphaImages.push_back(EmblemWithAlpha(size));
  return EncodeIconFile(image, alphaImages);
}

}  // namespace mirabo::resgen
