/*
 * Reads a script into a tree of lines and then runs that tree line by line. Reading puts the lines
 * of a block under the line that opens it. Running cuts a line into words, and what is no block,
 * check, `let` or `print` is looked up among the registered commands. Conditions go through Judge,
 * which asks a query and weighs its answer. Variables live as long as the Script, while the
 * function tables and the note of an absent target are shared by the whole process.
 */
#include "tool/play/script.h"

#include "platform/storage/files.h"
#include "platform/text/format.h"
#include "tool/play/on_screen.h"

namespace karvoss {
namespace {

constexpr int kMostRounds = 500;  // Of a `while`, so that no script runs for ever.
constexpr double kTolerance = 1e-4;

template <class Function>
std::map<std::string, Function>& Table() {
  // Built on first use, so a registration that runs before main finds it ready, whichever source
  // file it is in. Command and Query are different types and get a table each, so one name may
  // serve in both.
  static std::map<std::string, Function> table;
  return table;
}

template <class Function>
Function Find(const std::string& name, std::string_view kind) {
  const auto found = Table<Function>().find(name);
  if (found == Table<Function>().end()) throw Failure("there is no {} \"{}\"", kind, name);
  return found->second;
}

// Compares the whole first word: `ending` does not start with `end`, and a blank line or a comment
// has no first word.
bool StartsWith(const std::string& line, std::string_view keyword) { return Words(line).Skip(keyword); }

bool AreEqual(const Json& a, const Json& b) {
  if (a.IsNumber() && b.IsNumber()) return std::abs(a.AsDouble() - b.AsDouble()) < kTolerance;
  // A label that shows a number equals that number.
  if (a.IsString() && b.IsNumber()) return a.AsString() == b.Dump();
  return a == b;
}

bool Compare(const Json& seen, const std::string& relation, const Json& wanted) {
  if (relation == "==") return AreEqual(seen, wanted);
  if (relation == "!=") return !AreEqual(seen, wanted);
  if (relation == "<") return seen.AsDouble() < wanted.AsDouble();
  if (relation == "<=") return seen.AsDouble() <= wanted.AsDouble();
  if (relation == ">") return seen.AsDouble() > wanted.AsDouble();
  if (relation == ">=") return seen.AsDouble() >= wanted.AsDouble();
  if (relation == "contains")
    return Contains(seen.IsString() ? seen.AsString() : seen.Dump(),
                    wanted.IsString() ? wanted.AsString() : wanted.Dump());
  throw Failure("\"{}\" is no comparison", relation);
}

// Of a list, an object or a text; nothing yet of nothing.
Json LengthOf(const Json& value) {
  if (value.IsNull()) return {};
  if (value.IsArray()) return static_cast<int>(value.Items().size());
  if (value.IsObject()) return static_cast<int>(value.Members().size());
  // Counts bytes, so a letter that takes two in UTF-8 counts twice.
  if (value.IsString()) return static_cast<int>(value.AsString().size());
  throw Failure("{} has no length", value.Dump());
}

}  // namespace

bool Script::AddCommand(std::string name, Command command) {
  // A name already taken keeps its first function, and the answer is false.
  return Table<Command>().emplace(std::move(name), command).second;
}

bool Script::AddQuery(std::string name, Query query) {
  return Table<Query>().emplace(std::move(name), query).second;
}

void Script::NoteAbsent(std::string_view target) {
  // The first target noted stays until Judge clears it.
  if (absent_.empty()) absent_ = target;
}

std::string Script::Verdict::Seen() const {
  if (absent.empty()) return "it is " + seen.Dump();
  // Quoted if it holds a blank, so that the hint can be typed as it stands.
  const std::string word = Contains(absent, " ") ? fmt::format("\"{}\"", absent) : absent;
  return fmt::format("there is no node or text \"{}\" (where none is meant, say `absent {}`)", absent, word);
}

void Script::RunFile(const std::filesystem::path& file) {
  try {
    Run(Read(file));
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}", OnScreen::Describe());
    // place_ is the line last begun, so a failure inside an include or a block names the inner
    // line.
    throw Failure("{}\n  {}", place_, error.what());
  }
}

std::vector<Script::Line> Script::Read(const std::filesystem::path& file) {
  const std::optional<std::string> text = ReadWholeFile(file == "-" ? "/dev/stdin" : file);
  if (!text) throw Failure("{} cannot be read", file.string());
  std::vector<Line> flat;
  for (int number = 1; const std::string& line : Split(*text, '\n'))
    flat.push_back({std::string(Trim(line)), file, number++});
  // The span points into `flat`, which must not grow from here on. Lines left over begin with an
  // `end` or `else` that nothing opened.
  std::span<const Line> rest = flat;
  std::vector<Line> lines = Nest(rest);
  if (!rest.empty()) throw Failure("{}:{}: this closes no block", file.string(), rest.front().number);
  return lines;
}

