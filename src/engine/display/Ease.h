#pragma once

namespace zumlet {

enum class Ease { Linear, OutExpo, OutSine, InOutSine, OutCubic, InOutCubic };

/// How far along its way a value is, from 0 to 1, when that share of its time has passed.
double eased(Ease ease, double progress);

}  // namespace zumlet
