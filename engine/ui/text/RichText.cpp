/*
 * Scans the markup once from left to right and builds two parallel lists, the runs and their
 * sprite indices. Run cuts out what stands between angle brackets, ParseTag splits it into name,
 * value and attributes, and Apply changes the parser's state, appends a run or drops the tag. When
 * Apply refuses, the bracket goes out as plain text. AppendText reads the colour stack and bold
 * depth at the moment text arrives, so a tag affects just what follows it. Tags hold views into
 * the markup, which must stay alive during the scan.
 */
#include "engine/ui/text/RichText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <utility>

namespace engine {

namespace {

// ASCII letters only; the bytes of multi-byte UTF-8 characters pass through unchanged.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = Lower(c);
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// One tag between angle brackets: `name`, `name=value`, `name attr=value ...`, `/name`.
struct Tag {
  bool closing = false;
  std::string_view name;
  std::optional<std::string_view> value;
  std::vector<std::pair<std::string_view, std::string_view>> attributes;

  std::optional<std::string_view> Attribute(std::string_view key) const {
    // When an attribute is repeated, the first one wins.
    for (const auto& [k, v] : attributes)
      if (EqualsNoCase(k, key)) return v;
    return std::nullopt;
  }
};

bool IsNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

// A value runs to the next blank, or is quoted with " or '.
bool ReadValue(std::string_view s, size_t& i, std::string_view& out) {
  if (i < s.size() && (s[i] == '"' || s[i] == '\'')) {
    const size_t end = s.find(s[i], i + 1);
    // A quote without its partner refuses the whole tag.
    if (end == std::string_view::npos) return false;
    out = s.substr(i + 1, end - i - 1);
    i = end + 1;
    return true;
  }
  const size_t start = i;
  while (i < s.size() && s[i] != ' ') ++i;
  out = s.substr(start, i - start);
  // An unquoted value must not be empty, so "size=" is refused, while a quoted empty value was
  // accepted above.
  return !out.empty();
}

std::optional<Tag> ParseTag(std::string_view s) {
  Tag tag;
  size_t i = 0;
  if (i < s.size() && s[i] == '/') tag.closing = true, ++i;
  const size_t nameStart = i;
  while (i < s.size() && IsNameChar(s[i])) ++i;
  tag.name = s.substr(nameStart, i - nameStart);
  if (tag.name.empty()) return std::nullopt;
  if (i < s.size() && s[i] == '=') {
    ++i;
    std::string_view value;
    if (!ReadValue(s, i, value)) return std::nullopt;
    tag.value = value;
  }
  while (i < s.size()) {
    // A name or value must be followed by a blank or the end, so "br/" is refused. Trailing blanks
    // are fine, and an attribute without '=' is kept with an empty value.
    if (s[i] != ' ') return std::nullopt;
    while (i < s.size() && s[i] == ' ') ++i;
    if (i == s.size()) break;
    const size_t keyStart = i;
    while (i < s.size() && IsNameChar(s[i])) ++i;
    const std::string_view key = s.substr(keyStart, i - keyStart);
    if (key.empty()) return std::nullopt;
    std::string_view value;
    if (i < s.size() && s[i] == '=') {
      ++i;
      if (!ReadValue(s, i, value)) return std::nullopt;
    }
    tag.attributes.emplace_back(key, value);
  }
  return tag;
}

// The whole text must be a non-negative int: "12" gives 12, while "12a", "-1", an empty text and a
// number too large for int give nothing.
std::optional<int> ParseIndex(std::string_view text) {
  int value = -1;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}

struct NamedColor {
  std::string_view name;
  Color color;
};

// The names the game's texts use, with the values text tools give them (pure yellow,
// not the engine's warmer Color::yellow()).
constexpr std::array<NamedColor, 13> kNamedColors{{
    {"red", {1, 0, 0, 1}},
    {"green", {0, 1, 0, 1}},
    {"blue", {0, 0, 1, 1}},
    {"yellow", {1, 1, 0, 1}},
    {"white", {1, 1, 1, 1}},
    {"black", {0, 0, 0, 1}},
    {"orange", {1, 128 / 255.0f, 0, 1}},
    {"purple", {160 / 255.0f, 32 / 255.0f, 240 / 255.0f, 1}},
    {"grey", {128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1}},
    {"gray", {128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1}},
    {"cyan", {0, 1, 1, 1}},
    {"magenta", {1, 0, 1, 1}},
    {"lightblue", {173 / 255.0f, 216 / 255.0f, 230 / 255.0f, 1}},
}};

// Markup-only tags: accepted so they never show as text, but they change nothing we draw.
bool IsIgnoredTag(const Tag& tag) {
  static constexpr std::array<std::string_view, 7> kNames{"size", "i", "u", "s", "nobr", "align", "font"};
  for (std::string_view name : kNames) {
    if (!EqualsNoCase(tag.name, name)) continue;
    const bool takesValue = name == "size" || name == "align" || name == "font";
    // The form must match as well as the name: an opening "size" needs a value and an opening "i"
    // must have none, otherwise the tag stays visible. Attributes are not looked at.
    return tag.closing ? !tag.value : tag.value.has_value() == takesValue;
  }
  return false;
}

// Used for one parse: Run moves the result out at the end, and the state is not reset.
class Parser {
 public:
  Parser(Color base, bool bold) : base_(base), bold_(bold ? 1 : 0) {}

