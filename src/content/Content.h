#pragma once

namespace content {

/// Makes every sprite, sound, material, template and scene known to the running engine. None is built until it is used.
void DefineContent();

}  // namespace content