// Takes lines up to the `else` or `end` of the block that they are in.
std::vector<Script::Line> Script::Nest(std::span<const Line>& lines) {
  // Drops the whole line if it starts with the keyword. The span is the caller's own, so all
  // levels of nesting move on together.
  const auto skip = [&lines](std::string_view keyword) {
    const bool found = !lines.empty() && StartsWith(lines.front().text, keyword);
    if (found) lines = lines.subspan(1);
    return found;
  };
  std::vector<Line> nested;
  while (!lines.empty() && !StartsWith(lines.front().text, "end") &&
         !StartsWith(lines.front().text, "else")) {
    Line& line = nested.emplace_back(lines.front());
    if (!skip("if") && !skip("while") && !skip("repeat")) {
      lines = lines.subspan(1);
      continue;
    }
    // The inner call stops in front of `else` or `end` and leaves it to this one. From `if a`,
    // `x`, `else`, `y`, `end`, the body gets `x` and `otherwise` gets `y`.
    line.body = Nest(lines);
    if (skip("else")) line.otherwise = Nest(lines);
    if (!skip("end")) throw Failure("{}:{}: this block has no end", line.file.string(), line.number);
  }
  return nested;
}

void Script::Run(const std::vector<Line>& lines) {
  for (const Line& line : lines) Run(line);
}

void Script::Run(const Line& line) {
  Words words(line.text, &variables_);
  if (words.IsEmpty()) return;
  place_ = fmt::format("{}:{}: {}", line.file.string(), line.number, line.text);
  Log::Info("> {}", line.text);
  if (RunBlock(line, words) || RunCheck(words)) return;
  if (words.Skip("let")) {
    const std::string name = words.Text();
    // The value is worked out before it is stored: with n at 2, `let n = $(n + 1)` makes it 3.
    // Without "=" the rest is a query, as in `let n length $(list)`.
    variables_.Set(name, words.Skip("=") ? words.Value() : Ask(words));
  } else if (words.Skip("print")) {
    fmt::print("{}: {}\n", line.text, Ask(words).Dump());
  } else {
    Find<Command>(words.Text(), "command")(words);
  }
  words.ExpectEnd();
}

// Answers false with no word taken, so that Run can try the line as something else.
bool Script::RunBlock(const Line& line, Words& words) {
  if (words.Skip("include")) {
    // The path starts from the folder of the including file. It is opened only when the line runs,
    // so an include in a branch not taken is never read.
    Run(Read(line.file.parent_path() / words.Text()));
  } else if (words.Skip("if")) {
    Run(Judge(words).holds ? line.body : line.otherwise);
  } else if (words.Skip("while")) {
    RunWhile(line, words);
  } else if (words.Skip("repeat")) {
    // The count is read once, so the body cannot change it; zero or less runs nothing.
    for (int rounds = words.Value().AsInt(); rounds > 0; --rounds) Run(line.body);
  } else {
    return false;
  }
  return true;
}

// Judge gets a fresh copy each round, and "$(...)" is filled in only as words are taken, so the
// condition sees what the body has changed.
void Script::RunWhile(const Line& line, const Words& condition) {
  for (int round = 0; Judge(condition).holds; ++round) {
    // All 500 rounds may run; it fails if the condition still holds after them. place_ may name a
    // line of the body by then, hence the number of the loop in the message.
    if (round == kMostRounds) throw Failure("the loop of line {} does not end", line.number);
    Run(line.body);
  }
}

bool Script::RunCheck(Words& words) {
  if (words.Skip("until")) {
    // Must come off before Judge, which allows no word to remain: `until coins > 3 within 10`
    // leaves `coins > 3`.
    const double patience = words.TakeTrailing("within", Playthrough::kPatience);
    if (Playthrough::WaitUntil([&] { return Judge(words).Proves(); }, patience)) return true;
    throw Failure("still not so after {} s; {}", patience, Judge(words).Seen());
  }
  if (!words.Skip("expect")) return false;
  const Verdict verdict = Judge(words);
  if (!verdict.Proves()) throw Failure("not so; {}", verdict.Seen());
  return true;
}

// A variable answers with its value: `expect $(coins) > 3`, `print $(coins)`.
Json Script::Ask(Words& words) {
  if (words.IsSubstitution()) return words.Value();
  if (words.Skip("length")) return LengthOf(Ask(words));
  return Find<Query>(words.Text(), "query")(words);
}

Script::Verdict Script::Judge(Words condition) {
  const bool negated = condition.Skip("not");
  // Without this, a target missed by an earlier condition would fail the next check.
  absent_.clear();
  Verdict verdict{.seen = Ask(condition)};
  verdict.absent = absent_;
  if (condition.IsEmpty()) {
    verdict.holds = verdict.seen.AsBool();
  } else {
    const std::string relation = condition.Text();
    const Json wanted = condition.Value();
    // Null is the answer about something that is not there yet.
    verdict.holds = !verdict.seen.IsNull() && Compare(verdict.seen, relation, wanted);
  }
  condition.ExpectEnd();
  // A null answer fails its comparison, so `not` turns it into one that holds: `if not coins > 3`
  // runs its body while `coins` answers null.
  verdict.holds = verdict.holds != negated;
  return verdict;
}

}  // namespace karvoss
