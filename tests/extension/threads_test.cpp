// Calls from several threads at once: UNO can call the component from any
// thread (a macro over a bridge while Calc recalculates), and it takes no
// lock: the encoders keep nothing between calls. Built with ThreadSanitizer
// in `cmake --preset thread`, which reports any state two calls share.
#include <gtest/gtest.h>
#include <rtl/ref.hxx>

#include <string>
#include <thread>
#include <vector>

#include "encoders/gs1/gs1_128.h"
#include "extension/barcodes.h"
#include "tests/extension/legacy.h"

namespace barfont::extension {
namespace {

using Method = rtl::OUString (Barcodes::*)(const rtl::OUString&, const css::uno::Any&);

struct Job {
  Method method;
  const char* name;
  std::string input;
  bool strict = false;  // the comparison reads what GS1128 says it carries under the lock
};

TEST(ExtensionThreads, EightThreadsGetTheirOwnFontStrings) {
  const std::vector<Job> jobs = {
      {&Barcodes::CODE39, "CODE39", "abc 12"},
      {&Barcodes::CODE128, "CODE128", "Hello 1234567890"},
      {&Barcodes::CODE128C, "CODE128C", "0123456789"},
      {&Barcodes::EAN13, "EAN13", "1234567890128 51234", true},
      {&Barcodes::UPCA, "UPCA", "12345678901"},
      {&Barcodes::I2OF5MOD10, "I2OF5MOD10", "12345670"},
      {&Barcodes::POSTNET, "POSTNET", "12345-6789"},
      {&Barcodes::MSI, "MSI", "80523"},
      // Through the automatic Code 128 encoder that CODE128 runs too.
      {&Barcodes::GS1128, "GS1128", "(01)09501101530003(10)AB-123(17)150119", true},
      {&Barcodes::GS1128, "GS1128", "(00)106141411234567897", true},
  };
  std::vector<rtl::OUString> expected;
  for (const Job& job : jobs) {
    const bool own = std::string(job.name) == "GS1128";
    expected.push_back(InCell(own ? EncodeGs1128(job.input.c_str(), nullptr).text
                                  : LegacyFontString(job.name, job.input)));
  }

  std::vector<rtl::OUString> data;
  for (const Job& job : jobs) data.push_back(Latin1(job.input));

  // Every thread calls every function, each starting at another, so that
  // calls of one encoder meet from several threads.
  rtl::Reference<Barcodes> component(new Barcodes);
  constexpr size_t kThreads = 8;
  constexpr int kRounds = 300;
  std::vector<int> wrong(kThreads, 0);
  // Made before the threads start: the UNO runtime describes a type the
  // first time an Any of it is made, which is none of this test's business.
  const css::uno::Any loose(false), strictly(true);
  std::vector<std::thread> threads;
  for (size_t t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int round = 0; round < kRounds; ++round) {
        for (size_t k = 0; k < jobs.size(); ++k) {
          const size_t j = (k + t) % jobs.size();
          const css::uno::Any& strict = jobs[j].strict ? strictly : loose;
          if (((*component).*(jobs[j].method))(data[j], strict) != expected[j]) ++wrong[t];
        }
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (size_t t = 0; t < kThreads; ++t) EXPECT_EQ(wrong[t], 0) << "thread " << t;
}

}  // namespace
}  // namespace barfont::extension
