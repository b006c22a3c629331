// The add-in as the spreadsheet sees it: the shared library is dlopen()ed and
// reached only through its exported names. Every buffer is 256
// bytes filled with a sentinel and followed by a guard region, so a write past
// byte 255, or a byte written that should not be, shows.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "barfont/addin.h"

namespace {

constexpr unsigned char kSentinel = 0xA5;
constexpr size_t kField = 256;
constexpr size_t kGuard = 64;

struct Buffer {
  std::array<unsigned char, kField + kGuard> bytes;
  Buffer() { bytes.fill(kSentinel); }
  char* data() { return reinterpret_cast<char*>(bytes.data()); }
  std::string text() const { return reinterpret_cast<const char*>(bytes.data()); }
  bool GuardIntact() const {
    for (size_t i = kField; i < bytes.size(); ++i)
      if (bytes[i] != kSentinel) return false;
    return true;
  }
  // Bytes [from, to) still hold the sentinel.
  bool Untouched(size_t from, size_t to) const {
    for (size_t i = from; i < to; ++i)
      if (bytes[i] != kSentinel) return false;
    return true;
  }
};

using CountFn = void (*)(uint16_t*);
using DataFn = void (*)(uint16_t*, char*, uint16_t*, uint32_t*, char*);
using DescriptionFn = void (*)(uint16_t*, uint16_t*, char*, char*);
using EntryFn = void (*)(char*, const char*);

class Addin {
 public:
  static Addin& Get() {
    static Addin addin;
    return addin;
  }
  template <typename F>
  F Find(const char* name) const {
    return reinterpret_cast<F>(dlsym(handle_, name));
  }
  bool loaded() const { return handle_ != nullptr; }

 private:
  Addin() : handle_(dlopen(BARFONT_ADDIN_PATH, RTLD_NOW | RTLD_LOCAL)) {}
  void* handle_;
};

struct Row {
  const char* entry;
  const char* host;
  const char* resultDescription;
  const char* inputName;
  const char* inputDescription;
};

// The catalogue exactly as the host must see it.
constexpr Row kCatalogue[] = {
    {"soCode39", "CODE39", "Encoded Data For Code39", "Input Data", "Data To Be Encoded"},
    {"soCode39mod43", "CODE39MOD43", "Encoded Data For Code39mod43", "Input Data",
     "Data To Be Encoded"},
    {"soCode128", "CODE128", "Encoded Data For Code128", "Input Data", "Data To Be Encoded"},
    {"soCode128A", "CODE128A", "Encoded Data For Code128A", "Input Data", "Data To Be Encoded"},
    {"soCode128B", "CODE128B", "Encoded Data For Code128B", "Input Data", "Data To Be Encoded"},
    {"soCode128C", "CODE128C", "Encoded Data For Code128C", "Input Data", "Data To Be Encoded"},
    {"soCodabar", "CODABAR", "Data Formatted for Codabar", "Data To Be Encoded",
     "Data To Be Encoded"},
    {"soI2of5", "I2OF5", "Encoded Data For Interleaved 2 of 5", "Input Data", "Data To Be Encoded"},
    {"soI2of5mod10", "I2OF5MOD10", "Encoded Data For Interleaved 2 of 5 mod 10", "Input Data",
     "Data To Be Encoded"},
    {"soPostnet", "POSTNET", "Encoded Data For Postnet", "Input Data", "Data To Be Encoded"},
    {"soEAN8", "EAN8", "Encoded Data For EAN 8.  Must be 7 digits.", "Input Data",
     "Data To Be Encoded.  Must be 7 digits."},
    {"soEAN13", "EAN13", "Encoded Data For EAN 13", "Input Data", "Data To Be Encoded"},
    {"soUPCA", "UPCA", "Encoded Data For UPCa", "Input Data", "Data To Be Encoded"},
    {"soMSI", "MSI", "Encoded Data For MSI", "Input Data", "Data To Be Encoded"},
};

// A catalogue text must stand in its field followed by NUL bytes up to and
// including byte 255, and nothing past the field may change.
void ExpectField(const Buffer& field, const std::string& text) {
  EXPECT_EQ(field.text(), text);
  for (size_t i = text.size(); i < kField; ++i) ASSERT_EQ(field.bytes[i], 0) << "byte " << i;
  EXPECT_TRUE(field.GuardIntact());
}

// A text that was only emptied: a NUL in byte 0, the rest untouched.
void ExpectEmptied(const Buffer& field) {
  EXPECT_EQ(field.bytes[0], 0);
  EXPECT_TRUE(field.Untouched(1, field.bytes.size()));
}

class HostTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(Addin::Get().loaded()) << dlerror(); }
  Addin& addin = Addin::Get();
};

