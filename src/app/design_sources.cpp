#include "app/design_sources.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <numeric>
#include <utility>

#include "design/vxf_reader.h"
#include "saver/saver_settings.h"

namespace mirabo {

ChosenDesigns ChooseDesigns(const std::vector<std::string>& sources, FileOpener& files, RandomGenerator& random) {
  std::vector<std::string> candidates;
  for (const std::string& source : sources) {
    std::vector<std::string> inFolder;
    if (files.ListDesignFolder(source, inFolder)) {
      candidates.insert(candidates.end(), inFolder.begin(), inFolder.end());
    } else {
      candidates.push_back(source);
    }
  }

  // Read whole with the saver's own reader, as the settings pages check a
  // design, so that the saver never meets a file it refuses. Only the designs
  // taken are read, so that the first picture does not wait for the size of
  // the folder.
  ChosenDesigns chosen;
  const std::unique_ptr<CStitchPoint[]> points(new CStitchPoint[kPointCapacity]);
  std::vector<size_t> taken;
  const auto take = [&](size_t index) {
    const std::string& path = candidates[index];
    const std::unique_ptr<InputFile> file = files.OpenForReading(path);
    const VxfReadStatus status = file ? ReadVxf(*file, points.get()).status : VxfReadStatus::kCannotOpen;
    if (status == VxfReadStatus::kOk) {
      taken.push_back(index);
    } else {
      chosen.refused.push_back(path + ": " + DescribeVxfReadStatus(status));
    }
  };
  if (candidates.size() <= kMaxDesignFiles) {
    for (size_t i = 0; i < candidates.size(); ++i) take(i);
  } else {
    // Names drawn at random, a refused one replaced by a further draw, until
    // twenty are taken or none is left. Each draw counts among the names not
    // yet drawn, in name order, so a seed gives the same twenty again.
    std::vector<size_t> undrawn(candidates.size());
    std::iota(undrawn.begin(), undrawn.end(), size_t{0});
    while (taken.size() < kMaxDesignFiles && !undrawn.empty()) {
      // Two draws make an index beyond rand()'s 32768 values.
      const int64_t draw = int64_t{random.Rand()} * (RandomGenerator::kMax + 1) + random.Rand();
      const auto at = undrawn.begin() + static_cast<std::ptrdiff_t>(draw % static_cast<int64_t>(undrawn.size()));
      const size_t index = *at;
      undrawn.erase(at);
      take(index);
    }
    // Kept in name order: the saver shuffles them.
    std::sort(taken.begin(), taken.end());
  }
  if (taken.empty()) {
    chosen.designs = sources;
    return chosen;
  }
  for (const size_t index : taken) chosen.designs.push_back(std::move(candidates[index]));
  return chosen;
}

std::vector<std::string> DesignSources(Profile& profile, const std::vector<std::string>& given) {
  if (!given.empty()) return given;
  const std::string folder = profile.GetProfileString(kFileListSection, kDesignFolderValue, "");
  if (folder.empty()) return {};
  return {folder};
}

void ReplaceDesignList(Profile& profile, const std::vector<std::string>& designs) {
  // All twenty values are written, the spare ones as empty, so that no earlier entry survives
  // behind a shorter list; designs past the twentieth are dropped.
  for (int i = 0; i < kMaxDesignFiles; ++i) {
    const size_t index = static_cast<size_t>(i);
    profile.WriteProfileString(kFileListSection, DesignFileValueName(i), index < designs.size() ? designs[index] : "");
  }
}

}  // namespace mirabo
