#pragma once

// The images behind an icon handle.
//
// Implements: IconImage (HICON is a pointer to one), built from a 16-colour icon resource and its
// scalable drawing.
//
// An IconImage does not change once built; any thread may draw it.

#include <QImage>
#include <array>
#include <string_view>
#include <vector>

#include "ResourceTable.h"

struct IconImage {
    // The sizes, in pixels, at which the scalable drawing is rendered: those above 32 that
    // desktops ask of a window's icon, up to the largest of the icon theme.
    static constexpr std::array<int, 4> kDrawnSizes{48, 64, 128, 256};

    QImage large;  // 32 x 32 pixels, premultiplied ARGB, transparent where the resource has '.'
    QImage small;  // 16 x 16 pixels, likewise
    // The scalable drawing at each of kDrawnSizes, in that order; empty when the resource has no
    // drawing or it is no SVG document.
    std::vector<QImage> drawn;

    // Builds the images from the resource's rows of palette indices and from its drawing.
    static IconImage FromResource(const IconResource& resource);

    // `drawing`, an SVG document, rendered anti-aliased into a square of `size` pixels, in
    // premultiplied ARGB, transparent where it draws nothing; a null image when `drawing` is no
    // SVG document.
    static QImage Render(std::string_view drawing, int size);
};
