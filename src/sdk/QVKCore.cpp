/*
 * Sets up the installed service once; the flag is set first, even if no service is there.
 */
#include "sdk/QVKCore.h"

#include "engine/platform/Log.h"
#include "sdk/Publisher.h"

namespace sdk {

void QVKCore::Setup() {
    if (std::exchange(*_isSetUp, true)) {
        engine::Log::Info("QVKCore::Setup:: was called already in this lifecycle.");
        return;
    }
    if (PublisherService* service = Publisher::Service()) service->Setup();
}

}  // namespace sdk
