#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "headless_platform_fixture.h"
#include "player/player_wnd.h"
#include "vxf_fixture.h"

namespace mirabo::test {

// Ten stitches in three colour blocks of 4, 4 and 2: a row of four, a colour
// change, two back, a jump down, two on, a colour change, two on.
inline std::vector<uint8_t> ThreeBlockDesign() {
  return VxfFile({10, 0, 10, 0, 10, 0, 10, 0,  // stitches 0..3, joined from 1
                  0x80, 0x01, 0, 10,           // colour change
                  0xF6, 0, 0xF6, 0,            // stitches 4, 5
                  0x80, 0x02, 0, 10,           // jump
                  10, 0, 10, 0,                // stitches 6, 7
                  0x80, 0x01, 0, 10,           // colour change
                  10, 0, 10, 0,                // stitches 8, 9
                  0x80, 0x10},
                 {5, 12, 22});
}

// `stitches` stitches that cross each other again and again within a small
// square, in three colours, with a jump halfway: a picture where a line
// left behind or drawn out of order shows.
inline std::vector<uint8_t> CrossingDesign(int stitches) {
  VxfFileImage image;
  image.threads = {5, 12, 22};
  for (int i = 0; i < stitches; ++i) {
    if (i == stitches / 3 || i == 2 * stitches / 3) image.stream.insert(image.stream.end(), {0x80, 0x01, 0, 0});
    if (i == stitches / 2) image.stream.insert(image.stream.end(), {0x80, 0x02, 0, 0});
    // The moves sum to 0 over 121 and 127 stitches, so the needle stays near
    // the start, and the two periods keep the path from retracing itself.
    image.stream.push_back(static_cast<uint8_t>(static_cast<int8_t>(i * 37 % 121 - 60)));
    image.stream.push_back(static_cast<uint8_t>(static_cast<int8_t>(i * 53 % 127 - 63)));
  }
  image.stream.insert(image.stream.end(), {0x80, 0x10});
  image.stitchCount = static_cast<int32_t>(image.stream.size() / 2);
  return EncodeVxf(image);
}

// A player window on the headless platform, with designs held in memory;
// it counts the calls that say none of its designs is left.
struct PlayerPlatform : HeadlessPlatform {
  CPlayerWnd* Start(const std::vector<std::string>& paths, int width = 640, int height = 480) {
    player = new CPlayerWnd(Services(), paths, [this] { ++noDesignsLeft; });
    if (!player->CreatePlayer(width, height)) return nullptr;
    windows.PaintIfInvalid();
    return player;
  }

  CPlayerWnd* player = nullptr;  // deletes itself when destroyed
  int noDesignsLeft = 0;
};

}  // namespace mirabo::test
