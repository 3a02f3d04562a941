/*
 * Words the message about missing designs in two shapes, a list of lines to draw and a single line
 * of text. Both write each path through ShownPath, so the policy's spelling and the words for an
 * empty entry hold in either. An ending is added for kDefaultsFollow and kNothingFollows; with
 * kProgramEnds the message stops after the paths.
 */
#include "app/unusable_designs.h"

namespace mirabo {
namespace {

std::string ShownPath(const std::string& path, const UnusableDesignsPolicy& policy) {
  // An empty File01 names nothing; said in words, it does not vanish.
  if (path.empty()) return "(an empty design entry)";
  return policy.showPath ? policy.showPath(path) : path;
}

}  // namespace

std::vector<std::string> UnusableDesignsNotice(const std::vector<std::string>& paths, AfterUnusableDesigns after,
                                               const UnusableDesignsPolicy& policy) {
  std::vector<std::string> lines = {"No usable designs in"};
  for (const std::string& path : paths) lines.push_back(ShownPath(path, policy));
  if (after == AfterUnusableDesigns::kDefaultsFollow) lines.push_back("The bundled designs follow.");
  if (after == AfterUnusableDesigns::kNothingFollows) lines.push_back("No bundled designs were found either.");
  return lines;
}

std::string UnusableDesignsLine(const std::vector<std::string>& paths, AfterUnusableDesigns after,
                                const UnusableDesignsPolicy& policy) {
  std::string line = "no usable designs in ";
  // The separator goes before each path but the first: paths "a" and "b" give "no usable designs
  // in a, b".
  for (size_t i = 0; i < paths.size(); ++i) line += (i == 0 ? "" : ", ") + ShownPath(paths[i], policy);
  if (after == AfterUnusableDesigns::kDefaultsFollow) line += "; the bundled designs follow";
  if (after == AfterUnusableDesigns::kNothingFollows) line += "; no bundled designs were found either";
  return line;
}

}  // namespace mirabo
