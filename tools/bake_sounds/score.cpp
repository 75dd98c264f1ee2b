/*
 * Turns the text of a score into voices whose notes are timed in seconds. A line is a setting, the
 * start of a voice with its options and steps, or more steps for the latest voice. Reader carries
 * the tempo, the options and the step count from line to line, so the order of lines matters: a
 * tempo governs only the steps read after it. ReadScore feeds it the lines, adds the line number
 * to an error, and lets Finish work out the loop's length at the end.
 */
#include "score.h"

#include <algorithm>
#include <map>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>

namespace sounds {
namespace {

constexpr int kMaxVelocity = 127;
constexpr double kAccent = 1.2;
constexpr double kGhost = 0.7;

const std::map<std::string, int> kPrograms = {
    {"piano", 0},    {"epiano", 4},     {"celesta", 8},   {"glockenspiel", 9}, {"musicbox", 10},  {"vibraphone", 11},
    {"marimba", 12}, {"xylophone", 13}, {"bells", 14},    {"guitar", 24},      {"bass", 32},      {"pizzicato", 45},
    {"harp", 46},    {"timpani", 47},   {"strings", 49},  {"horn", 60},        {"clarinet", 71},  {"flute", 73},
    {"ocarina", 79}, {"pad", 89},       {"kalimba", 108}, {"tinkle", 112},     {"woodblock", 115}};

const std::map<std::string, Source> kOtherSources = {
    {"drums", Source::Drums}, {"bubble", Source::Bubble}, {"air", Source::Air}};

const std::map<std::string, int> kDrums = {{"kick", 36},  {"rim", 37},     {"clap", 39},   {"hat", 42},
                                           {"bongo", 60}, {"conga", 63},   {"shaker", 70}, {"claves", 75},
                                           {"block", 76}, {"triangle", 81}};

int KeyNamed(const std::string& name) {
  // Drum names come first and are accepted in any voice, not only in one for drums.
  if (const auto drum = kDrums.find(name); drum != kDrums.end()) return drum->second;
  static const std::regex kPitch("([A-G])([#b]?)([0-8])");
  // Semitones above C, listed from A to G, since the letter is the index.
  static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};
  std::smatch match;
  if (!std::regex_match(name, match, kPitch)) throw std::runtime_error("unknown note '" + name + "'");
  const int accidental = match[2] == "#" ? 1 : match[2] == "b" ? -1 : 0;
  // C4 gives (4 + 1) * 12 + 0 = 60, and Bb3 gives (3 + 1) * 12 + 11 - 1 = 58.
  return (std::stoi(match[3]) + 1) * 12 + kSemitones[name[0] - 'A'] + accidental;
}

double Number(std::istream& words, const std::string& name) {
  double value = 0;
  if (!(words >> value)) throw std::runtime_error("'" + name + "' needs a number");
  return value;
}

// Reads a score line by line, keeping the place of the voice that a "|" line continues.
class Reader {
 public:
  void ReadLine(const std::string& line) {
    std::istringstream words(line);
    std::string first;
    if (!(words >> first) || first.starts_with('#') || ReadSetting(first, words)) return;
    if (first != "|") BeginVoice(first, words);
    if (m_Score.voices.empty()) throw std::runtime_error("there is no voice to continue");
    // The steps are gathered first because "times" repeats the line as a whole. Bar signs among
    // them are only for the eye.
    std::vector<std::string> steps;
    for (std::string word; words >> word;) {
      if (word != "|") steps.push_back(word);
    }
    // A "|" line still has its voice's options, so it is repeated as often as the voice's first
    // line. Each pass goes on from the step where the last one ended.
    for (int pass = 0; pass < m_Options.at("times"); ++pass) {
      for (const std::string& step : steps) ReadStep(step);
    }
  }

  Score Finish() {
    if (m_Score.voices.empty()) throw std::runtime_error("the score has no voice");
    // Converted only now, so the loop may stand before the tempo in the score. The last tempo
    // counts.
    m_Score.loopSeconds = m_LoopBeats * m_BeatSeconds;
    return m_Score;
  }

