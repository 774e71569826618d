#include "platform/svg/Element.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "platform/Win32.h"
#include "platform/svg/Scanner.h"
#include "platform/wnd/ComPtr.h"

// clang-format off
#include <shlwapi.h>
#include <xmllite.h>
// clang-format on

namespace wexlorn::svg {
namespace {

constexpr ULONGLONG kMaxFileBytes = 4 << 20;
constexpr std::size_t kMaxDepth = 64;
constexpr int kMaxNodes = 50'000;
constexpr LONG_PTR kMaxEntityExpansion = 100'000;
constexpr wchar_t kLastAscii = 0x7F;

// XmlLite comes without an import library, which would define this.
constexpr IID kReaderInterface = {0x7279FC81, 0x709D, 0x4095, {0xB6, 0x3D, 0x69, 0xFE, 0x4B, 0x0D, 0x90, 0x30}};

ComPtr<IStream> OpenFile(const wchar_t* path) {
  ComPtr<IStream> stream;
  if (FAILED(SHCreateStreamOnFileEx(path, STGM_READ | STGM_SHARE_DENY_NONE, 0, FALSE, nullptr, stream.Put())))
    return {};
  STATSTG status{};
  if (FAILED(stream->Stat(&status, STATFLAG_NONAME)) || status.cbSize.QuadPart > kMaxFileBytes) return {};
  return stream;
}

ComPtr<IXmlReader> MakeReader(IStream& stream) {
  static const auto create = reinterpret_cast<decltype(&CreateXmlReader)>(reinterpret_cast<void*>(
      GetProcAddress(LoadLibraryExW(L"xmllite.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32), "CreateXmlReader")));
  ComPtr<IXmlReader> reader;
  if (!create || FAILED(create(kReaderInterface, reader.PutVoid(), nullptr))) return {};
  // Drawing programs write a DOCTYPE. A reader without a resolver never fetches what it points to.
  reader->SetProperty(XmlReaderProperty_DtdProcessing, DtdProcessing_Parse);
  reader->SetProperty(XmlReaderProperty_MaxEntityExpansion, kMaxEntityExpansion);
  if (FAILED(reader->SetInput(&stream))) return {};
  return reader;
}

std::string Text(IXmlReader& reader, decltype(&IXmlReader::GetValue) get) {
  const wchar_t* wide = nullptr;
  UINT length = 0;
  if (FAILED((reader.*get)(&wide, &length)) || !wide) return {};
  std::string text(length, '\0');
  std::transform(wide, wide + length, text.begin(),
                 [](wchar_t c) { return c > kLastAscii ? '?' : static_cast<char>(c); });
  return text;
}

void ApplyInlineStyle(Element& element) {
  const std::string style(element["style"]);
  for (std::string_view rest = style; !rest.empty();) {
    const std::string_view declaration = rest.substr(0, rest.find(';'));
    rest.remove_prefix(std::min(declaration.size() + 1, rest.size()));
    const std::size_t colon = declaration.find(':');
    if (colon == std::string_view::npos) continue;
    const std::string_view value = declaration.substr(colon + 1);
    element.attributes[std::string(Trimmed(declaration.substr(0, colon)))] = value.substr(0, value.find("!important"));
  }
}

Element ReadStartTag(IXmlReader& reader) {
  Element element;
  element.name = Text(reader, &IXmlReader::GetQualifiedName);
  if (element.name.starts_with("svg:")) element.name = Text(reader, &IXmlReader::GetLocalName);
  for (HRESULT found = reader.MoveToFirstAttribute(); found == S_OK; found = reader.MoveToNextAttribute()) {
    std::string name = Text(reader, &IXmlReader::GetQualifiedName);
    if (name.ends_with(":href")) name = "href";
    element.attributes[name] = Text(reader, &IXmlReader::GetValue);
  }
  ApplyInlineStyle(element);
  return element;
}

std::optional<Element> ReadRoot(IXmlReader& reader) {
  std::vector<Element> open;
  int count = 0;
  for (XmlNodeType node{}; ++count <= kMaxNodes && reader.Read(&node) == S_OK;) {
    bool closes = node == XmlNodeType_EndElement;
    if (node == XmlNodeType_Element) {
      if (open.size() == kMaxDepth) break;
      closes = reader.IsEmptyElement();
      open.push_back(ReadStartTag(reader));
    }
    if (!closes || open.empty()) continue;
    Element closed = std::move(open.back());
    open.pop_back();
    if (open.empty()) return closed;
    open.back().children.push_back(std::move(closed));
  }
  return std::nullopt;
}

}  // namespace

std::string_view Element::operator[](std::string_view attribute) const {
  const auto found = attributes.find(attribute);
  return found == attributes.end() ? std::string_view() : Trimmed(found->second);
}

std::optional<Element> ReadElements(const wchar_t* path) {
  const ComPtr<IStream> stream = OpenFile(path);
  const ComPtr<IXmlReader> reader = stream ? MakeReader(*stream.Get()) : ComPtr<IXmlReader>();
  return reader ? ReadRoot(*reader.Get()) : std::nullopt;
}

}  // namespace wexlorn::svg
