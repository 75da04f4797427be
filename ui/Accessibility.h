// SPDX-License-Identifier: MIT
/// @file
/// Accessibility for the controls that paint themselves. Qt already describes
/// its own widgets (buttons, labels, radio buttons, edit boxes, group boxes);
/// without these the progress bar, the picture and the page control would
/// reach screen readers as anonymous boxes. (The progress bar and the
/// picture register their own: see ProgressBar and ImageView.)
///
///   TPageControl        Pane holding the page on show (its tabs are hidden,
///                       so no tab list, and sheet captions are never read)
///   TTabSheet           Client (filler), skipped in the tree
///   TForm               Window while it is a window, Pane named by its
///                       caption once docked
///   TPanel              Pane, named by its accessible name
#pragma once

namespace ui {

/// Registers the layer's accessibility factory with Qt. Idempotent; every
/// form calls it when it is created, and so does the application object.
void InstallAccessibility();

} // namespace ui
