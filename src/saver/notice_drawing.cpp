#include "saver/notice_drawing.h"

#include <algorithm>

#include "saver/saver_texts.h"

namespace mirabo {
namespace {

constexpr int kNoticePoints = 14;
// Below this many pixels the letters cannot be read; fewer lines are shown instead.
constexpr int kLeastNoticePixels = 9;
constexpr const char* kEllipsis = "\xE2\x80\xA6";  // U+2026

// The lines that fit `count` rows: the first ones, an ellipsis, the last one.
std::vector<std::string> LinesThatFit(const std::vector<std::string>& lines, size_t count) {
  if (lines.size() <= count) return lines;
  if (count < 3) return {lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(count)};
  std::vector<std::string> shown(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(count - 2));
  shown.push_back(kEllipsis);
  shown.push_back(lines.back());
  return shown;
}

}  // namespace

std::string FitToWidth(DeviceContext& dc, const FontDescription& font, const std::string& text, int room) {
  if (dc.MeasureTextWidth(text, font) <= room) return text;
  std::vector<size_t> starts;  // byte offset of each character
  for (size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
  }
  const auto keeping = [&](size_t kept) {
    const size_t head = (kept + 1) / 2;
    const size_t tail = kept / 2;
    const size_t tailStart = tail == 0 ? text.size() : starts[starts.size() - tail];
    return text.substr(0, starts[head]) + kEllipsis + text.substr(tailStart);
  };
  // The most characters that fit, by halving: widths grow with the characters kept.
  size_t fits = 0;
  size_t tooMany = starts.size();
  while (tooMany - fits > 1) {
    const size_t middle = fits + (tooMany - fits) / 2;
    if (dc.MeasureTextWidth(keeping(middle), font) <= room) {
      fits = middle;
    } else {
      tooMany = middle;
    }
  }
  return keeping(fits);
}

void DrawNotice(DeviceContext& dc, const Rect& client, const std::vector<std::string>& lines) {
  if (lines.empty()) return;
  const int readable = MulDiv(kNoticePoints, dc.GetLogPixelsY(), 72);
  // A line is a third higher than its letters; one line's room is kept free.
  const int fitting = client.Height() * 3 / 4 / static_cast<int>(lines.size() + 1);
  const int pixels = std::max(kLeastNoticePixels, std::min(readable, fitting));
  const int lineHeight = pixels * 4 / 3;

  FontDescription font;
  font.height = -pixels;
  font.weight = kFontWeightBold;
  font.faceName = kCaptionFace;

  const int margin = std::max(4, client.Width() / 20);
  const int room = client.Width() - 2 * margin;
  const size_t rows = static_cast<size_t>(std::max(1, (client.Height() - lineHeight) / lineHeight));
  const std::vector<std::string> shown = LinesThatFit(lines, rows);
  int y = client.top + std::max(0, (client.Height() - static_cast<int>(shown.size()) * lineHeight) / 2);
  for (const std::string& line : shown) {
    const std::string text = FitToWidth(dc, font, line, room);
    const int x = client.left + std::max(margin, (client.Width() - dc.MeasureTextWidth(text, font)) / 2);
    dc.DrawTextCell(x, y, text, font, kBackgroundColor);
    y += lineHeight;
  }
}

}  // namespace mirabo
