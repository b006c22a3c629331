// GS1 Digital Link URIs: GS1's published examples both ways, a round trip
// of random element strings, and the refusals.
#include "encoders/gs1/gs1_digital_link.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace barfont {
namespace {

std::string Uri(const std::string& elementStrings, const char* stem = nullptr) {
  return EncodeGs1DigitalLink(elementStrings.c_str(), stem).text;
}

std::string ElementStrings(const std::string& uri) { return ReadGs1DigitalLink(uri.c_str()).text; }

struct Pair {
  const char* elementStrings;
  const char* uri;
};

// Examples of GS1's Digital Link URI syntax, and what its rules make of the
// others: the key qualifiers in their order in the path whatever the typed
// order, the other elements in the query in the typed order, reserved
// characters percent-encoded.
TEST(Gs1DigitalLink, PublishedExamplesBothWays) {
  const Pair pairs[] = {
      {"(01)09520123456788", "https://id.gs1.org/01/09520123456788"},
      {"(01)09520123456788(10)ABC1(21)12345(17)180426",
       "https://id.gs1.org/01/09520123456788/10/ABC1/21/12345?17=180426"},
      {"(00)952012345678912345", "https://id.gs1.org/00/952012345678912345"},
      {"(414)9520123456788(254)32a/b", "https://id.gs1.org/414/9520123456788/254/32a%2Fb"},
      {"(8004)9520614141234567", "https://id.gs1.org/8004/9520614141234567"},
      {"(01)09520123456788(22)2A(10)ABC123(21)456(3103)000189(17)201225",
       "https://id.gs1.org/01/09520123456788/22/2A/10/ABC123/21/456?3103=000189&17=201225"},
      {"(8006)095201234567880102(10)ABC", "https://id.gs1.org/8006/095201234567880102/10/ABC"},
      {"(01)09520123456788(235)TPX-1", "https://id.gs1.org/01/09520123456788/235/TPX-1"},
      {"(8010)9520ABC#1(8011)123", "https://id.gs1.org/8010/9520ABC%231/8011/123"},
  };
  for (const Pair& pair : pairs) {
    EXPECT_EQ(Uri(pair.elementStrings), pair.uri);
    EXPECT_EQ(ElementStrings(pair.uri), pair.elementStrings);
  }
  // Typed out of order: the path keeps the defined order.
  EXPECT_EQ(Uri("(17)180426(21)12345(10)ABC1(01)09520123456788"),
            "https://id.gs1.org/01/09520123456788/10/ABC1/21/12345?17=180426");
  EXPECT_EQ(Uri("(10)A!\"%&'*+,-./:;<=>?_z(01)09520123456788"),
            "https://id.gs1.org/01/09520123456788/10/"
            "A%21%22%25%26%27%2A%2B%2C-.%2F%3A%3B%3C%3D%3E%3F_z");
}

TEST(Gs1DigitalLink, Stems) {
  const std::string elements = "(01)09520123456788(10)AB";
  EXPECT_EQ(Uri(elements, ""), "https://id.gs1.org/01/09520123456788/10/AB");
  EXPECT_EQ(Uri(elements, "https://example.com/id/"),
            "https://example.com/id/01/09520123456788/10/AB");
  EXPECT_EQ(Uri(elements, "HTTP://shop.example"), "HTTP://shop.example/01/09520123456788/10/AB");
  for (const char* stem : {"ftp://example.com", "example.com", "https://", "https:///x",
                           "https://example.com/?q=1", "https://exa mple.com", "https://e.com#f"})
    EXPECT_EQ(Uri(elements, stem), "") << stem;
}

// Reading takes what resolvers are given: a stem with a path of its own, a
// closing slash, parameters that are no AIs, a fragment, lower case hex.
TEST(Gs1DigitalLink, ReadsWhatTheSyntaxAllows) {
  const Pair pairs[] = {
      {"(01)09520123456788(10)AB/1(17)201225",
       "https://example.com/some/path/01/09520123456788/10/AB%2f1/?17=201225&linkType=all#x"},
      {"(01)09520123456788(21)12", "http://example.com/01/09520123456788/21/12?"},
      {"(414)9520123456788", "https://example.com/01/x/414/9520123456788"},
  };
  for (const Pair& pair : pairs)
    EXPECT_EQ(ElementStrings(pair.uri), pair.elementStrings) << pair.uri;
}

TEST(Gs1DigitalLink, RefusesWithAReason) {
  const char* const elementStrings[] = {
      "(17)180426",                            // no primary key
      "(01)09520123456788(414)9520123456788",  // two of them
      "(01)09520123456789",                    // a wrong check digit
      "01)09520123456788",                     // no bracketed AI
  };
  const char* const uris[] = {
      "https://id.gs1.org/01/09520123456788/21/1/10/2",  // qualifiers out of order
      "https://id.gs1.org/17/180426",                    // no primary key
      "https://id.gs1.org/01/09520123456788/10/%28",     // "(" in data
      "https://id.gs1.org/01/09520123456788/10/%2",      // a cut escape
      "https://id.gs1.org/01/0952012345678",             // 13 digits
      "https://id.gs1.org/01/09520123456788?17",         // an AI without value
      "https://id.gs1.org/01/09520123456788?17=181326",  // month 13
      "id.gs1.org/01/09520123456788",                    // no scheme
      "https://id.gs1.org",                              // no path
      "",
  };
  for (const char* text : elementStrings) {
    const Encoding result = EncodeGs1DigitalLink(text, nullptr);
    EXPECT_STREQ(result.text, "") << text;
    EXPECT_STRNE(result.refusal.Text(), "") << text;
  }
  for (const char* text : uris) {
    const Encoding result = ReadGs1DigitalLink(text);
    EXPECT_STREQ(result.text, "") << text;
    EXPECT_STRNE(result.refusal.Text(), "") << text;
    for (const char c : result.refusal.View()) EXPECT_TRUE(c >= 32 && c < 127);
  }
}

// Random element strings in the order the URI gives them back: the key,
// its qualifiers in order, the rest. Element strings -> URI -> the same
// element strings.
TEST(Gs1DigitalLink, RoundTrip) {
  const std::string cset82 =
      "!\"%&')*+,-./0123456789:;<=>?ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz";
  std::mt19937 random(1);
  const auto text = [&](int length) {
    std::string t;
    for (int i = 0; i < length; ++i) t += cset82[random() % cset82.size()];
    return t;
  };
  for (int round = 0; round < 500; ++round) {
    std::string elements = "(01)09520123456788";
    if (random() % 2) elements += "(22)" + text(1 + int(random() % 20));
    if (random() % 2) elements += "(10)" + text(1 + int(random() % 20));
    if (random() % 2) elements += "(21)" + text(1 + int(random() % 20));
    if (random() % 2) elements += random() % 2 ? "(17)210228" : "(17)271231";
    if (random() % 2) elements += "(400)" + text(1 + int(random() % 30));
    if (random() % 2) elements += "(91)" + text(1 + int(random() % 90));
    const std::string uri = Uri(elements);
    ASSERT_NE(uri, "") << elements;
    EXPECT_EQ(ElementStrings(uri), elements) << uri;
  }
}

// A URI takes up to 1,023 characters, the element strings read back too;
// for --read, whose result goes back into a cell, those over 255 are
// refused.
TEST(Gs1DigitalLink, LongUrisAndWhatACellTakesBack) {
  const std::string elements =
      "(01)09520123456788(91)" + std::string(90, '!') + "(92)" + std::string(60, '"');
  const std::string uri = Uri(elements, "https://example.com");
  EXPECT_EQ(uri.size(), 19 + 18 + 4 + 270 + 4 + 180);
  EXPECT_EQ(uri.substr(0, 23), "https://example.com/01/");
  const std::string longer = "(01)09520123456788(91)" + std::string(90, 'A') + "(92)" +
                             std::string(90, 'B') + "(93)" + std::string(60, 'C');
  const Encoding back = ReadGs1DigitalLinkBack(Uri(longer).c_str(), nullptr);
  EXPECT_STREQ(back.text, "");
  EXPECT_STREQ(back.refusal.Text(), "270 characters, more than a cell's 255");
  EXPECT_EQ(ElementStrings(Uri(longer)), longer);
  EXPECT_EQ(std::string(ReadGs1DigitalLinkBack(Uri(elements).c_str(), nullptr).text), elements);
}

}  // namespace
}  // namespace barfont
