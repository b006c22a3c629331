/*
 * Starts child processes with posix_spawn and parses what they print. Capture reads one program's
 * standard output through a pipe and then reaps it, while SvgsToPngs keeps several processes going
 * at once and looks only at the files they leave and how they end. The decoders and ZintRows build
 * an argument list, hand it to Capture and turn the text into symbols or rows of modules. No shell
 * and no PATH search lies in between, so callers pass full paths, such as FindProgram returns. No
 * state is kept between calls.
 */
#include "tests/scan/tools.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <sstream>

extern char** environ;

namespace barfont::scan {
namespace {

// The pointers lead into the strings of `args`, which must outlive the result and stay unchanged.
// The null pointer at the end is how posix_spawn finds the end of the list.
std::vector<char*> Argv(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  return argv;
}

// Starts a program with standard input and error on /dev/null and standard
// output on `out` (or /dev/null when -1); 0 when it could not be started.
pid_t Start(const std::vector<std::string>& args, int out) {
  // The child carries out these actions in the order they are added, before the program begins;
  // the parent's own descriptors stay as they are.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  if (out >= 0) {
    posix_spawn_file_actions_adddup2(&actions, out, 1);
    posix_spawn_file_actions_addclose(&actions, out);
  } else {
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  }
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  std::vector<char*> argv = Argv(args);
  // posix_spawn takes argv[0] as a path and does not search PATH. It returns an error number
  // instead of setting errno, so anything but 0 means there is no child to wait for.
  const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return failed ? 0 : pid;
}

// The exit status, or -1 when the process did not exit normally.
int Wait(pid_t pid) {
  int status = 0;
  // A process ended by a signal has no exit status and gives -1, the same as a failed waitpid.
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// Collects six bits per character and writes a byte whenever eight are there. "QUI=" gives 16, 20
// and 8: after 12 bits the top eight are 65, 'A'; after six more the next eight are 66, 'B'; the
// last two bits are dropped. Padding, line breaks and other characters outside the alphabet are
// skipped.
std::string Base64Decoded(const std::string& text) {
  std::string out;
  unsigned buffer = 0;
  int bits = 0;
  for (char c : text) {
    int value;
    if (c >= 'A' && c <= 'Z') value = c - 'A';
    else if (c >= 'a' && c <= 'z') value = c - 'a' + 26;
    else if (c >= '0' && c <= '9') value = c - '0' + 52;
    else if (c == '+') value = 62;
    else if (c == '/') value = 63;
    else continue;
    // The buffer is never cleared: bits already written move up and out of the unsigned value, and
    // the mask below keeps just the eight wanted.
    buffer = (buffer << 6) | unsigned(value);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out += static_cast<char>((buffer >> bits) & 0xff);
    }
  }
  return out;
}

// Undoes the \xNN form that the ZXing reader prints. That reader writes a backslash itself as
// \x5c, so each backslash in its output begins an escape.
std::string Unescaped(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 3 < text.size() + 0 && text[i + 1] == 'x') {
      out += static_cast<char>(std::strtol(text.substr(i + 2, 2).c_str(), nullptr, 16));
      // Together with the loop's own step this passes the four characters of the escape.
      i += 3;
    } else {
      out += text[i];
    }
  }
  return out;
}

// The value of attribute `name` in the XML tag starting at `tag`.
std::string Attribute(const std::string& xml, size_t tag, const std::string& name) {
  const size_t end = xml.find('>', tag);
  // The leading space keeps a name from matching the tail of a longer one. A hit beyond the tag's
  // '>' belongs to a later tag and counts as missing.
  const size_t at = xml.find(" " + name + "='", tag);
  if (at == std::string::npos || at > end) return "";
  // The 3 covers the space, the equals sign and the opening quote around the name.
  const size_t begin = at + name.size() + 3;
  return xml.substr(begin, xml.find('\'', begin) - begin);
}

}  // namespace

// Tries the directories in the order of PATH and takes the first hit; with PATH unset it looks in
// /usr/bin and /bin.
std::string FindProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "/usr/bin:/bin");
  for (std::string dir; std::getline(dirs, dir, ':');) {
    const std::string candidate = dir + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return "";
}

std::optional<std::string> Capture(const std::vector<std::string>& argv, int* exitStatus) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return std::nullopt;
  const pid_t pid = Start(argv, pipeFds[1]);
  // The parent must give up its copy of the write end, or the read loop below would never see the
  // end of the output.
  close(pipeFds[1]);
  std::string out;
  char buffer[65536];
  // The output is read to its end before the wait. The other way round, a child that fills the
  // pipe would block while the parent waits for it.
  for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) out.append(buffer, size_t(n));
  close(pipeFds[0]);
  if (pid == 0) return std::nullopt;
  const int status = Wait(pid);
  if (status < 0) return std::nullopt;
  // A nonzero exit status is no failure here: the output is still returned and the caller judges
  // the status.
  if (exitStatus) *exitStatus = status;
  return out;
}

