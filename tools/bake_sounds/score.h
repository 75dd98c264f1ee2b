#pragma once

#include <istream>
#include <vector>

namespace sounds {

// What plays a voice: the sound font, or one of two plain generators for what an orchestra lacks.
enum class Source { Melodic, Drums, Bubble, Air };

struct Note {
  double start = 0;  // Seconds.
  double length = 0;
  int key = 0;
  int glideTo = 0;  // The key reached at the note's end.
  int velocity = 0;
};

struct Voice {
  Source source = Source::Melodic;
  int program = 0;
  double pan = 0;
  std::vector<Note> notes;
};

// One sound, as described in assets/sounds/README.md.
struct Score {
  double peakDecibels = -8;
  double reverb = 0.2;
  double loopSeconds = 0;  // 0 when it does not loop.
  double maxSeconds = 0;   // 0 when it may ring out.
  std::vector<Voice> voices;
};

// Throws std::runtime_error naming the line at fault.
Score ReadScore(std::istream& text);

}  // namespace sounds