 private:
  bool ReadSetting(const std::string& name, std::istream& words) {
    const std::map<std::string, double*> settings = {{"peak", &m_Score.peakDecibels},
                                                     {"reverb", &m_Score.reverb},
                                                     {"cut", &m_Score.maxSeconds},
                                                     {"loop", &m_LoopBeats}};
    if (name == "tempo") {
      // The floor of 1 rules out a division by zero. A tempo of 120 makes a beat of 0.5 seconds.
      m_BeatSeconds = 60 / std::max(1.0, Number(words, name));
    } else if (settings.contains(name)) {
      *settings.at(name) = Number(words, name);
    } else {
      return false;
    }
    return true;
  }

  void BeginVoice(const std::string& instrument, std::istream& words) {
    Voice voice;
    if (kPrograms.contains(instrument)) {
      voice.program = kPrograms.at(instrument);
    } else if (kOtherSources.contains(instrument)) {
      voice.source = kOtherSources.at(instrument);
    } else {
      throw std::runtime_error("unknown instrument '" + instrument + "'");
    }
    // Each voice starts again from these defaults, so no option leaks from the voice before. "at",
    // "step" and "ring" are in beats; "swing" is a share of a step.
    m_Options = {{"at", 0}, {"step", 0.1}, {"velocity", 90}, {"pan", 0}, {"swing", 0}, {"ring", 0}, {"times", 1}};
    // Stops after taking the first "|", which leaves the stream at the steps for ReadLine to
    // collect.
    for (std::string name; words >> name && name != "|";) {
      if (!m_Options.contains(name)) throw std::runtime_error("unknown option '" + name + "'");
      m_Options[name] = Number(words, name);
    }
    voice.pan = m_Options.at("pan");
    m_Score.voices.push_back(voice);
    m_Step = 0;
    m_Sounding = 0;
  }

  void ReadStep(const std::string& step) {
    std::vector<Note>& notes = m_Score.voices.back().notes;
    if (step == "-") {
      // Lengthens every note of the last chord by one step. After a rest m_Sounding is 0, so the
      // loop does nothing.
      for (size_t i = notes.size() - m_Sounding; i < notes.size(); ++i) notes[i].length += StepSeconds();
    } else {
      m_Sounding = 0;
      if (step != ".") ReadChord(step);
    }
    // Holds and rests count too, since a note's start is worked out from this number.
    ++m_Step;
  }

  void ReadChord(std::string chord) {
    const double stress = chord.ends_with('!') ? kAccent : chord.ends_with('?') ? kGhost : 1;
    if (stress != 1) chord.pop_back();
    // Every second step starts late and is shortened by as much, so it still ends on the beat's
    // grid. With a step of 0.5 seconds and a swing of 0.2, step 1 starts at 0.6, lasts 0.4 and
    // ends at 1.0.
    const double swing = m_Step % 2 == 1 ? m_Options.at("swing") : 0;
    std::istringstream names(chord);
    for (std::string name; std::getline(names, name, '+'); ++m_Sounding) {
      const size_t glide = name.find('>');
      // Without a ">" the position is npos and substr takes the whole name.
      const int key = KeyNamed(name.substr(0, glide));
      m_Score.voices.back().notes.push_back(
          {.start = m_Options.at("at") * m_BeatSeconds + (m_Step + swing) * StepSeconds(),
           .length = (1 - swing) * StepSeconds() + m_Options.at("ring") * m_BeatSeconds,
           .key = key,
           .glideTo = glide == std::string::npos ? key : KeyNamed(name.substr(glide + 1)),
           .velocity = std::clamp(static_cast<int>(m_Options.at("velocity") * stress), 1, kMaxVelocity)});
    }
  }

  double StepSeconds() const { return m_Options.at("step") * m_BeatSeconds; }

  Score m_Score;
  double m_BeatSeconds = 1;
  double m_LoopBeats = 0;
  std::map<std::string, double> m_Options;
  int m_Step = 0;
  size_t m_Sounding = 0;  // How many of the voice's last notes a "-" holds.
};

}  // namespace

Score ReadScore(std::istream& text) {
  Reader reader;
  int number = 1;
  for (std::string line; std::getline(text, line); ++number) {
    try {
      reader.ReadLine(line);
    } catch (const std::runtime_error& error) {
      throw std::runtime_error("line " + std::to_string(number) + ": " + error.what());
    }
  }
  return reader.Finish();
}

}  // namespace sounds
