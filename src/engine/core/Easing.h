#pragma once

namespace engine::easing {

// Rate curves over progress t in [0, 1]: each maps 0 to 0 and 1 to 1.

// Slow start: t^rate.
float in(float t, float rate);
// Slow end: t^(1/rate).
float out(float t, float rate);
// Slow start and end, symmetric about the middle.
float inOut(float t, float rate);
// Past the end (by about 10 %) and back.
float backOut(float t);
// Springs past the end and settles, swinging with the given period (in units of t).
float elasticOut(float t, float period = 0.3f);

} // namespace engine::easing
