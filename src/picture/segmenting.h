// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "picture/recolor.h"
#include "picture/refining.h"
#include "picture/surfaces.h"

#include <QString>

#include <atomic>
#include <vector>

namespace tintara::picture {

/** A room photo's surfaces as the refinement settles them, at the working copy's size. */
struct RoomSurfaces
{
    Refinement::Outcome outcome = Refinement::Outcome::Failed;
    /** One surface per pixel; what no stroke reaches clearly is kept (see undecided). */
    std::vector<Mark> labels;
    /** Pixels that no stroke reaches clearly: kept as photographed, and shown as undecided. */
    std::vector<bool> undecided;
    /** Hard inside each surface, matted along the edges between them. */
    SurfaceWeights weights;
    /** Why it failed: a sentence for the user. */
    QString error;
};

/**
 * The surfaces of the finder's working copy from strokes drawn on it (marks, at the working
 * copy's size), as the window settles them after the last stroke and as the command line renders
 * them. The surfaces are found on the small copy (the live flood, then GrabCut by their colors),
 * the pixels no stroke reaches without crossing a clear edge are left undecided, the
 * boundaries are found again at the working size in a band along them, from the photo's own
 * edges, and every stroked pixel keeps its stroke. Along each edge, a pixel mixes the two
 * surfaces beside it: its share of each (alpha) and each surface's own color there are estimated
 * from the pixels on either side, so that a surface is repainted without the other's fringe.
 * cancel, when given, ends the work as Cancelled once it is set.
 */
RoomSurfaces roomSurfaces(const SurfaceFinder &finder, const std::vector<Mark> &marks,
    const std::atomic<bool> *cancel = nullptr);

} // namespace tintara::picture
