#include "wexlorn/replay/l_KYTDlgMarshalling.h"

#include <string>

using namespace wexlorn;

namespace {

constexpr unsigned char kWideValueMarker = 2;
constexpr int kHalfBits = 32;

template <class Half, class Wide>
void SaveHalves(KYTMarshal& stream, Wide value, bool withMarker) {
  if (withMarker) SaveValues(stream, kWideValueMarker);
  SaveValues(stream, static_cast<Half>(value >> kHalfBits), static_cast<Half>(value));
}

template <class Half, class Wide>
Wide RestoreHalves(KYTMarshal& stream, bool withMarker) {
  if (withMarker) {
    stream.ReadNextLength();
    if (stream.MshLastDataType() != KYTMarshal::kUnsignedChar) return Restored<Half>(stream);
    Restored<unsigned char>(stream);
  }
  const Wide high = Restored<Half>(stream);
  return (high << kHalfBits) | static_cast<std::uint32_t>(Restored<Half>(stream));
}

void SaveText(KYTMarshal& stream, std::string_view text) {
  stream.Write(text.data(), text.size());
}

}  // namespace

void l_KYTDlgMarshalling::SaveValue(KYTMarshal& stream, const char* text) {
  if (text) SaveText(stream, text);
}

void l_KYTDlgMarshalling::SaveValue(KYTMarshal& stream, const KYTString& text) {
  SaveText(stream, text.View());
}

void l_KYTDlgMarshalling::SaveValue(KYTMarshal& stream, const KYTUnicodeString& text) {
  SaveText(stream, text.Utf8());
}

void l_KYTDlgMarshalling::SaveValue(KYTMarshal& stream, std::int64_t value, bool withMarker) {
  SaveHalves<int>(stream, value, withMarker);
}

void l_KYTDlgMarshalling::SaveValue(KYTMarshal& stream, std::uint64_t value, bool withMarker) {
  SaveHalves<unsigned int>(stream, value, withMarker);
}

void l_KYTDlgMarshalling::RestoreValue(KYTMarshal& stream, char*& text) {
  const std::string item = stream.ReadText();
  text = new char[item.size() + 1]();
  item.copy(text, item.size());
}

void l_KYTDlgMarshalling::RestoreValue(KYTMarshal& stream, KYTString& text) {
  text = stream.ReadText();
}

void l_KYTDlgMarshalling::RestoreValue(KYTMarshal& stream, KYTUnicodeString& text) {
  text = stream.ReadText();
}

void l_KYTDlgMarshalling::RestoreValue(KYTMarshal& stream, std::int64_t& value, bool withMarker) {
  value = RestoreHalves<int, std::int64_t>(stream, withMarker);
}

void l_KYTDlgMarshalling::RestoreValue(KYTMarshal& stream, std::uint64_t& value, bool withMarker) {
  value = RestoreHalves<unsigned int, std::uint64_t>(stream, withMarker);
}