TEST_F(HostTest, FunctionCountIsFourteen) {
  uint16_t counts[3] = {0xAAAA, 0xAAAA, 0xAAAA};
  addin.Find<CountFn>("GetFunctionCount")(&counts[1]);
  EXPECT_EQ(counts[0], 0xAAAA);
  EXPECT_EQ(counts[1], 14);
  EXPECT_EQ(counts[2], 0xAAAA);
}

TEST_F(HostTest, FunctionDataAnswersEveryRowWithPaddedFields) {
  const auto data = addin.Find<DataFn>("GetFunctionData");
  for (uint16_t i = 0; i < std::size(kCatalogue); ++i) {
    SCOPED_TRACE(kCatalogue[i].entry);
    Buffer entry, host;
    uint16_t index = i, count = 0xAAAA;
    uint32_t types[3] = {7, 7, 7};
    data(&index, entry.data(), &count, types, host.data());
    EXPECT_EQ(index, i);
    ExpectField(entry, kCatalogue[i].entry);
    ExpectField(host, kCatalogue[i].host);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(types[0], 1u);
    EXPECT_EQ(types[1], 1u);
    EXPECT_EQ(types[2], 7u);
  }
}

TEST_F(HostTest, FunctionDataForAnUnknownIndexEmptiesAndLeavesTypesAlone) {
  const auto data = addin.Find<DataFn>("GetFunctionData");
  for (uint16_t bad : {uint16_t{14}, uint16_t{15}, uint16_t{1000}, uint16_t{65535}}) {
    Buffer entry, host;
    uint16_t index = bad, count = 0xAAAA;
    uint32_t types[2] = {7, 7};
    data(&index, entry.data(), &count, types, host.data());
    EXPECT_EQ(index, bad);
    ExpectEmptied(entry);
    ExpectEmptied(host);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(types[0], 7u);
    EXPECT_EQ(types[1], 7u);
  }
}

TEST_F(HostTest, ParameterDescriptionsOfEveryRow) {
  const auto describe = addin.Find<DescriptionFn>("GetParameterDescription");
  for (uint16_t f = 0; f < std::size(kCatalogue); ++f) {
    SCOPED_TRACE(kCatalogue[f].entry);
    {
      Buffer name, description;
      uint16_t function = f, parameter = 0;
      describe(&function, &parameter, name.data(), description.data());
      EXPECT_EQ(function, f);
      EXPECT_EQ(parameter, 0);
      ExpectEmptied(name);
      ExpectField(description, kCatalogue[f].resultDescription);
    }
    {
      Buffer name, description;
      uint16_t function = f, parameter = 1;
      describe(&function, &parameter, name.data(), description.data());
      ExpectField(name, kCatalogue[f].inputName);
      ExpectField(description, kCatalogue[f].inputDescription);
    }
  }
}

TEST_F(HostTest, ParameterDescriptionOutOfRangeGivesEmptyTexts) {
  const auto describe = addin.Find<DescriptionFn>("GetParameterDescription");
  const std::pair<uint16_t, uint16_t> cases[] = {{0, 2}, {13, 65535}, {14, 0}, {65535, 1}};
  for (auto [f, p] : cases) {
    Buffer name, description;
    uint16_t function = f, parameter = p;
    describe(&function, &parameter, name.data(), description.data());
    EXPECT_EQ(function, f);
    EXPECT_EQ(parameter, p);
    ExpectEmptied(name);
    ExpectEmptied(description);
  }
}

// The entry points the library exports, found the way a host finds them.
std::vector<std::pair<std::string, EntryFn>> ExportedEntryPoints() {
  std::vector<std::pair<std::string, EntryFn>> found;
  for (const Row& row : kCatalogue)
    if (auto fn = Addin::Get().Find<EntryFn>(row.entry)) {
      found.emplace_back(row.entry, fn);
    }
  return found;
}

std::string Call(EntryFn fn, const std::string& input, Buffer& result) {
  fn(result.data(), input.c_str());
  return result.text();
}

TEST_F(HostTest, EmptyInputWritesTheEmptyTextAndNothingElse) {
  for (const auto& [name, fn] : ExportedEntryPoints()) {
    SCOPED_TRACE(name);
    Buffer result;
    fn(result.data(), "");
    ExpectEmptied(result);
  }
}

