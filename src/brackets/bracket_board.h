#pragma once

#include "brackets/bracket_face.h"
#include "brackets/bracket_geometry.h"

namespace brackets {

/// The picture of a bracket: its tree with what the labels show, the headings, the title and, when
/// shown, the third-place box. The title stands at the top when the box needs the room below.
display::Board bracketBoard(const BracketGeometry& geometry, const BracketFace& face);

} // namespace brackets