  RichText Run(std::string_view markup) {
    size_t i = 0;
    while (i < markup.size()) {
      if (noParse_) {
        // Inside noparse nothing but its closing tag is looked for. When that is missing, substr
        // clamps the length and the rest of the markup is shown as written.
        const size_t end = FindNoCase(markup, "</noparse>", i);
        AppendText(markup.substr(i, end - i));
        if (end == std::string_view::npos) break;
        noParse_ = false;
        i = end + std::string_view("</noparse>").size();
        continue;
      }
      const size_t open = markup.find('<', i);
      AppendText(markup.substr(i, open == std::string_view::npos ? std::string_view::npos : open - i));
      if (open == std::string_view::npos) break;
      const size_t close = markup.find('>', open + 1);
      const size_t nextOpen = markup.find('<', open + 1);
      // Another '<' before the '>' means this bracket opens no tag: in "a < b" followed by a real
      // tag, the first bracket becomes text and the real tag is still found. With no further '<',
      // nextOpen is npos, which is larger than any position.
      if (close != std::string_view::npos && close < nextOpen && Apply(markup.substr(open + 1, close - open - 1))) {
        i = close + 1;
      } else {
        // Only the bracket itself is written; scanning resumes right behind it, so the rest of a
        // refused tag arrives as ordinary text and joins the same run.
        AppendText("<");
        i = open + 1;
      }
    }
    return std::move(out_);
  }

 private:
  static size_t FindNoCase(std::string_view s, std::string_view what, size_t from) {
    for (size_t k = from; k + what.size() <= s.size(); ++k)
      if (EqualsNoCase(s.substr(k, what.size()), what)) return k;
    return std::string_view::npos;
  }

  Color Current() const { return colors_.empty() ? base_ : colors_.back(); }

  // Appends to the last run when that is text of the same colour and weight, so consumed tags and
  // refused brackets do not split the text into needless runs. A sprite run is never extended,
  // because its text must stay empty.
  void AppendText(std::string_view text) {
    if (text.empty()) return;
    const Color color = Current();
    const bool bold = bold_ > 0;
    if (!out_.runs.empty() && out_.spriteIndices.back() < 0 && out_.runs.back().color == color &&
        out_.runs.back().bold == bold) {
      out_.runs.back().text.append(text);
      return;
    }
    out_.runs.push_back(TextRun{std::string(text), color, nullptr, bold});
    // Every push to runs needs a matching push here; PlainText and ResolveSprites index both lists
    // with the same position.
    out_.spriteIndices.push_back(-1);
  }

