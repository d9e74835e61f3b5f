/*
 * Passes the banner's visibility on to the installed service, and does nothing when there is none.
 */
#include "sdk/QVKBanners.h"

#include "sdk/Publisher.h"

namespace sdk {

void QVKBanners::Show() {
    if (PublisherService* service = Publisher::Service()) service->SetBannerVisible(true);
}

void QVKBanners::Hide() {
    if (PublisherService* service = Publisher::Service()) service->SetBannerVisible(false);
}

}  // namespace sdk
