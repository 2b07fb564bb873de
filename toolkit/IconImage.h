#pragma once

// The images behind an icon handle.
//
// Implements: IconImage (HICON is a pointer to one), built from a 16-colour icon resource.
//
// An IconImage does not change once built; any thread may draw it.

#include <QImage>

#include "ResourceTable.h"

struct IconImage {
    QImage large;  // 32 x 32 pixels, premultiplied ARGB, transparent where the resource has '.'
    QImage small;  // 16 x 16 pixels, likewise

    // Builds both images from the resource's rows of palette indices.
    static IconImage FromResource(const IconResource& resource);
};
