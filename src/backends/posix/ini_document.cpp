/*
 * Edits INI text line by line, so that lines nobody changes come back as they were read. Parse
 * cuts the text into lines and keeps each one's raw text and ending beside the kind, name and
 * value that Classify derives from it; Text joins the raw parts again. Lookups, edits and removals
 * share ValueLine and so agree on which occurrence counts. Set classifies a candidate line before
 * storing it and refuses one that would not read back as asked.
 */
#include "backends/posix/ini_document.h"

#include <utility>

#include "platform/ascii_case.h"

namespace mirabo {
namespace {

constexpr char kBlanks[] = " \t\r\n";
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

std::string Trim(const std::string& text) {
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string::npos) return "";
  const size_t last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}

bool IsBlankOrComment(const std::string& text) {
  const std::string trimmed = Trim(text);
  return trimmed.empty() || trimmed[0] == ';' || trimmed[0] == '#';
}

}  // namespace

bool HoldsLineBreakOrNul(const std::string& text) {
  // The explicit length keeps the NUL in the set; built from the literal alone, the string would
  // stop before it.
  return text.find_first_of(std::string("\n\r\0", 3)) != std::string::npos;
}

IniDocument IniDocument::Parse(const std::string& text) {
  IniDocument document;
  size_t position = 0;
  // A text shorter than three bytes just compares unequal.
  if (text.compare(0, 3, kByteOrderMark) == 0) {
    document.m_byteOrderMark = true;
    position = 3;
  }
  while (position < text.size()) {
    const size_t newline = text.find('\n', position);
    if (newline == std::string::npos) {
      // The last line keeps an empty ending, so Text adds no newline the input lacked.
      document.m_lines.push_back(Classify(text.substr(position), ""));
      break;
    }
    // The position test keeps the index from going below zero when the text starts with a newline.
    const bool crlf = newline > position && text[newline - 1] == '\r';
    const size_t end = crlf ? newline - 1 : newline;
    document.m_lines.push_back(Classify(text.substr(position, end - position), crlf ? "\r\n" : "\n"));
    position = newline + 1;
  }
  return document;
}

IniDocument::Line IniDocument::Classify(std::string text, std::string ending) {
  Line line;
  line.text = std::move(text);
  line.ending = std::move(ending);
  if (IsBlankOrComment(line.text)) return line;
  const std::string trimmed = Trim(line.text);
  // A lone "[" cannot pass both tests, so the size is at least 2 and the subtraction below cannot
  // wrap; "[]" gives an empty name.
  if (trimmed.front() == '[' && trimmed.back() == ']') {
    line.kind = Kind::kSection;
    line.name = Trim(trimmed.substr(1, trimmed.size() - 2));
    return line;
  }
  // The first equals sign splits the line: "a = b=c" has the name "a" and the value "b=c".
  const size_t equals = trimmed.find('=');
  if (equals == std::string::npos) return line;
  line.kind = Kind::kValue;
  line.name = Trim(trimmed.substr(0, equals));
  line.value = Trim(trimmed.substr(equals + 1));
  return line;
}

std::string IniDocument::Text() const {
  std::string text = m_byteOrderMark ? kByteOrderMark : "";
  for (const Line& line : m_lines) text += line.text + line.ending;
  return text;
}

size_t IniDocument::ValueLine(const std::string& section, const std::string& name) const {
  // Lines before the first section belong to none; the first occurrence
  // wins, as with the system's own INI reader.
  bool inSection = false;
  for (size_t i = 0; i < m_lines.size(); ++i) {
    const Line& line = m_lines[i];
    // Decided afresh at each header, so a section that appears twice is searched in both places.
    if (line.kind == Kind::kSection) inSection = EqualsIgnoringCase(line.name, section);
    if (line.kind == Kind::kValue && inSection && EqualsIgnoringCase(line.name, name)) return i;
  }
  return std::string::npos;
}

