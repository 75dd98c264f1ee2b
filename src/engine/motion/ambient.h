#pragma once

// The clock of motion that plays on its own and never ends: decorations that pulse, spin, drift or sparkle, and looping
// clips. A window steps it at the rate that such motion needs, so that a screen where nothing else moves is drawn only
// that often; at the rate 0, which the driver and the tests keep, it moves with every frame.
namespace engine::Ambient {

/// Steps a second; 0 moves it with every frame.
void SetRate(float stepsPerSecond);
/// Real seconds since the first frame, in whole steps.
double Now();
/// How far the real clock has gone past Now().
float Lag();
/// Whether the ambient clock stepped in this frame; at the rate 0, in every frame.
bool Stepped();
/// The game time that the ambient clock moved in this frame: Time::Delta() at the rate 0, and otherwise a whole step in
/// the frames where it steps and nothing in the others.
float Delta();

}  // namespace engine::Ambient
