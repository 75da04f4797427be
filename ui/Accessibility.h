// SPDX-License-Identifier: MIT
/// @file
/// Accessibility for the controls that paint themselves. Qt already describes
/// its own widgets (buttons, labels, radio buttons, edit boxes, group boxes);
/// without these the progress bar, the picture and the page control would
/// reach screen readers as anonymous boxes.
///
///   TJvSpecialProgress  ProgressBar, with minimum, maximum and current value
///   TJvImage            Graphic, named by its accessible name
///   TPageControl        PageTabList whose children are its sheets
///   TTabSheet           PageTab named by its caption, selected when active
///   TForm               Window while it is a window, Client once docked
#pragma once

namespace ui {

/// Registers the layer's accessibility factory with Qt. Idempotent; the
/// layer calls it when the first control is created.
void InstallAccessibility();

} // namespace ui
