/*
 * Sends each report to the platform's own output at once, and to the listener now or when one is
 * set.
 */
#include "engine/platform/Platform.h"

#include <utility>

namespace engine {

void Platform::setReportListener(ReportListener listener) {
    reportListener_ = std::move(listener);
    if (!reportListener_) return;
    // The swap empties the member, so a listener set later does not hear these lines again.
    std::vector<std::string> waiting;
    waiting.swap(waitingReports_);
    for (const std::string& line : waiting) reportListener_(line);
}

void Platform::report(const std::string& line) {
    writeReport(line);
    if (reportListener_) {
        reportListener_(line);
    } else if (waitingReports_.size() < kWaitingReportsKept) {
        // Once the list is full, the earliest reports are the ones kept.
        waitingReports_.push_back(line);
    }
}

}  // namespace engine
