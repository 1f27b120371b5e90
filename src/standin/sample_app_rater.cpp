/*
 * Counts launches and significant events in a store, and asks the player for a rating once the
 * conditions are met. Each count goes through count(), which may open the rate dialog by itself
 * when autoPrompt_ is set. The dialog's buttons report through events_, and two of them also
 * record a final answer. The review sheet is a separate path that checks no conditions.
 */
#include "standin/sample_app_rater.h"

#include "runtime/runtime.h"
#include "runtime/storage/stores.h"
#include "runtime/text/text_field.h"
#include "runtime/time/timer.h"
#include "runtime/web/url.h"

namespace pawkeep::standin {
namespace {

constexpr const char* kLaunches = "launches";
constexpr const char* kEvents = "events";
constexpr const char* kFirstDay = "firstDay";
constexpr const char* kAskedDay = "askedDay";
constexpr const char* kAnswered = "answered";

constexpr int kStars = 5;
constexpr double kThanksTime = 900;

Store& record() {
    return runtime().stores().open("sample-rater");
}

// Days since the clock's epoch, with their fraction, so differences measure elapsed time and not
// calendar dates: 36 hours make 1.5.
double today() {
    using Days = std::chrono::duration<double, std::chrono::days::period>;
    return Days(runtime().system().now().time_since_epoch()).count();
}

/// Shrinks the text until the field holds it, and centres it there from top to bottom.
void write(TextField& field, const std::string& text) {
    field.setText(text);
    const double room = field.height() - 2 * TextField::kGutter;
    // Goes down one size at a time and stops at 1 even if the text is still too tall. The field's
    // format must have a size.
    for (double size = *field.textFormat().size; size > 1 && field.textHeight() > room; --size) {
        field.setTextFormat({.size = size - 1});
    }
    // Moves the field from where it stands, so call this once for each opened field. With room for
    // 40 and text 30 high, it goes down by 5.
    field.setY(field.y() + (room - field.textHeight()) / 2);
}

} // namespace

void SampleAppRater::setApplicationId(const std::optional<std::string>& id,
                                      Implementation /*kind*/) {
    applicationId_ = id.value_or("");
}

void SampleAppRater::retrieveApplicationId() {
    applicationId_ = runtime().system().facts().applicationId;
}

void SampleAppRater::applicationLaunched() {
    count(kLaunches);
}

void SampleAppRater::userDidSignificantEvent() {
    count(kEvents);
}

void SampleAppRater::count(const std::string& key) {
    record().setInt(key, record().getInt(key).value_or(0) + 1);
    // Keeps the first day already stored; only the first count, of either kind, sets it.
    record().setNumber(kFirstDay, record().getNumber(kFirstDay).value_or(today()));
    if (autoPrompt_ && hasMetConditions()) {
        showRateDialog();
    }
}

bool SampleAppRater::hasMetConditions() const {
    const std::optional<double> asked = record().getNumber(kAskedDay);
    // An answer rules out asking again until reset(). After "later" only the waiting time counts:
    // with daysBeforeReminding at 2, asking on day 10.5 blocks day 12.4 and allows day 12.5.
    return !record().has(kAnswered) &&
           record().getInt(kLaunches).value_or(0) >= conditions_.launches &&
           record().getInt(kEvents).value_or(0) >= conditions_.significantEvents &&
           today() - record().getNumber(kFirstDay).value_or(today()) >= conditions_.days &&
           (!asked || today() - *asked >= conditions_.daysBeforeReminding);
}

void SampleAppRater::reset() {
    for (const char* key : {kLaunches, kEvents, kFirstDay, kAskedDay, kAnswered}) {
        record().remove(key);
    }
}

void SampleAppRater::openStorePage() {
    runtime().system().openLink(Query().add("id", applicationId_).appendedTo("market://details"));
}

void SampleAppRater::showRateDialog() {
    // Written before the dialog opens, so that another count in the meantime does not ask again
    // when daysBeforeReminding is above zero.
    record().setNumber(kAskedDay, today());
    setTimeout(this, 0, [this] { openDialog(); });
}

void SampleAppRater::openDialog() {
    MovieClip& dialog = dialog_.open("SampleRateDialog");
    write(dialog.child<TextField>("title"), texts_.title);
    write(dialog.child<TextField>("message"), texts_.message);
    write(dialog.child<TextField>("rate.face.label"), texts_.rate);
    write(dialog.child<TextField>("close.face.label"), texts_.later);
    write(dialog.child<TextField>("never.face.label"), texts_.never);

    dialog_.closeOnTap("rate", [this] {
        record().setBool(kAnswered, true);
        events_.rate();
        openStorePage();
    });
    // Records no answer, so the dialog may return once the reminder time has passed.
    dialog_.closeOnTap("close", [this] { events_.later(); });
    dialog_.closeOnTap("never", [this] {
        record().setBool(kAnswered, true);
        events_.decline();
    });
    events_.dialogDisplayed();
}

void SampleAppRater::requestReview() {
    // Shares the asked day with the rate dialog, so a review request also puts off the next
    // automatic prompt.
    record().setNumber(kAskedDay, today());
    setTimeout(this, 0, [this] { openReview(); });
}

void SampleAppRater::openReview() {
    MovieClip& sheet = review_.open("SampleReviewSheet");
    review_.closeOnTap("close", [this] { events_.reviewCompleted(); });
    for (int stars = 1; stars <= kStars; ++stars) {
        MovieClip& star = sheet.child("star" + std::to_string(stars));
        star.addEventListener(MouseEvent::CLICK, this, [this, &sheet, stars] {
            // The third star, for example, shows frame 4. The sheet then stays for kThanksTime
            // before it closes.
            sheet.gotoAndStop(stars + 1);
            setTimeout(&sheet, kThanksTime, [this] { closeReview(); });
        });
    }
}

void SampleAppRater::closeReview() {
    // The sheet may have gone before the timer fires, through its close button or an earlier
    // star's timer. The completion has then been reported already and must not be repeated.
    if (review_.clip() != nullptr) {
        review_.close();
        events_.reviewCompleted();
    }
}

} // namespace pawkeep::standin
