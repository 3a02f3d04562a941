/*
 * Turns files and folders into a list of designs the reader accepts and puts it into the profile.
 * DesignSources supplies the input, ChooseDesigns expands and filters it, and ReplaceDesignList
 * writes the result over the File entries, where MissingDesignFiles reads it.
 */
#include "app/design_sources.h"

#include <memory>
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
  // design, so that the saver never meets a file it refuses.
  ChosenDesigns chosen;
  // One buffer serves every read, since only the status is used and the points are overwritten.
  const std::unique_ptr<CStitchPoint[]> points(new CStitchPoint[kPointCapacity]);
  for (const std::string& path : candidates) {
    const std::unique_ptr<InputFile> file = files.OpenForReading(path);
    const VxfReadStatus status = file ? ReadVxf(*file, points.get()).status : VxfReadStatus::kCannotOpen;
    if (status == VxfReadStatus::kOk) {
      chosen.designs.push_back(path);
    } else {
      chosen.refused.push_back(path + ": " + DescribeVxfReadStatus(status));
    }
  }
  if (chosen.designs.empty()) {
    chosen.designs = sources;
    return chosen;
  }

  // Twenty of them at random, kept in name order: the saver shuffles them.
  std::vector<std::string>& designs = chosen.designs;
  // With twenty designs or fewer all start as taken, so the loop is skipped and nothing is drawn.
  std::vector<bool> taken(designs.size(), designs.size() <= kMaxDesignFiles);
  for (size_t picked = 0; designs.size() > kMaxDesignFiles && picked < kMaxDesignFiles; ++picked) {
    // Two draws make an index beyond rand()'s 32768 values.
    const int64_t draw = int64_t{random.Rand()} * (RandomGenerator::kMax + 1) + random.Rand();
    size_t index = static_cast<size_t>(draw % static_cast<int64_t>(designs.size() - picked));
    // The index counts only designs not yet taken, so none is picked twice. With 0 and 2 taken,
    // index 1 passes over 1 and takes 3. It is below the number left, so the walk ends inside the
    // list.
    for (size_t i = 0;; ++i) {
      if (taken[i]) continue;
      if (index-- == 0) {
        taken[i] = true;
        break;
      }
    }
  }
  std::vector<std::string> kept;
  for (size_t i = 0; i < designs.size(); ++i) {
    if (taken[i]) kept.push_back(std::move(designs[i]));
  }
  designs = std::move(kept);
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