const std::string* IniDocument::Find(const std::string& section, const std::string& name) const {
  const size_t index = ValueLine(section, name);
  // The pointer leads into the stored line, so it must not be kept across a Set or Remove.
  return index == std::string::npos ? nullptr : &m_lines[index].value;
}

bool IniDocument::Set(const std::string& section, const std::string& name, const std::string& value) {
  if (HoldsLineBreakOrNul(section) || HoldsLineBreakOrNul(name) || HoldsLineBreakOrNul(value)) return false;
  const std::string stored = Trim(value);

  if (const size_t index = ValueLine(section, name); index != std::string::npos) {
    Line& line = m_lines[index];
    if (line.value == stored) return true;  // the line stays as the user wrote it
    // Only the value's text changes: the name as written, the blanks around
    // the value and the line's ending stay.
    const size_t equals = line.text.find('=');
    // With "Speed = 5  " and the new value 7, equals is 6, start 8 and end 9, which gives "Speed =
    // 7  ".
    size_t start = line.text.find_first_not_of(kBlanks, equals + 1);
    if (start == std::string::npos) start = line.text.size();
    const size_t last = line.text.find_last_not_of(kBlanks);
    const size_t end = last == std::string::npos || last < start ? start : last + 1;
    Line edited = Classify(line.text.substr(0, start) + value + line.text.substr(end), line.ending);
    // The line "[x=1" given the value "y]" would turn into a section header; it is refused before
    // the stored line is touched.
    if (edited.kind != Kind::kValue || edited.name != line.name || edited.value != stored) return false;
    line = std::move(edited);
    return true;
  }

  Line added = Classify(name + "=" + value, "");
  // Refuses a name that would read back differently, such as "a=b", which splits at its own equals
  // sign, or ";a", which becomes a comment.
  if (added.kind != Kind::kValue || added.name != name || added.value != stored) return false;
  for (size_t i = 0; i < m_lines.size(); ++i) {
    if (m_lines[i].kind != Kind::kSection || !EqualsIgnoringCase(m_lines[i].name, section)) continue;
    // After the section's last line that says something: comments and blank
    // lines before the next header belong to that header.
    size_t last = i;
    for (size_t j = i + 1; j < m_lines.size() && m_lines[j].kind != Kind::kSection; ++j) {
      if (!IsBlankOrComment(m_lines[j].text)) last = j;
    }
    InsertValue(last + 1, std::move(added));
    return true;
  }
  Line header = Classify("[" + section + "]", "");
  if (header.kind != Kind::kSection || header.name != section) return false;
  AppendSection(std::move(header), std::move(added));
  return true;
}

void IniDocument::Remove(const std::string& section, const std::string& name) {
  // Later occurrences go too: the first one gone, the next would be read.
  for (size_t index; (index = ValueLine(section, name)) != std::string::npos;) {
    m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(index));
  }
}

// The first ending found serves for added lines, even where the document mixes them.
std::string IniDocument::LineEnding() const {
  for (const Line& line : m_lines) {
    if (!line.ending.empty()) return line.ending;
  }
  return "\n";
}

void IniDocument::InsertValue(size_t at, Line line) {
  const std::string ending = LineEnding();
  // Set passes at least 1, the line after a header. This reference must not be used after the
  // insert, which may move the lines.
  Line& before = m_lines[at - 1];
  // A last line without an ending keeps the file ending without one.
  if (before.ending.empty()) {
    before.ending = ending;
  } else {
    line.ending = ending;
  }
  m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(at), std::move(line));
}

void IniDocument::AppendSection(Line header, Line value) {
  const std::string ending = LineEnding();
  if (!m_lines.empty()) {
    if (m_lines.back().ending.empty()) m_lines.back().ending = ending;
    // One blank line separates the new section from text above it, unless the document already
    // ends with one.
    if (Trim(m_lines.back().text) != "") m_lines.push_back(Classify("", ending));
  }
  header.ending = ending;
  value.ending = ending;
  m_lines.push_back(std::move(header));
  m_lines.push_back(std::move(value));
}

}  // namespace mirabo
