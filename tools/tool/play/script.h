#pragma once

#include <filesystem>
#include <span>

#include "platform/log/log.h"
#include "platform/state/process_state.h"
#include "tool/play/playthrough.h"
#include "tool/play/words.h"

namespace karvoss {

// Runs a playthrough script; docs/playthroughs.md describes the language.
class Script {
 public:
  // A command does something. A query answers a question, for `expect`, `until`, `if`, `while`, `let` and
  // `print`. Each takes the words it needs.
  using Command = void (*)(Words&);
  using Query = Json (*)(Words&);
  static bool AddCommand(std::string name, Command command);
  static bool AddQuery(std::string name, Query query);
  // A query about a target that names no node and no text tells so, and then no check holds on its answer:
  // a misspelt name must not pass `expect not visible`. `if` and `while` take the answer as it is, since they
  // may wait for a thing to appear.
  static void NoteAbsent(std::string_view target);

  // A failure names the file and line, and prints what was on screen.
  void RunFile(const std::filesystem::path& file);
  // One line that is no block, for commands that drive the game from code.
  static void Do(std::string line) { Script().Run(Line{std::move(line)}); }

 private:
  struct Line {
    std::string text;
    std::filesystem::path file;
    int number = 0;
    std::vector<Line> body;
    std::vector<Line> otherwise;
  };

  struct Verdict {
    bool holds = false;
    Json seen;
    std::string absent;  // The target that a query found nothing of.

    // What a check needs: it holds, and not of nothing.
    bool Proves() const { return holds && absent.empty(); }
    std::string Seen() const;
  };

  static std::vector<Line> Read(const std::filesystem::path& file);
  static std::vector<Line> Nest(std::span<const Line>& lines);
  void Run(const std::vector<Line>& lines);
  void Run(const Line& line);
  bool RunBlock(const Line& line, Words& words);
  bool RunCheck(Words& words);
  void RunWhile(const Line& line, const Words& condition);
  static Json Ask(Words& words);
  static Verdict Judge(Words condition);

  static inline std::string absent_;
  Json variables_ = Json::Object{};
  std::string place_;
};

}  // namespace karvoss

#define KV_SCRIPT_COMMAND(name, ...)                               \
  [[maybe_unused]] static const bool KV_JOIN(kCommand, __LINE__) = \
      ::karvoss::Script::AddCommand(name, __VA_ARGS__)
#define KV_SCRIPT_QUERY(name, ...)                               \
  [[maybe_unused]] static const bool KV_JOIN(kQuery, __LINE__) = \
      ::karvoss::Script::AddQuery(name, __VA_ARGS__)
