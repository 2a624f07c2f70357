// SchemeButtonType: the looks a colour-scheme button is drawn in, by the number its property bag stores.
#pragma once

namespace SchemeButtonType {

enum Type : int {
    FramedOutline = 1,        // a three-dimensional frame with a dark outline
    TwoRingBevel = 2,         // a two-ring bevel, with a dark outline when default
    Gradient = 3,             // a face that darkens downward: the buttons of the program's windows
    LightPanel = 4,           // a light face in a dark frame: the Resize buttons
    FlatLightEdge = 5,        // a flat face with a light inner edge
    ThinFlatFrame = 6,        // a thin flat frame
    Raised = 7,               // a raised frame
    RaisedWhenHovered = 8,    // a raised frame while hovered
    SelectionWhenHovered = 9, // the selection colours while hovered
    FaceOnly = 10,            // the face fill and the pictures only
    SeeThrough = 11,          // the parent's background shows through
    BevelWhenHovered = 12,    // a two-ring bevel while hovered
    Ellipse = 13,             // an ellipse
    GradientBrightEdge = 14,  // a gradient face with a bright inner edge
};

} // namespace SchemeButtonType