bool SvgsToPngs(const std::string& rsvgConvert, const std::vector<std::string>& svgs, int dpi,
                int jobs) {
  bool allDone = true;
  int running = 0;
  const std::string resolution = std::to_string(dpi);
  for (const std::string& svg : svgs) {
    // With `jobs` processes running, one has to end before the next starts. wait() takes any child
    // of this process, so no other child may be running meanwhile, and `jobs` must be at least 1.
    if (running == jobs) {
      allDone &= wait(nullptr) > 0;
      --running;
    }
    // Drops the last four characters, so each name must end in an extension of that length:
    // "a/b.svg" becomes "a/b.png".
    const std::string png = svg.substr(0, svg.size() - 4) + ".png";
    const pid_t pid = Start({rsvgConvert, "--dpi-x", resolution, "--dpi-y", resolution, "--format",
                             "png", "-o", png, svg},
                            -1);
    if (pid == 0) return false;
    ++running;
  }
  for (; running > 0; --running) {
    int status = 0;
    // &= evaluates its right side even when allDone is already false, so the remaining children
    // are still reaped after a failure.
    allDone &= wait(&status) > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  for (const std::string& svg : svgs) {
    struct stat info;
    allDone &= stat((svg.substr(0, svg.size() - 4) + ".png").c_str(), &info) == 0;
  }
  return allDone;
}

std::optional<Decoded> DecodeWithZbar(const std::string& zbarimg,
                                      const std::vector<std::string>& settings,
                                      const std::vector<std::string>& pngs) {
  std::vector<std::string> argv = {zbarimg, "--nodbus", "--xml", "-q", "-Sdisable"};
  // -Sdisable comes first and turns all symbologies off; the settings after it turn on the wanted
  // ones, so the order matters.
  for (const std::string& setting : settings) argv.push_back("-S" + setting);
  argv.insert(argv.end(), pngs.begin(), pngs.end());
  // zbarimg exits with 4 when some image held no symbol.
  const std::optional<std::string> xml = Capture(argv);
  if (!xml) return std::nullopt;
  Decoded decoded;
  for (size_t source = xml->find("<source "); source != std::string::npos;) {
    const std::string file = Attribute(*xml, source, "href");
    const size_t next = xml->find("<source ", source + 1);
    // Makes the entry even if no symbol follows, so a source without symbols has an empty list.
    std::vector<Symbol>& symbols = decoded[file];
    // For the last source `next` is npos, and a failed search gives npos too, which is not below
    // it, so the loop ends in both cases.
    for (size_t symbol = xml->find("<symbol ", source); symbol < next;
         symbol = xml->find("<symbol ", symbol + 1)) {
      const size_t data = xml->find("<data", symbol);
      const bool base64 = Attribute(*xml, data, "format") == "base64";
      // The 9 is the length of the CDATA opening. The text runs to the closing mark joined with
      // the data end tag, so "]]>" alone does not cut it short.
      const size_t begin = xml->find("<![CDATA[", data) + 9;
      const std::string text = xml->substr(begin, xml->find("]]></data>", begin) - begin);
      symbols.push_back({Attribute(*xml, symbol, "type"), base64 ? Base64Decoded(text) : text,
                         Attribute(*xml, symbol, "modifiers")});
    }
    source = next;
  }
  return decoded;
}

std::optional<Decoded> DecodeWithZxing(const std::string& reader,
                                       const std::vector<std::string>& options,
                                       const std::vector<std::string>& pngs) {
  std::vector<std::string> argv = {reader};
  // Options go before the files, since the reader stops looking for options at the first argument
  // that does not begin with "--".
  argv.insert(argv.end(), options.begin(), options.end());
  argv.insert(argv.end(), pngs.begin(), pngs.end());
  int status = 0;
  const std::optional<std::string> out = Capture(argv, &status);
  // The reader exits with 1 if a single image is unreadable, which discards the results of the
  // whole call.
  if (!out || status != 0) return std::nullopt;
  Decoded decoded;
  std::stringstream lines(*out);
  for (std::string line; std::getline(lines, line);) {
    const size_t tab = line.find('\t'), tab2 = line.find('\t', tab + 1);
    if (tab == std::string::npos || tab2 == std::string::npos) continue;
    // The entry is made before the type is looked at, so an image reported with "-" is present
    // with an empty list. Tabs and line ends inside the text arrive escaped and cannot disturb the
    // splitting.
    std::vector<Symbol>& symbols = decoded[line.substr(0, tab)];
    const std::string type = line.substr(tab + 1, tab2 - tab - 1);
    if (type != "-") symbols.push_back({type, Unescaped(line.substr(tab2 + 1))});
  }
  return decoded;
}

std::optional<std::vector<std::string>> ZintRows(const std::string& zint,
                                                 const std::vector<std::string>& options,
                                                 const std::string& data) {
  std::vector<std::string> argv = {zint, "--dump"};
  argv.insert(argv.end(), options.begin(), options.end());
  argv.push_back("-d");
  argv.push_back(data);
  const std::optional<std::string> out = Capture(argv);
  // The exit status is not asked for; empty output is what counts as failure.
  if (!out || out->empty()) return std::nullopt;
  std::vector<std::string> rows;
  std::stringstream lines(*out);
  for (std::string line; std::getline(lines, line);) {
    std::string row;
    for (char c : line) {
      if (c == ' ') continue;
      const int nibble = std::isxdigit(static_cast<unsigned char>(c))
                             ? int(std::strtol(std::string(1, c).c_str(), nullptr, 16))
                             : -1;
      if (nibble < 0) return std::nullopt;
      // Each hex digit gives four modules, highest bit first: 'A' becomes "1010". A row's length
      // is therefore a multiple of four. A character that is neither hex digit nor space, as in a
      // message, makes the whole result nullopt.
      for (int bit = 3; bit >= 0; --bit) row += (nibble >> bit) & 1 ? '1' : '0';
    }
    if (!row.empty()) rows.push_back(row);
  }
  return rows;
}

}  // namespace barfont::scan
