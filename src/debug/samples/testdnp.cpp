/*
 * Makes a number at a fixed position, without rotation, under this object at each press.
 */
#include "debug/samples/testdnp.h"

#include "engine/input/Input.h"

namespace debug {

void testdnp::OnUpdate() {
    if (Input::WasPointerPressed()) numberTemplate.Instantiate(pos, Euler({0, 0, 0}), Object());
}

}  // namespace debug
