/*
 * Sends mission events through QVKAnalytics and keeps the current mission's id, which QVKAnalytics
 * attaches to the events it sends.
 */
#include "sdk/QVKGameProgression.h"

#include "sdk/Publisher.h"
#include "sdk/QVKAnalytics.h"

namespace sdk {
namespace {

void SendMissionEvent(const std::string& name, EventParams params) {
    const PublisherService* service = Publisher::Service();
    params.push_back({"online", service && service->IsOnline()});
    QVKAnalytics::LogEvent(name, std::move(params));
}

}  // namespace

void QVKGameProgression::FirebaseEvents::MissionStarted(int id, const EventParams& params) {
    // Set before sending, so that the start event carries its own mission too.
    _mission = id;
    SendMissionEvent("missionStarted", Joined({{"missionID", id}}, params));
}

void QVKGameProgression::FirebaseEvents::MissionComplete(const EventParams& params) {
    SendMissionEvent("missionCompleted", params);
    if (PublisherService* service = Publisher::Service()) service->ReportAttribution("levelComplete");
    // Cleared only after sending, or the completion event would go out without its mission.
    _mission = std::nullopt;
}

void QVKGameProgression::FirebaseEvents::MissionFailed(const EventParams& params) {
    SendMissionEvent("missionFailed", params);
    _mission = std::nullopt;
}

}  // namespace sdk
