#include "encoders/gs1/gs1_digital_link.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>
#include <string_view>

#include "encoders/gs1/gs1_check.h"
#include "text/ascii.h"
#include "text/refusal.h"
#include "text/trimmed_input.h"

namespace barfont {
namespace {

// The primary keys and, for each, the sequences its key qualifiers may
// follow it in: any of them may be left out, but those present keep their
// order ("01" takes /22/, /10/, /21/ in that order, or /235/).
struct PrimaryKey {
  std::string_view ai;
  std::array<std::array<std::string_view, 3>, 2> sequences;
};
constexpr PrimaryKey kPrimaryKeys[] = {
    {"00", {}},
    {"01", {{{"22", "10", "21"}, {"235"}}}},
    {"253", {}},
    {"255", {}},
    {"401", {}},
    {"402", {}},
    {"414", {{{"254"}, {"7040"}}}},
    {"415", {{{"8020"}}}},
    {"417", {{{"7040"}}}},
    {"8003", {}},
    {"8004", {}},
    {"8006", {{{"22", "10", "21"}}}},
    {"8010", {{{"8011"}}}},
    {"8013", {}},
    {"8017", {{{"8019"}}}},
    {"8018", {{{"8019"}}}},
};
static_assert(std::size(kPrimaryKeys) == 16);

const PrimaryKey* FindPrimaryKey(std::string_view ai) {
  for (const PrimaryKey& key : kPrimaryKeys)
    if (key.ai == ai) return &key;
  return nullptr;
}

// Where `ai` stands in `sequence`, or -1.
int PlaceIn(const std::array<std::string_view, 3>& sequence, std::string_view ai) {
  for (size_t i = 0; i < sequence.size(); ++i)
    if (!sequence[i].empty() && sequence[i] == ai) return static_cast<int>(i);
  return -1;
}

// Bytes into a buffer of kDigitalLinkBytes, or a note that they did not fit.
struct Out {
  char* text;
  size_t length = 0;
  bool overflowed = false;

