#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "platform/commands/KYTCommand.h"

namespace {

constexpr char kSeparator = '/';
constexpr char kEscape = '%';
constexpr char kRankMark = '#';
constexpr char kLeavingMark = '~';
/// Lists of paths put "|" for the separator and ";" between paths.
constexpr std::string_view kReserved = "/%#~|;";
constexpr std::string_view kHexDigits = "0123456789ABCDEF";
constexpr int kHexBase = 16;
constexpr std::size_t kEscapeLength = 3;

/// One level of a path.
struct Step {
  std::string name;
  bool leaving = false;
  int rank = 1;
};

std::string Format(const Step& step) {
  std::string text(1, kSeparator);
  for (const char character : step.name) {
    const auto byte = static_cast<unsigned char>(character);
    if (byte < ' ' || kReserved.find(character) != std::string_view::npos) {
      text += {kEscape, kHexDigits[byte / kHexBase], kHexDigits[byte % kHexBase]};
    } else {
      text += character;
    }
  }
  if (step.leaving || step.rank > 1) text += (step.leaving ? kLeavingMark : kRankMark) + std::to_string(step.rank);
  return text;
}

template <class Number>
bool ParseWhole(std::string_view text, Number& number, int base = 10) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number, base);
  return error == std::errc() && stop == end;
}

std::optional<Step> Parse(std::string_view text) {
  Step step;
  if (const std::size_t mark = std::min(text.find(kRankMark), text.find(kLeavingMark)); mark != text.npos) {
    step.leaving = text[mark] == kLeavingMark;
    if (!ParseWhole(text.substr(mark + 1), step.rank) || step.rank < 1) return std::nullopt;
    text = text.substr(0, mark);
  }
  while (!text.empty()) {
    auto byte = static_cast<unsigned char>(text.front());
    const std::size_t length = byte == kEscape ? kEscapeLength : 1;
    if (text.size() < length) return std::nullopt;
    if (length > 1 && !ParseWhole(text.substr(1, length - 1), byte, kHexBase)) return std::nullopt;
    step.name += static_cast<char>(byte);
    text.remove_prefix(length);
  }
  return step;
}

}  // namespace

KYTString KYTCommand::GetPath() const {
  std::string path;
  for (const KYTCommand* command = this; command; command = command->_father) {
    Step step{std::string(command->_name.View()), command->IsLeaving()};
    for (const KYTCommand* elder = command->_previous; elder; elder = elder->_previous) {
      if (elder->IsLeaving() == step.leaving && elder->_name.View() == step.name) ++step.rank;
    }
    path.insert(0, Format(step));
  }
  return path;
}

KYTCommand* KYTCommand::FromPath(const KYTString& path) {
  std::string_view rest = path.View();
  KYTCommand* command = nullptr;
  while (rest.starts_with(kSeparator)) {
    const std::size_t end = std::min(rest.find(kSeparator, 1), rest.size());
    std::optional<Step> step = Parse(rest.substr(1, end - 1));
    if (!step) return nullptr;
    for (command = ChildrenOf(command).first; command; command = command->_next) {
      if (command->IsLeaving() == step->leaving && command->_name.View() == step->name && --step->rank == 0) break;
    }
    if (!command) return nullptr;
    rest.remove_prefix(end);
  }
  return command;
}
