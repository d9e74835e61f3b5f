#pragma once

namespace content {

/// Names the template that the sound effects' pool makes, and gives every button of the widget kit its click.
void DefineFeedback();

/// Adds the sound effects and the haptics to the scene being built. A scene holds them once.
void AddFeedback();

}  // namespace content
