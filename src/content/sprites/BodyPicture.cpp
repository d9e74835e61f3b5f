#include "content/sprites/BoardPictures.h"
#include "content/sprites/CarProfile.h"

namespace content::sprites {

std::string BodyPicture(int level) {
    const Grade grade(level);
    Drawing drawing;
    DrawGroundShadow(drawing, 110, 46);
    const bool hasWing = grade.trim >= 2;
    // Nose up, a car fills more of its square and clears the level badge in the corner.
    drawing.Group({.x = hasWing ? 66.0f : 64, .y = 66, .turn = -12, .scale = hasWing ? 0.9f : 0.94f, .stretch = 1.18f},
                  [&] {
                      drawing.Group({.x = -64, .y = -60}, [&] {
                          DrawCar(drawing, {.grade = grade, .paint = ColorOfLevel(palette::BodyPaints, level)});
                      });
                  });
    DrawTopTrimSparkles(drawing, grade);
    return drawing.Text();
}

}  // namespace content::sprites
