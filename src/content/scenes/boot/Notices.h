#pragma once

namespace content {

/// The messages that may show over any scene: the toast, and the pop-up about missing skip-its.
void BuildNotices();

}  // namespace content