  void Put(char c) {
    if (length + 1 >= kDigitalLinkBytes) {
      overflowed = true;
      return;
    }
    text[length++] = c;
    text[length] = '\0';
  }
  void Put(std::string_view part) {
    for (const char c : part) Put(c);
  }
  // RFC 3986's unreserved characters as they are, every other one as %XX.
  void PutEncoded(std::string_view part) {
    constexpr char kHex[] = "0123456789ABCDEF";
    for (const char c : part) {
      const auto byte = static_cast<unsigned char>(c);
      const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                              (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' ||
                              c == '~';
      if (unreserved) {
        Put(c);
      } else {
        Put('%');
        Put(kHex[byte >> 4]);
        Put(kHex[byte & 15]);
      }
    }
  }
};

bool StartsWithIgnoringCase(std::string_view text, std::string_view start) {
  return text.size() >= start.size() && SameIgnoringCase(text.substr(0, start.size()), start);
}

// The length of "http://" or "https://" at the start of `text`, or 0.
size_t SchemeLength(std::string_view text) {
  if (StartsWithIgnoringCase(text, "https://")) return 8;
  if (StartsWithIgnoringCase(text, "http://")) return 7;
  return 0;
}

std::string_view TrimmedSpaces(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// The URI into `uri` of kDigitalLinkBytes: its refusal, or none.
Refusal WriteUri(const char* elementStrings, const char* stem, char* uri) {
  uri[0] = '\0';
  // The stem: a scheme and a host (GS1 Digital Link URI syntax, the URI
  // stem), with no query or fragment of its own.
  std::string_view base =
      stem != nullptr && stem[0] != '\0' ? TrimmedSpaces(stem) : kDefaultDigitalLinkStem;
  const size_t scheme = SchemeLength(base);
  if (scheme == 0) return Refusal::Of("the stem must start with http:// or https://");
  for (const char c : base)
    if (c <= 32 || c >= 127 || c == '?' || c == '#')
      return Refusal::Of("the stem holds byte ", int{static_cast<unsigned char>(c)},
                         ": a stem is an address without spaces, query or fragment");
  while (base.size() > scheme && base.back() == '/') base.remove_suffix(1);
  if (base.size() == scheme || base[scheme] == '/') return Refusal::Of("the stem has no host");

  // The element strings, read and checked as GS1128 checks them.
  Gs1Elements checked;
  if (Refusal fault = CheckGs1ElementStrings(TrimSpaces(elementStrings), checked); !fault.Empty())
    return fault;
  const std::span<const Gs1Element> elements = checked.View();
  // GS1 lets an element stand again with the same data (the check refuses
  // other data); the URI holds it once.
  const auto repeated = [&](size_t i) {
    for (size_t j = 0; j < i; ++j)
      if (elements[j].digits == elements[i].digits) return true;
    return false;
  };

  const PrimaryKey* key = nullptr;
  size_t keyAt = 0;
  for (size_t i = 0; i < elements.size(); ++i) {
    const PrimaryKey* found = FindPrimaryKey(elements[i].digits);
    if (found == nullptr || repeated(i)) continue;
    if (key != nullptr)
      return Refusal::Of("two primary keys, (", key->ai, ") and (", found->ai,
                         "): a Digital Link has one");
    key = found;
    keyAt = i;
  }
  if (key == nullptr)
    return Refusal::Of("no primary key: a Digital Link needs one, such as (01) or (00)");

  // The sequence of key qualifiers that takes the most of the elements; the
  // others go to the query.
  const auto present = [&](const std::array<std::string_view, 3>& sequence) {
    int count = 0;
    for (size_t i = 0; i < elements.size(); ++i)
      count += !repeated(i) && PlaceIn(sequence, elements[i].digits) >= 0;
    return count;
  };
  const auto& sequence = present(key->sequences[1]) > present(key->sequences[0])
                             ? key->sequences[1]
                             : key->sequences[0];

  std::array<bool, kGs1MaxElements> inPath{};
  Out out{uri};
  out.Put(base);
  out.Put('/');
  out.Put(key->ai);
  out.Put('/');
  out.PutEncoded(elements[keyAt].value);
  inPath[keyAt] = true;
  for (const std::string_view qualifier : sequence) {
    for (size_t i = 0; i < elements.size() && !qualifier.empty(); ++i) {
      if (elements[i].digits != qualifier || repeated(i)) continue;
      out.Put('/');
      out.Put(qualifier);
      out.Put('/');
      out.PutEncoded(elements[i].value);
      inPath[i] = true;
    }
  }
  bool first = true;
  for (size_t i = 0; i < elements.size(); ++i) {
    if (inPath[i] || repeated(i)) continue;
    out.Put(first ? '?' : '&');
    first = false;
    out.Put(elements[i].digits);
    out.Put('=');
    out.PutEncoded(elements[i].value);
  }
  if (out.overflowed) {
    uri[0] = '\0';
    return Refusal::Of("the URI would be longer than ", kDigitalLinkBytes - 1, " characters");
  }
  return {};
}

bool IsAiText(std::string_view text) {
  if (text.size() < 2 || text.size() > 4) return false;
  for (const char c : text)
    if (!IsDigit(c)) return false;
  return true;
}

// Whether the path's pairs from `from` on are key qualifiers of `key` in one
// of its sequences.
bool QualifiersFollow(const PrimaryKey& key, std::span<const std::string_view> segments,
                      size_t from) {
  for (const auto& sequence : key.sequences) {
    int last = -1;
    bool follows = true;
    for (size_t i = from; i < segments.size() && follows; i += 2) {
      const int place = PlaceIn(sequence, segments[i]);
      follows = place > last;
      last = place;
    }
    if (follows) return true;
  }
  return false;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Writes "(ai)" and the percent-decoded value; the refusal, or none.
Refusal PutElement(Out& out, std::string_view ai, std::string_view value) {
  out.Put('(');
  out.Put(ai);
  out.Put(')');
  for (size_t i = 0; i < value.size(); ++i) {
    char c = value[i];
    if (c == '%') {
      const int high = i + 2 < value.size() ? HexValue(value[i + 1]) : -1;
      const int low = i + 2 < value.size() ? HexValue(value[i + 2]) : -1;
      if (high < 0 || low < 0) return Refusal::Of("AI (", ai, "): a % that starts no %XX");
      c = static_cast<char>(high * 16 + low);
      i += 2;
    }
    if (c == '(')
      return Refusal::Of("AI (", ai,
                         "): its data holds \"(\", which element strings in brackets cannot carry");
    out.Put(c);
  }
  return {};
}

// The element strings of `uri` into `elementStrings` of kDigitalLinkBytes:
// the refusal, or none.
Refusal ReadUri(const char* uri, char* elementStrings) {
  elementStrings[0] = '\0';
  std::string_view text = TrimmedSpaces(uri);
  text = text.substr(0, text.find('#'));
  const size_t question = std::min(text.find('?'), text.size());
  const std::string_view query = text.substr(std::min(question + 1, text.size()));
  const std::string_view address = text.substr(0, question);
  const size_t scheme = SchemeLength(address);
  if (scheme == 0) return Refusal::Of("not a Digital Link: it must start with http:// or https://");
  const size_t pathAt = address.find('/', scheme);
  if (pathAt == std::string_view::npos || pathAt == scheme)
    return Refusal::Of("not a Digital Link: no path after the host");

  // The path's segments; one empty segment at the end (a closing "/") is
  // allowed.
  std::array<std::string_view, kDigitalLinkBytes / 2> segments;
  size_t count = 0;
  for (size_t at = pathAt + 1; at <= address.size() && count < segments.size();) {
    const size_t end = std::min(address.find('/', at), address.size());
    segments[count++] = address.substr(at, end - at);
    at = end + 1;
  }
  if (count > 0 && segments[count - 1].empty()) --count;

  // The primary key: scanning back from the end, the first pair whose AI is
  // one and whose pairs after it are its key qualifiers in order.
  const PrimaryKey* key = nullptr;
  size_t keyAt = 0;
  for (size_t at = count; at >= 2 && key == nullptr; at -= 2) {
    const PrimaryKey* found = FindPrimaryKey(segments[at - 2]);
    if (found != nullptr && QualifiersFollow(*found, {segments.data(), count}, at))
      key = found, keyAt = at - 2;
  }
  if (key == nullptr)
    return Refusal::Of("no primary key in the path, such as /01/ and a GTIN, followed only by "
                       "its key qualifiers in order");

  Out out{elementStrings};
  for (size_t i = keyAt; i + 1 < count; i += 2)
    if (Refusal fault = PutElement(out, segments[i], segments[i + 1]); !fault.Empty()) return fault;
  for (size_t at = 0; at < query.size();) {
    const size_t end = std::min(query.find('&', at), query.size());
    const std::string_view parameter = query.substr(at, end - at);
    at = end + 1;
    const size_t equals = parameter.find('=');
    const std::string_view name = parameter.substr(0, equals);
    if (!IsAiText(name)) continue;  // not GS1's: a parameter of the resolver's
    if (equals == std::string_view::npos)
      return Refusal::Of("AI (", name, ") in the query has no value");
    if (Refusal fault = PutElement(out, name, parameter.substr(equals + 1)); !fault.Empty())
      return fault;
  }
  if (out.overflowed) {
    elementStrings[0] = '\0';
    return Refusal::Of("the element strings would be longer than ", kDigitalLinkBytes - 1,
                       " characters");
  }
  // The elements must make a Digital Link again: the rules of GS1 and of
  // the URI (one primary key, which a query cannot hold) alike.
  char rewritten[kDigitalLinkBytes];
  if (Refusal fault = WriteUri(elementStrings, nullptr, rewritten); !fault.Empty()) {
    elementStrings[0] = '\0';
    return fault;
  }
  return {};
}

}  // namespace

Encoding EncodeGs1DigitalLink(const char* elementStrings, const char* stem) {
  Encoding result;
  result.refusal = WriteUri(elementStrings, stem, result.text);
  if (result.Refused()) result.text[0] = '\0';
  return result;
}

Encoding ReadGs1DigitalLink(const char* uri) {
  Encoding result;
  result.refusal = ReadUri(uri, result.text);
  if (result.Refused()) result.text[0] = '\0';
  return result;
}

Encoding ReadGs1DigitalLinkBack(const char* uri, const char* /*option*/) {
  Encoding result = ReadGs1DigitalLink(uri);
  if (const size_t length = result.Text().size(); length > kWorkStringMaxLength) {
    result.refusal = Refusal::Of(length, " characters, more than a cell's 255");
    result.text[0] = '\0';
  }
  return result;
}

}  // namespace barfont
