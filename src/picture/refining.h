// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "picture/pixels.h"
#include "picture/recolor.h"

#include <QString>

#include <atomic>
#include <vector>

namespace tintara::picture {

/** How many rounds of GrabCut each surface gets after its mixtures are first learnt. */
inline constexpr int RefiningRounds = 2;

/** The surfaces a refinement found, or why it found none. */
struct Refinement
{
    enum class Outcome { Done, Cancelled, Failed };
    Outcome outcome = Outcome::Failed;
    /** One label per pixel, when done. */
    std::vector<Mark> labels;
    /** Why it failed: a sentence for the user. */
    QString error;
};

/**
 * The live surfaces refined by their colors: GrabCut (Rother, Kolmogorov and Blake, 2004), which
 * learns a Gaussian mixture of each side's colors and cuts between them where the photo's edges
 * are, so that a surface flooded across a faint edge gives back what is colored as its
 * neighbour. GrabCut tells one region from the rest, so each marked surface gets a run of its
 * own, one against the rest: definite where it is stroked and where another surface is,
 * probable wherever the live labels put it or not, and definitely not farther from its live
 * region than the refinement reaches. The colors of each side are first learnt from the strokes
 * and the live surfaces near them, anywhere in the photo, and cut with; the next round learns
 * them from that cut. Learnt from the live surfaces as a whole, a leak would teach each side the
 * other's colors, and GrabCut would keep it. The surface that covers most is left out: it is what
 * no other claims. A pixel claimed by several surfaces keeps its live label if that is one of them,
 * else goes to the first; a stroked pixel keeps its stroke.
 *
 * Runs in the segmentation module (OpenCV), loaded at the first call. cancel, when given, is
 * read between surfaces and rounds: once it is set, the refinement ends as Cancelled.
 */
Refinement refinedSurfaces(const Pixels &photo, const std::vector<Mark> &marks,
    const std::vector<Mark> &live, const std::atomic<bool> *cancel = nullptr);

} // namespace tintara::picture
