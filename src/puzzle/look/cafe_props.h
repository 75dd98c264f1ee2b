#pragma once

#include "core/prelude.h"

/// The things that stand about in the café, each on the origin and about three units across.
namespace velmora::props {

Shape Fern();
Shape Flowers(Color petals);
Shape Croissant();
Shape Donut(Color icing);
Shape Cake(Color icing);
Shape LifeRing();
/// A cup of coffee on its saucer.
Shape Latte(Color china);
Shape Jar(Color contents, Color lid);
Shape Beans();

}  // namespace velmora::props
