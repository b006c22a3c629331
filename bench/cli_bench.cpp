// The command's throughput: `barfont EAN13` over a million lines, warnings
// checked, against a plain C loop of getline, soEAN13 and fwrite over the same
// library (bench/plain_loop.c). Each run is a process of its own, reading a
// file and writing to /dev/null; its time is the CPU time it took (user and
// system), so that other work on the machine counts less.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kLines = 1'000'000;

// A million EAN-13 data of 12 digits, the same every run.
const char* InputFile() {
  static const std::string path = [] {
    const std::string file = BARFONT_BENCH_DIR "/ean13-lines.txt";
    FILE* out = std::fopen(file.c_str(), "w");
    uint64_t state = 20261222;
    for (int line = 0; line < kLines && out != nullptr; ++line) {
      char digits[14];
      for (int i = 0; i < 12; ++i) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        digits[i] = static_cast<char>('0' + (state >> 33) % 10);
      }
      digits[12] = '\n';
      std::fwrite(digits, 1, 13, out);
    }
    if (out != nullptr) std::fclose(out);
    return file;
  }();
  return path.c_str();
}

// The CPU seconds of one run, or a negative number when it failed.
double CpuSecondsOf(std::vector<const char*> argv) {
  argv.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 0, InputFile(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned =
      posix_spawn(&pid, argv[0], &files, nullptr, const_cast<char* const*>(argv.data()), nullptr);
  posix_spawn_file_actions_destroy(&files);
  if (spawned != 0) return -1;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return -1;
  const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void Run(benchmark::State& state, std::vector<const char*> argv) {
  InputFile();
  for (auto _ : state) {
    const double seconds = CpuSecondsOf(argv);
    if (seconds < 0) {
      state.SkipWithError("the program failed");
      return;
    }
    state.SetIterationTime(seconds);
  }
  state.SetItemsProcessed(state.iterations() * kLines);
}

void PlainLoop(benchmark::State& state) { Run(state, {BARFONT_PLAIN_LOOP}); }
void Command(benchmark::State& state) { Run(state, {BARFONT_CLI, "EAN13"}); }

BENCHMARK(PlainLoop)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(Command)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
