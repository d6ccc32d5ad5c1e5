// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

// A living room whose surfaces are known: the walls (Top), the trim of skirting, picture rail,
// door frame and window frame (Left) and a cabinet (Right) take the colors declared on the
// command line; everything else (ceiling, floor, door, window, picture, cushion) is kept. With
// Mask=1 every object is drawn flat in its label's color, with no light and no antialiasing:
// Top red (each wall its own shade), Left green, Right blue; what is kept in colors of its own
// that are none of these (the ceiling yellow, the floor magenta, the door gray...).
//     see render.sh for the renders kept beside it

#version 3.7;
#ifndef (Mask) #declare Mask = 0; #end
#ifndef (WallR) #declare WallR = 0.88; #declare WallG = 0.87; #declare WallB = 0.84; #end
#ifndef (TrimR) #declare TrimR = 0.95; #declare TrimG = 0.95; #declare TrimB = 0.93; #end
#ifndef (FurnR) #declare FurnR = 0.55; #declare FurnG = 0.42; #declare FurnB = 0.30; #end

global_settings {
    assumed_gamma 1.0
    #if (Mask = 0)
    radiosity { pretrace_start 0.08 pretrace_end 0.01 count 120 nearest_count 8
        error_bound 0.6 recursion_limit 2 low_error_factor 0.5 gray_threshold 0 brightness 1 }
    #end
}

#macro Surface(Color, Label)
    #if (Mask = 1)
        texture { pigment { color Label } finish { emission 1 diffuse 0 ambient 0 } }
    #else
        texture { pigment { color Color } finish { diffuse 0.85 ambient 0 specular 0.02 } }
    #end
#end

#declare Wall = Surface(rgb <WallR, WallG, WallB>, rgb <1, 0, 0>)
#declare BackWall = Surface(rgb <WallR, WallG, WallB>, rgb <0.8, 0, 0>)
#declare RightWall = Surface(rgb <WallR, WallG, WallB>, rgb <0.6, 0, 0>)
#declare Trim = Surface(rgb <TrimR, TrimG, TrimB>, rgb <0, 1, 0>)
#declare Furniture = Surface(rgb <FurnR, FurnG, FurnB>, rgb <0, 0, 1>)
#declare Ceiling = Surface(rgb <0.92, 0.92, 0.92>, rgb <1, 1, 0>)
#declare Floor = Surface(rgb <0.45, 0.30, 0.18>, rgb <1, 0, 1>)
#declare DoorLeaf = Surface(rgb <0.62, 0.60, 0.56>, rgb 0.5)
#declare Canvas = Surface(rgb <0.20, 0.35, 0.55>, rgb <0, 1, 1>)
#declare PictureFrame = Surface(rgb <0.10, 0.08, 0.06>, rgb 1)
#declare Cushion = Surface(rgb <0.70, 0.12, 0.10>, rgb <1, 0.5, 1>)
#declare Glass = texture { pigment { color rgb <0.75, 0.85, 1.0> }
    finish { emission #if (Mask = 1) 0 #else 1.6 #end diffuse 0 ambient 0 } }
#declare GlassLabel = Surface(rgb 0, rgb <0.5, 1, 1>)

camera {
    perspective
    location <0.9, 1.45, -2.6>
    look_at <-0.4, 1.25, 3>
    angle 72
}

#if (Mask = 0)
    // A soft area light under the ceiling, and the daylight through the window.
    light_source { <0.2, 2.5, 0.6> color rgb 0.55
        area_light <0.9, 0, 0>, <0, 0, 0.9>, 5, 5 adaptive 1 jitter circular orient }
    light_source { <-6, 3.5, 1.2> color rgb 0.9 parallel point_at <-2.5, 1.0, 1.4> }
#end

// The room: 5 m wide, 2.7 m high, 6 m deep; the window in the left wall is a hole.
difference {
    box { <-2.5, -0.01, -3.01>, <-2.49, 2.71, 3.01> }
    box { <-2.6, 0.9, 0.7>, <-2.4, 2.1, 1.9> }
    texture { Wall }
}
box { <2.49, -0.01, -3.01>, <2.5, 2.71, 3.01> texture { RightWall } }
difference {
    box { <-2.51, -0.01, 2.99>, <2.51, 2.71, 3.0> }
    box { <0.4, 0, 2.9>, <1.3, 2.05, 3.1> }
    texture { BackWall }
}
box { <-2.51, -0.01, -3.01>, <2.51, 2.71, -3.0> texture { Wall } }
box { <-2.6, 2.7, -3.1>, <2.6, 2.8, 3.1> texture { Ceiling } }
box { <-2.6, -0.1, -3.1>, <2.6, 0, 3.1> texture { Floor } }

// Skirting along the walls in view, and a picture rail a few pixels high.
box { <-2.49, 0, -3>, <-2.47, 0.14, 3> texture { Trim } }
union {
    box { <-2.5, 0, 2.97>, <0.3, 0.14, 2.99> }
    box { <1.4, 0, 2.97>, <2.5, 0.14, 2.99> }
    texture { Trim }
}
box { <-2.49, 2.18, -3>, <-2.47, 2.25, 3> texture { Trim } }
box { <-2.5, 2.18, 2.97>, <2.5, 2.25, 2.99> texture { Trim } }

// The door: its frame is trim, its leaf is kept, standing a little open into the room.
union {
    box { <0.3, 0, 2.96>, <0.4, 2.15, 3.0> }
    box { <1.3, 0, 2.96>, <1.4, 2.15, 3.0> }
    box { <0.3, 2.05, 2.96>, <1.4, 2.15, 3.0> }
    texture { Trim }
}
box { <0, 0, 0>, <0.88, 2.04, 0.04> rotate <0, 25, 0> translate <0.41, 0, 2.96> texture { DoorLeaf } }

// The window: the frame is trim, the glass shows the bright daylight outside.
union {
    box { <-2.5, 0.84, 0.64>, <-2.44, 0.9, 1.96> }
    box { <-2.5, 2.1, 0.64>, <-2.44, 2.16, 1.96> }
    box { <-2.5, 0.84, 0.64>, <-2.44, 2.16, 0.7> }
    box { <-2.5, 0.84, 1.9>, <-2.44, 2.16, 1.96> }
    box { <-2.5, 1.47, 0.7>, <-2.46, 1.53, 1.9> }
    texture { Trim }
}
#if (Mask = 1)
    box { <-2.56, 0.9, 0.7>, <-2.55, 2.1, 1.9> texture { GlassLabel } }
#else
    box { <-2.56, 0.9, 0.7>, <-2.55, 2.1, 1.9> texture { Glass } no_shadow }
#end

// A picture on the back wall.
box { <-1.9, 1.2, 2.955>, <-0.6, 1.95, 2.975> texture { PictureFrame } }
box { <-1.84, 1.26, 2.95>, <-0.66, 1.89, 2.955> texture { Canvas } }

// A cabinet against the back wall, its end in the shade, a cushion on it.
box { <1.6, 0, 2.45>, <2.45, 0.85, 2.95> texture { Furniture } }
box { <-2.45, 0, -1.0>, <-1.95, 0.75, 0.3> texture { Furniture } }
box { <1.8, 0.85, 2.6>, <2.2, 1.05, 2.85> rotate <0, 0, 0> texture { Cushion } }
