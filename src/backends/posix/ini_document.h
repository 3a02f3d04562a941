#pragma once

#include <string>
#include <vector>

namespace mirabo {

// A name or value that cannot be stored: any of these would split its line or
// cut it short when the file is read.
bool HoldsLineBreakOrNul(const std::string& text);

// INI text kept line by line exactly as it was written. Reading sees
// sections of Name=Value lines (names without regard to case, blanks around
// them dropped, the first occurrence winning); setting a value rewrites that
// one line, so comments, blank lines, unknown lines, the order and the line
// endings survive an edit.
class IniDocument {
 public:
  // Splits the text at '\n'; a "\r\n" ending and a UTF-8 byte order mark
  // are kept and written back as they were.
  static IniDocument Parse(const std::string& text);
  // The text with the edits: byte for byte the parsed text where nothing was
  // set.
  std::string Text() const;

  // The value as a file reader would see it, or null when it is missing.
  const std::string* Find(const std::string& section, const std::string& name) const;
  // Rewrites the value's line, or adds the value at the end of its section
  // (the section at the end of the text). False, with nothing changed, when
  // the section, the name or the value would not read back as given (a line
  // break or NUL in any of them, an '=' in the name...).
  bool Set(const std::string& section, const std::string& name, const std::string& value);
  // Drops every line of the value in its section, so that a reader finds it
  // missing (not empty); other lines stay as they are.
  void Remove(const std::string& section, const std::string& name);

 private:
  enum class Kind { kOther, kSection, kValue };
  struct Line {
    std::string text;    // without its ending
    std::string ending;  // "\n", "\r\n", or "" on a last line that has none
    Kind kind = Kind::kOther;
    std::string name;    // of the section or of the value
    std::string value;
  };

  static Line Classify(std::string text, std::string ending);
  // The index of the value's line, or npos.
  size_t ValueLine(const std::string& section, const std::string& name) const;
  std::string LineEnding() const;
  void InsertValue(size_t at, Line line);
  void AppendSection(Line header, Line value);

  bool m_byteOrderMark = false;
  std::vector<Line> m_lines;
};

}  // namespace mirabo
