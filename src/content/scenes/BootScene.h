#pragma once

namespace content {

/// Every manager that lives for the whole run, the loading screen, and the gate that opens the first scene.
void BuildBootScene();

}  // namespace content