// Whatever the cell holds, a result is written, NUL-terminated within the
// field, and a non-empty one ends with one space.
TEST_F(HostTest, AnyInputGivesABoundedResult) {
  std::mt19937 random(20261222);
  std::vector<std::string> inputs = {
      std::string(400, '9'),    std::string(400, ' '),
      std::string(255, '\xFF'), " " + std::string(253, '1') + " ",
      std::string(255, '\x01'),
  };
  for (int i = 0; i < 200; ++i) {
    std::string text(1 + random() % 400, ' ');
    for (char& c : text) c = static_cast<char>(1 + random() % 255);
    inputs.push_back(text);
  }
  for (const auto& [name, fn] : ExportedEntryPoints()) {
    SCOPED_TRACE(name);
    for (const std::string& input : inputs) {
      Buffer result;
      fn(result.data(), input.c_str());
      ASSERT_TRUE(result.GuardIntact());
      ASSERT_NE(std::memchr(result.bytes.data(), 0, kField), nullptr);
      const std::string text = result.text();
      if (!text.empty()) {
        ASSERT_EQ(text.back(), ' ');
      }
    }
  }
}

struct EntryCase {
  const char* entry;
  std::string input;
  std::string expected;
};

// Exact FontStrings through the exported entry points.
const EntryCase kEntryCases[] = {
    {"soCode39", "   ", "!! "},
    {"soCode39", "abc 12", "!ABC=12! "},
    {"soCode39", std::string(253, 'A'), ""},
    {"soCode39mod43", "CODE 39", "!CODE=39R! "},
    {"soCode39mod43", "#*", "!0! "},
    {"soCode128", "12345",
     "\xCD,B\xC8"
     "5V\xCE "},
    {"soCode128", " 1234", "\xCD\xC8\xC2\xC7,B\xCA\xCE "},
    {"soCode128",
     "\xCA"
     "AB",
     "\xCD\xCA\xC8"
     "AB8\xCE "},
    {"soCode128", std::string(252, 'A'), ""},
    {"soCode128A", " a b ",
     "\xCB"
     "a\xC2"
     "bY\xCE "},
    {"soCode128A", "ABC",
     "\xCB"
     "ABC\xC2\xCE "},
    {"soCode128B", "AB",
     "\xCC"
     "AB\xCA\xCE "},
    {"soCode128B", "   ", "\xCC!\xCE "},
    {"soCode128B", std::string(252, 'A'), ""},
    {"soCode128C", "123", "\xCD,>j\xCE "},
    {"soCode128C", "99", "\xCD\xC7\xC9\xCE "},
    {"soCode128C", std::string(255, '1'), ""},
    {"soI2of5", "1234", "\xCB-C\xCC "},
    {"soI2of5", "94", "\xCB\xC5\xCC "},
    {"soI2of5", "ABC", "\xCB\xCC "},
    {"soI2of5", std::string(255, '1'), ""},
    {"soI2of5mod10", "1234", "\xCB\"8Q\xCC "},
    {"soI2of5mod10", "ABC", "\xCB!\xCC "},
    {"soI2of5mod10", std::string(254, '1'), ""},
    {"soCodabar", "A123B", "A123B "},
    {"soCodabar", "abc", "AB "},
    {"soCodabar", std::string(253, '1'), ""},
    {"soPostnet", "12345-6789", "(1234567895) "},
    {"soPostnet", "ABC", "(0) "},
    {"soPostnet", std::string(252, '1'), ""},
    {"soMSI", " 12-34 ", "(12344) "},
    {"soMSI", "11293949591929394959", "(112939495919293949597) "},
    {"soMSI", std::string(252, '1'), ""},
    {"soEAN13", "1-234567-89012-8", "V(23E5GH*STKLMS( "},
    {"soEAN13", "1234567890128 51234", "V(23E5GH*STKLMS( +,!#!?!%![ "},
    {"soEAN13", "512345678901", "u(1CD45G*RSTKLR( "},
    {"soEAN13", "123", "V(23G "},
    {"soEAN13", "abc", ""},
    {"soUPCA", "123456789015", "V(b23456*RSTKLm(W "},
    {"soUPCA", "12345678901 12", "V(b23456*RSTKLm(W+#!$ "},
    {"soUPCA", "12345", "V(b23457* "},
    {"soUPCA", " - ", "U(a "},
    {"soEAN8", "123-4567", "(1234*PQRK( "},
    {"soEAN8", "12345670", ""},  // refused: the message goes to standard output
    {"soEAN8", std::string(400, '7'), ""},
};

TEST_F(HostTest, EntryPointsWriteTheirFontStrings) {
  for (const EntryCase& c : kEntryCases) {
    SCOPED_TRACE(std::string(c.entry) + " \"" + c.input + "\"");
    const auto fn = addin.Find<EntryFn>(c.entry);
    ASSERT_NE(fn, nullptr);
    Buffer result;
    EXPECT_EQ(Call(fn, c.input, result), c.expected);
    // The FontString and its NUL, nothing after them. The encoders write
    // straight into the buffer, so a refused text may leave their work
    // after the NUL, but never past the 256 bytes.
    if (!c.expected.empty()) {
      EXPECT_TRUE(result.Untouched(c.expected.size() + 1, kField));
    }
    EXPECT_TRUE(result.GuardIntact());
  }
}

}  // namespace
