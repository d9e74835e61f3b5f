#pragma once

#include "services/Prelude.h"

namespace services {

/// Reports each pause of the application to analytics, before anything else hears of it.
class AppClosedEventsDispatcher : public Component {
    int ExecutionOrder() const override { return -1000; }
    void OnCreate() override;
};

}  // namespace services
