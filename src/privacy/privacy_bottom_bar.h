#pragma once

#include "runtime/display/movie_clip.h"

namespace pawkeep {

class TextField;

/// The EU notice bar: a strip along the bottom of the screen with a short privacy notice, a Learn
/// More link and an Okay button.
class PrivacyBottomBar : public MovieClip {
public:
    static constexpr std::uint32_t LINK_COLOR = 0xFF9715;
    static constexpr int WIDTH_MARGIN = 0;

    explicit PrivacyBottomBar(const ClipArt& art);

    void show(DisplayObject& dsp, int height = 150, const std::string& message = "",
              const std::string& learnMore = "", const std::string& learnMoreLink = "",
              const std::string& btnOkText = "Okay");
    /// The bar's logical height, not the drawn one.
    int barHeight() const { return height_; }
    void setBarHeight(int height);

    /// Fits a text into a field: the size shrinks until it takes no more lines than allowed and
    /// fits the box, 100 tries at most.
    void writeInArea(TextField& field, const std::string& text, int lines = 1, int startSize = -1,
                     bool toCenter = true);
    /// The lines that the field's text takes, breaking it where it is too wide.
    int countLines(TextField& field);

    /// Run by a press on the link or on its words, and by a press on Okay.
    std::function<void()> onLearnMore = [] {};
    std::function<void()> onOkay = [] {};
    const std::string& learnMoreLink() const { return learnMoreLink_; }
    const std::string& message() const { return message_; }

private:
    double widthCorrection(const TextField& field) const;

    int height_ = 200;
    double stageHeight_ = 0;
    std::string message_ =
        "Privacy Policy and Terms of Service. Click on Learn More to know your options.";
    std::string learnMore_ = "Learn More";
    std::string learnMoreLink_;
    double dSclX_ = 1;
};

} // namespace pawkeep