  // True means the tag was consumed, false that it must appear as text. State is changed only
  // after the tag's form has been checked, so a refused tag leaves no trace.
  bool Apply(std::string_view content) {
    const std::optional<Tag> parsed = ParseTag(content);
    if (!parsed) return false;
    const Tag& tag = *parsed;
    const auto is = [&](std::string_view name) { return EqualsNoCase(tag.name, name); };
    const bool bare = !tag.value && tag.attributes.empty();

    if (is("color")) {
      if (tag.closing) {
        if (!bare) return false;
        // A closing tag with nothing open is consumed without effect; the base colour is not on
        // the stack and cannot be popped.
        if (!colors_.empty()) colors_.pop_back();
        return true;
      }
      Color color;
      if (!tag.value || !tag.attributes.empty() || !ParseMarkupColor(*tag.value, color)) return false;
      // The alpha is multiplied by the base's, not by that of an enclosing colour tag, so nesting
      // does not compound: "#FF000080" over a base alpha of 0.5 gives about 0.25 at any depth.
      colors_.push_back(Color(color.r, color.g, color.b, color.a * base_.a));
      return true;
    }
    if (is("b") && bare) {
      // A depth rather than a flag, so nested bold ends with the outermost closing tag. Stopping
      // at zero keeps a surplus closing tag from cancelling a later opening one.
      bold_ = tag.closing ? std::max(0, bold_ - 1) : bold_ + 1;
      return true;
    }
    if (is("br") && bare && !tag.closing) {
      AppendText("\n");
      return true;
    }
    if (is("noparse") && bare) {
      // A stray closing tag is consumed; an opening one shows what follows as written.
      noParse_ = !tag.closing;
      return true;
    }
    if (is("sprite") && !tag.closing) return AddSprite(tag);
    return IsIgnoredTag(tag);
  }

  // The short form "sprite=N" takes precedence over the index attribute. Without a valid index the
  // tag is refused and shows as text.
  bool AddSprite(const Tag& tag) {
    std::optional<std::string_view> indexText = tag.value;
    if (!indexText) indexText = tag.Attribute("index");
    if (!indexText) return false;
    const std::optional<int> index = ParseIndex(*indexText);
    if (!index) return false;
    const Color current = Current();
    const std::optional<std::string_view> tint = tag.Attribute("tint");
    const bool tinted = tint && *tint == "1";
    // The alpha comes from the current colour either way, so a sprite inside a translucent colour
    // tag fades with it even when untinted.
    out_.runs.push_back(TextRun{"", tinted ? current : Color(1, 1, 1, current.a), nullptr, bold_ > 0});
    out_.spriteIndices.push_back(*index);
    return true;
  }

  Color base_;
  // Number of open bold levels; a bold base counts as one, so a closing tag can end it too.
  int bold_;
  bool noParse_ = false;
  std::vector<Color> colors_;
  RichText out_;
};

}  // namespace

std::string RichText::PlainText() const {
  std::string text;
  for (size_t i = 0; i < runs.size(); ++i)
    if (spriteIndices[i] < 0) text += runs[i].text;
  return text;
}

RichText ParseRichText(std::string_view markup, Color baseColor, bool bold) { return Parser(baseColor, bold).Run(markup); }

std::string StripRichText(std::string_view markup) { return ParseRichText(markup).PlainText(); }

bool ParseMarkupColor(std::string_view value, Color& out) {
  if (!value.empty() && value[0] == '#') {
    const std::string_view hex = value.substr(1);
    // Must come before the channels are computed, since HexDigit's -1 would otherwise enter the
    // sums. A lone "#" passes here and is refused by its length below.
    if (!std::all_of(hex.begin(), hex.end(), [](char c) { return HexDigit(c) >= 0; })) return false;
    const auto channel = [&](size_t index, size_t width) {
      // Multiplying by 17 doubles the digit: "8" gives 136, the same as "88" (8 * 16 + 8), and "F"
      // gives 255.
      if (width == 1) return HexDigit(hex[index]) * 17 / 255.0f;
      return (HexDigit(hex[2 * index]) * 16 + HexDigit(hex[2 * index + 1])) / 255.0f;
    };
    switch (hex.size()) {
      case 3: out = Color(channel(0, 1), channel(1, 1), channel(2, 1), 1); return true;
      case 4: out = Color(channel(0, 1), channel(1, 1), channel(2, 1), channel(3, 1)); return true;
      case 6: out = Color(channel(0, 2), channel(1, 2), channel(2, 2), 1); return true;
      case 8: out = Color(channel(0, 2), channel(1, 2), channel(2, 2), channel(3, 2)); return true;
      default: return false;
    }
  }
  for (const NamedColor& named : kNamedColors) {
    if (EqualsNoCase(value, named.name)) {
      out = named.color;
      return true;
    }
  }
  return false;
}

}  // namespace engine
