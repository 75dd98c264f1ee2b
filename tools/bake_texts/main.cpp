// Joins the files of assets/texts into the game's text table:  bake_texts OUTPUT INPUT...
//
// An entry is its id in square brackets, then one line for each language: its code, a blank and the text, in which \n
// is a line break. Lines that begin with # are comments.

#include <algorithm>
#include <cstdio>
#include <map>

#include "core/supported_language.h"
#include "engine/base/json.h"
#include "engine/base/strings.h"
#include "engine/host/files.h"

namespace {

using namespace engine;
using velmora::Language;
using velmora::SupportedLanguage::kAll;

// Gathers the entries of all input files. A fault is printed and remembered but does not stop the
// reading, so one run shows every fault; the table is meant to be used only if Failed() stays
// false.
class TextBaker {
 public:
  void AddFile(const std::string& file) {
    const std::optional<std::string> text = Files::Read(file);
    if (!text) return Complain(file, "cannot be read");
    // Keeps texts at the top of this file from joining the last entry of the file before.
    m_Current = nullptr;
    for (int number = 1; const std::string& line : Split(*text, '\n')) {
      AddLine(Trim(line), file + ":" + std::to_string(number++));
    }
  }

  bool Failed() const { return m_Failed; }

  Json Table() const {
    Json table = Json::Array();
    // The map is sorted by id, so the order of the rows does not depend on the order of the files.
    for (const auto& [id, entry] : m_Entries) {
      Json row = Json::Object({{"id", id}});
      for (const Language& language : kAll) {
        const auto text = entry.texts.find(language.code);
        // A missing translation becomes an empty text, so each row has a field for every language.
        // Texts are found by code but stored under the language's name.
        row.Set(ToLower(language.name), text == entry.texts.end() ? "" : text->second);
      }
      table.Push(std::move(row));
    }
    return table;
  }

 private:
  struct Entry {
    std::string place;
    std::map<std::string, std::string> texts = {};
  };

  void AddLine(std::string_view line, const std::string& place) {
    if (line.empty() || line.starts_with('#')) return;
    if (line.starts_with('[') && line.ends_with(']') && line.size() > 2) {
      return BeginEntry(std::string(line.substr(1, line.size() - 2)), place);
    }
    // Without a blank, find gives npos and the whole line is the code, so a bare code stands for
    // an empty text.
    const std::string code(line.substr(0, line.find(' ')));
    if (std::ranges::none_of(kAll, [&](const Language& language) { return code == language.code; })) {
      return Complain(place, "expected [ID], or a language code and a text");
    }
    if (!m_Current) return Complain(place, "a text comes before any [ID]");
    // try_emplace keeps the first text and reports the second as a fault.
    if (!m_Current->texts.try_emplace(code, Trim(line.substr(code.size()))).second) {
      Complain(place, "the entry already has a text in " + code);
    }
  }

  void BeginEntry(const std::string& id, const std::string& place) {
    if (m_Entries.contains(id)) Complain(place, id + " is already defined at " + m_Entries[id].place);
    // A repeated id starts an empty entry, so its texts do not each raise a complaint as well. The
    // pointer stays valid as the map grows, since std::map does not move its elements.
    m_Current = &(m_Entries[id] = Entry{place});
  }

  void Complain(const std::string& place, const std::string& problem) {
    std::fprintf(stderr, "%s: error: %s\n", place.c_str(), problem.c_str());
    m_Failed = true;
  }

  std::map<std::string, Entry> m_Entries;
  Entry* m_Current = nullptr;
  bool m_Failed = false;
};

}  // namespace

int main(int argc, char** argv) try {
  if (argc < 2) throw std::runtime_error("usage: bake_texts OUTPUT INPUT...");
  TextBaker baker;
  for (int i = 2; i < argc; ++i) baker.AddFile(argv[i]);
  // Leaves before the write, so a faulty input does not touch an existing output.
  if (baker.Failed()) return 1;
  Files::Write(argv[1], baker.Table().Dump());
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "%s\n", error.what());
  return 1;
}
