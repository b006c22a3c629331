#include "fuzz/harness.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "addin/registry.h"
#include "barfont/addin.h"
#include "text/work_string.h"

namespace barfont::fuzz {
namespace {

constexpr unsigned char kUnwritten = 0xA5;
int capturedStdout = -1;  // read end of the pipe behind file descriptor 1

bool IsRefusedByEan8(std::string_view input) {
  // The digits are counted in the first 255 characters after trimming, which
  // for shorter inputs is all of them.
  const auto digits =
      std::count_if(input.begin(), input.end(), [](char c) { return c >= '0' && c <= '9'; });
  return digits != 7;
}

}  // namespace

EntryPick PickEntryPoint(uint8_t selector) {
  const FunctionRow& row = LegacyRow(selector % BARFONT_FUNCTION_COUNT);
  return {row.entryName, row.entryPoint};
}

std::string_view HostText(const uint8_t* data, size_t size) {
  const char* text = reinterpret_cast<const char*>(data);
  return {text, strnlen(text, size)};
}

void CaptureStdout() {
  int ends[2];
  if (pipe(ends) != 0 || dup2(ends[1], STDOUT_FILENO) < 0) {
    std::perror("capturing standard output");
    std::abort();
  }
  close(ends[1]);
  fcntl(ends[0], F_SETFL, fcntl(ends[0], F_GETFL) | O_NONBLOCK);
  capturedStdout = ends[0];
}

std::string TakePrinted() {
  std::fflush(stdout);
  std::string printed;
  char chunk[512];
  ssize_t got;
  while ((got = read(capturedStdout, chunk, sizeof chunk)) > 0)
    printed.append(chunk, static_cast<size_t>(got));
  return printed;
}

void Fail(const char* broken, const char* function, std::string_view input) {
  std::fprintf(stderr, "\n*** %s(\"", function);
  for (const char byte : input) {
    const auto c = static_cast<unsigned char>(byte);
    if (c >= 32 && c < 127 && c != '"' && c != '\\') std::fputc(c, stderr);
    else std::fprintf(stderr, "\\x%02x", c);
  }
  std::fprintf(stderr, "\") [%zu bytes]: %s\n", input.size(), broken);
  std::abort();
}

Outcome CallChecked(const EntryPick& entry, std::string_view input) {
  const auto text = std::make_unique<char[]>(input.size() + 1);
  std::memcpy(text.get(), input.data(), input.size());
  text[input.size()] = '\0';
  const auto result = std::make_unique<char[]>(BARFONT_BUFFER_SIZE);
  std::memset(result.get(), kUnwritten, BARFONT_BUFFER_SIZE);

  TakePrinted();
  entry.function(result.get(), text.get());
  Outcome outcome;
  outcome.printed = TakePrinted();

  if (std::string_view(text.get(), input.size() + 1) != std::string(input) + '\0')
    Fail("the input text was changed", entry.name, input);
  const void* end = std::memchr(result.get(), '\0', BARFONT_BUFFER_SIZE);
  if (end == nullptr) Fail("no NUL within the 256-byte result", entry.name, input);
  outcome.result.assign(result.get(),
                        static_cast<size_t>(static_cast<const char*>(end) - result.get()));

  const std::string& r = outcome.result;
  if (!r.empty() && (r.back() != ' ' || (r.size() > 1 && r[r.size() - 2] == ' ')))
    Fail("a non-empty result that does not end with one space", entry.name, input);

  const bool refused = std::strcmp(entry.name, "soEAN8") == 0 && !input.empty() && r.empty();
  if (refused ? outcome.printed != kEan8Refusal : !outcome.printed.empty())
    Fail(refused ? "a refusal without exactly the refusal message"
                 : "something printed on standard output",
         entry.name, input);
  if (std::strcmp(entry.name, "soEAN8") == 0 && !input.empty() &&
      input.size() <= kWorkStringMaxLength && refused != IsRefusedByEan8(input))
    Fail(refused ? "refused an input of seven digits" : "accepted an input without seven digits",
         entry.name, input);
  return outcome;
}

}  // namespace barfont::fuzz
