// The cairo device context draws onto an X window exactly what it draws into
// an image: the same scene goes to both, and the window's pixels are read
// back. Needs a display (tests/x11/test_drawing.sh runs it on Xvfb).
#include <gtest/gtest.h>

#include <X11/Xutil.h>
#include <cairo-xlib.h>

#include <cstdlib>
#include <functional>
#include <memory>

#include "backends/cairo/cairo_dc.h"
#include "backends/cairo/cairo_handles.h"
#include "backends/cairo/surface_pixels.h"
#include "backends/x11/x11_pixel_target.h"
#include "resource_ids.h"

namespace mirabo {
namespace {

constexpr int kWidth = 420;
constexpr int kHeight = 260;
constexpr COLORREF kSky = 0x00FFD7BE;

void Line(DeviceContext& dc, int width, COLORREF color, int x0, int y0, int x1, int y1) {
  dc.DrawLine(x0, y0, x1, y1, width, color);
}

// Everything the saver draws: the background, stitches of each pen width in
// every direction (some reaching off the edges), the logo half off the
// window, the caption in its opaque cell.
void DrawScene(DeviceContext& dc) {
  dc.FillSolidRect(0, 0, kWidth, kHeight, kSky);

  const COLORREF colours[] = {0x02A08B36, 0x02842F0B, 0x028FB54C, 0x026B67F9};
  int n = 0;
  for (int width = 1; width <= 3; ++width) {
    for (const auto& [dx, dy] : {std::pair{37, 5}, {5, 41}, {-29, 17}, {-13, -31}, {0, 23}, {19, 0}, {24, 24}}) {
      const int x = 30 + 60 * (n % 6);
      const int y = 30 + 60 * (n / 6);
      Line(dc, width, colours[n % 4], x, y, x + dx, y + dy);
      ++n;
    }
  }
  // A satin fill: the same few steps over and over at different places, as
  // stitches repeat them.
  for (int width = 2; width <= 3; ++width) {
    int x = 5, y = width == 2 ? 150 : 195;
    for (int i = 0; i < 120; ++i) {
      const int dx = i % 2 == 0 ? 3 : -1;
      const int dy = i % 2 == 0 ? -17 + (i % 5) : 16 - (i % 3);
      Line(dc, width, colours[i % 3], x, y, x + dx, y + dy);
      x += dx;
      y += dy;
    }
  }
  Line(dc, 3, 0x000000FF, -20, 100, kWidth + 20, 140);
  Line(dc, 1, 0x0000FF00, 400, -50, 430, 250);

  dc.DrawBitmapResource(IDB_LOGO, kWidth - 100, kHeight - 60, 170, 74);

  FontDescription font;
  font.height = -MulDiv(10, dc.GetLogPixelsY(), 72);
  font.weight = kFontWeightBold;
  font.italic = true;
  font.faceName = "Arial";
  dc.DrawTextCell(20, kHeight - 30, "Embroidery designs by Harrowby Albarosa.", font, kSky);

  // Stitches over the caption and the logo: what cairo drew must reach the
  // window before them.
  Line(dc, 2, 0x00FF0000, 10, kHeight - 22, 200, kHeight - 26);
  Line(dc, 3, 0x0000FF00, kWidth - 90, kHeight - 50, kWidth - 40, kHeight - 20);
}

class X11DrawingTest : public testing::Test {
 protected:
  void SetUp() override {
    m_display = XOpenDisplay(nullptr);
    if (m_display == nullptr) {
      // Nothing to draw on without a display; one that is named but cannot
      // be opened is a broken run, not a pass.
      const char* name = std::getenv("DISPLAY");
      if (name == nullptr || *name == '\0') GTEST_SKIP() << "DISPLAY is not set";
      FAIL() << "the X display " << name << " cannot be opened";
    }
    const int screen = DefaultScreen(m_display);
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    attributes.background_pixmap = None;
    attributes.event_mask = ExposureMask;
    m_window = XCreateWindow(m_display, RootWindow(m_display, screen), 0, 0, kWidth, kHeight, 0, CopyFromParent,
                             InputOutput, CopyFromParent, CWOverrideRedirect | CWBackPixmap | CWEventMask,
                             &attributes);
    XMapRaised(m_display, m_window);
    XEvent event;
    XWindowEvent(m_display, m_window, ExposureMask, &event);
    m_surface.reset(cairo_xlib_surface_create(m_display, m_window, DefaultVisual(m_display, screen), kWidth,
                                              kHeight));
  }

  // Draws the scene onto the window and into an image; the count of pixels
  // that differ.
  int DifferingPixels(const CairoDeviceContext::PixelTargetOpener& windowPixels) {
    {
      CairoDeviceContext windowDc(m_surface.get(), SurfaceExtent{kWidth, kHeight}, 96, windowPixels);
      DrawScene(windowDc);
    }
    cairo_surface_flush(m_surface.get());
    XSync(m_display, False);

    SurfaceHandle image(cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight));
    {
      CairoDeviceContext imageDc(image.get(), 96);
      DrawScene(imageDc);
    }
    SurfacePixels expected(image.get());
    int notSky = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) notSky += (expected.Row(y)[x] & 0xFFFFFF) != 0xBED7FF;
    }
    EXPECT_GT(notSky, 2000) << "the scene is not trivially the background";

    XImage* shown = XGetImage(m_display, m_window, 0, 0, kWidth, kHeight, AllPlanes, ZPixmap);
    if (shown == nullptr) return -1;
    int differing = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        if ((XGetPixel(shown, x, y) & 0xFFFFFF) != (expected.Row(y)[x] & 0xFFFFFF)) ++differing;
      }
    }
    XDestroyImage(shown);
    return differing;
  }

  void TearDown() override {
    if (m_display == nullptr) return;
    m_surface.reset();
    XDestroyWindow(m_display, m_window);
    XCloseDisplay(m_display);
  }

  Display* m_display = nullptr;
  ::Window m_window = None;
  SurfaceHandle m_surface;
};

TEST_F(X11DrawingTest, ThroughCairoTheWindowGetsTheImagesPixels) { EXPECT_EQ(DifferingPixels({}), 0); }

TEST_F(X11DrawingTest, ThroughXRectanglesTheWindowGetsTheImagesPixels) {
  const int screen = DefaultScreen(m_display);
  Visual* visual = DefaultVisual(m_display, screen);
  ASSERT_TRUE(X11PixelTarget::Suits(*visual));
  GC gc = XCreateGC(m_display, m_window, 0, nullptr);
  EXPECT_EQ(DifferingPixels([&] {
              return std::make_unique<X11PixelTarget>(m_display, m_window, gc, *visual,
                                                      SurfaceExtent{kWidth, kHeight});
            }),
            0);
  XFreeGC(m_display, gc);
}

}  // namespace
}  // namespace mirabo
