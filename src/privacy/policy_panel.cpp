// The privacy facade as the panel that shows the policy text: its fetch, cache, retries and scroll.

#include "privacy/privacy_bottom_bar.h"
#include "privacy/privacy_policy.h"

#include "graphics/unicode.h"
#include "runtime/display/stage.h"
#include "runtime/input/pointer.h"
#include "runtime/runtime.h"
#include "runtime/storage/folders.h"
#include "runtime/text/text_field.h"
#include "runtime/trace.h"
#include "runtime/web/url.h"
#include "runtime/web/web_client.h"

#include <algorithm>

namespace pawkeep {
namespace {

constexpr const char* kCacheFile = "privacypolicy.ptx";
// Each step takes out at most one match of each pattern, so this bounds the work on a long page;
// matches beyond the bound stay in the text.
constexpr int kMostCleaningSteps = 500;
constexpr double kMessageHeight = 100;
constexpr double kMessageSize = 35;
constexpr double kTextTop = -340;
constexpr double kTextTallest = 15000;
constexpr double kTextMargin = 100;
constexpr double kVisibleBottom = 400;
constexpr double kThumbTop = -260;
constexpr double kThumbTravel = 555;
constexpr std::uint32_t kLinkColor = 0xFF9715;

std::string cachePath() {
    return std::string(PrivacyPolicy::DIRECTORY) + "/" + kCacheFile;
}

void removeFirst(std::string& text, std::string_view what, std::string_view with = "") {
    if (const std::size_t at = text.find(what); at != std::string::npos) {
        text.replace(at, what.size(), with);
    }
}

/// The page's body, with its runs of blanks, tabs and line breaks thinned as the panel wants them.
std::string cleaned(std::string text) {
    for (int step = 0; step < kMostCleaningSteps; ++step) {
        removeFirst(text, "  ");
        removeFirst(text, "\t");
        removeFirst(text, "<br /><br />", "<br />");
        removeFirst(text, "<br />");
    }
    // The body tags themselves stay in the result. A page without a plain "<body>" keeps its head,
    // and one without "</body>" keeps its tail.
    const std::size_t body = text.find("<body>");
    if (body != std::string::npos) {
        text.erase(0, body);
    }
    constexpr std::string_view kBodyEnd = "</body>";
    if (const std::size_t end = text.find(kBodyEnd); end != std::string::npos) {
        text.erase(end + kBodyEnd.size());
    }
    return text;
}

} // namespace

PrivacyPolicy::PrivacyPolicy(const ClipArt& art)
    : MovieClip(art), bar_(makeClip<PrivacyBottomBar>("McPrivacyBottomBar")) {
    bar_->onLearnMore = [this] { learnMore(); };
    bar_->onOkay = [this] {
        saveAgree();
        hideBar();
    };
    addEventListener(Event::ENTER_FRAME, &retries_, [this] { retryPolicy(); });
    // The field's resting place must be read before updText() moves the field: it is the largest y
    // that scrolling allows and the zero of the thumb's travel.
    txtYs_ = txt().y();
    // The stored copy is shown first and not cleaned, since updText() stored it after cleaning.
    // With no copy the connect message appears, and that text is what retryPolicy() looks for.
    updText(runtime().folders().applicationStorage.readString(cachePath()), false);
    requestPolicy();
}

TextField& PrivacyPolicy::txt() const {
    return child<TextField>("txt");
}

void PrivacyPolicy::requestPolicy() {
    const std::string url = TEXT_URL() +
                            "?application_id=" + percentEncode(platform_.applicationID()) +
                            "&os=" + percentEncode(platform_.platformOS());
    runtime().web().get(&policyRequest_, url, [this](const HttpReply& reply) {
        // A failed request leaves the field as it is, so a stored copy stays readable.
        if (!reply.ok()) {
            trace("[errorPrivacyLoad]: " + reply.error);
            return;
        }
        disposeLoading();
        updText(reply.body, true);
    });
}

void PrivacyPolicy::retryPolicy() {
    if (const MovieClip* par = par_.get(); par != nullptr && par->currentFrame() != parFrm_) {
        disposeLoading();
        return;
    }
    // The delay counts frames and runs down only while the connect message is showing. Starting at
    // 240, it allows the first retry on the 240th such frame and the fifth, the last, on the
    // 1200th.
    if (txt().text() == TXT_PLEASE_CONNECT && callCount_ < CALL_TRY_MAX && --callDelay_ <= 0) {
        callDelay_ = CALL_TRY_EVERY_SEC;
        ++callCount_;
        requestPolicy();
    }
}

void PrivacyPolicy::disposeLoading() {
    retries_.disown();
}

void PrivacyPolicy::watchForRetries(MovieClip* clip) {
    par_ = clip;
    parFrm_ = clip != nullptr ? clip->currentFrame() : 0;
}

void PrivacyPolicy::placeThumb() {
    const double travel = txtYm_ - txtYs_;
    // A field halfway along its range gives a share of 0.5 and puts the thumb at -260 + 555 * 0.5
    // = 17.5. With no range the share is 0, which also avoids a division by zero.
    const double share = travel == 0 ? 0 : (txt().y() - txtYs_) / travel;
    child("btnScroll").setY(kThumbTop + kThumbTravel * share);
}

void PrivacyPolicy::updText(const std::optional<std::string>& text, bool clean) {
    TextField& field = txt();
    // The length is measured before cleaning: 2999 characters bring up the message, 3000 count as
    // a policy.
    if (!text || characterCount(*text) < MIN_TEXT_LEN) {
        field.setHeight(kMessageHeight);
        TextFormat format = field.textFormat();
        format.size = kMessageSize;
        field.setTextFormat(format);
        field.setText(TXT_PLEASE_CONNECT);
        field.setY(txtYm_);
        placeThumb();
        return;
    }
    field.setY(kTextTop);
    placeThumb();
    field.setHeight(kTextTallest);
    const std::string html = clean ? cleaned(*text) : *text;
    field.setStyleSheet({{"a", {.color = kLinkColor, .bold = true}}});
    field.setHtmlText(html);
    // A text too long for the cache is shown all the same; the older cache stays.
    if (!runtime().folders().applicationStorage.writeString(cachePath(), field.htmlText())) {
        trace("[PrivacyPolicy] the policy text is too long to keep; the older copy stays");
    }
    field.setHeight(field.textHeight() + kTextMargin);
    // The smallest y that scrolling allows, where the field's bottom edge sits at 400. A text 2000
    // high makes the field 2100 high and gives -1700.
    txtYm_ = kVisibleBottom - (field.textHeight() + kTextMargin);
}

void PrivacyPolicy::show(DisplayObject& dsp) {
    Stage* stage = dsp.stage();
    if (stage == nullptr) {
        return;
    }
    // show() can be called again while the panel is up, so the flag keeps the listeners from being
    // added twice; disposeScrolling() clears it. The release is heard on the stage, so that
    // letting go outside the panel also ends a drag.
    if (!inited_) {
        inited_ = true;
        addEventListener(Event::ENTER_FRAME, this, &PrivacyPolicy::scrollStep);
        addEventListener(MouseEvent::MOUSE_DOWN, this, &PrivacyPolicy::pressPanel);
        stage->addEventListener(MouseEvent::MOUSE_UP, this, [this] { press_ = false; });
    }
    stage->addChild(*this);
    setPosition(Stage::kWidth / 2.0, Stage::kHeight / 2.0);
}

void PrivacyPolicy::pressPanel(MouseEvent& event) {
    event.stopPropagation();
    // The starting point of the drag; without it the first scrollStep() would jump by the distance
    // from an older position.
    lastMouseY_ = runtime().pointer().position().y;
    const auto* target = event.target<DisplayObject>();
    const DisplayObject& close = child("btnClose");
    if (target != nullptr && (target == &close || close.asSprite()->contains(*target))) {
        hide();
    } else {
        press_ = true;
    }
}

void PrivacyPolicy::scrollStep() {
    if (!press_) {
        return;
    }
    const double pointerY = runtime().pointer().position().y;
    TextField& field = txt();
    // The pointer's movement is divided by the panel's scale to get the field's own units: 30 at a
    // scale of 0.5 moves the text by 60.
    double y = field.y() + (pointerY - lastMouseY_) / scaleY();
    lastMouseY_ = pointerY;
    // The smaller bound is applied last, so txtYm_ wins when a short text makes it the greater of
    // the two.
    y = std::max(std::min(y, txtYs_), txtYm_);
    field.setY(y);
    placeThumb();
}

void PrivacyPolicy::disposeScrolling() {
    removeEventListener(Event::ENTER_FRAME, this, &PrivacyPolicy::scrollStep);
    removeEventListener(MouseEvent::MOUSE_DOWN, this, &PrivacyPolicy::pressPanel);
    if (Stage* stage = this->stage()) {
        stage->removeEventListeners(MouseEvent::MOUSE_UP, this);
    }
    inited_ = false;
    press_ = false;
}

void PrivacyPolicy::hide() {
    if (parent() != nullptr) {
        // The listeners go first: disposeScrolling() needs the stage, which the panel no longer
        // has once removed, and the release listener would stay behind.
        disposeScrolling();
        removeFromParent();
    }
}

} // namespace pawkeep
